#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QMap>
#include <functional>
#include <memory>

#include "platform/grid/gridcolumn.h"
#include "platform/grid/gridsource.h"

namespace rivo::grid {

// The table model of a DataGrid: columns over a source, plus the pending edits of the current
// row (written to the source when the row is updated) and, when adding is on, one empty
// add-new row after the last row.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Called for every edit made through the view; decides whether it is taken.
    using EditHandler = std::function<bool(int row, int column, const QVariant& value)>;

    explicit GridModel(QObject* parent = nullptr);
    ~GridModel() override;

    void setColumns(const QList<GridColumn>& columns);
    QList<GridColumn>& columns() { return m_columns; }
    const GridColumn& column(int c) const { return m_columns[c]; }
    // Tells the view that a column's look or format changed.
    void columnChanged(int c);

    void setSource(std::unique_ptr<GridSource> source);
    GridSource* source() const { return m_source.get(); }
    [[nodiscard]] bool refresh();

    void setEditHandler(EditHandler handler) { m_editHandler = std::move(handler); }
    void setAddNewRow(bool on);
    [[nodiscard]] bool hasAddNewRow() const { return m_addNew; }
    // Rows of data, without the add-new row.
    int dataRowCount() const { return m_source ? m_source->rowCount() : 0; }
    [[nodiscard]] bool isAddNewRow(int row) const { return m_addNew && row == dataRowCount(); }

    QVariant value(int row, int column) const;
    void setPending(int row, int column, const QVariant& value);
    [[nodiscard]] bool hasPending() const { return m_pendingRow >= 0; }
    int pendingRow() const { return m_pendingRow; }
    // Writes the pending row to the source; false when the source refused it (the edits
    // stay pending).
    [[nodiscard]] bool flushPending();
    void discardPending();
    [[nodiscard]] bool removeDataRow(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    int fieldOf(int column) const;

    QList<GridColumn> m_columns;
    QList<int> m_fieldOfColumn;
    std::unique_ptr<GridSource> m_source;
    EditHandler m_editHandler;
    bool m_addNew = false;
    int m_pendingRow = -1;
    QMap<int, QVariant> m_pending;  // by column
};

}  // namespace rivo::grid
