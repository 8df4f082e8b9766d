#pragma once

#include <QStyledItemDelegate>
#include <functional>

class QKeyEvent;

namespace rivo::grid {

class GridModel;

// Editors of a DataGrid's cells: a line edit, or for a drop-down column an editable combo whose
// list shows the drop-down's columns. Every editor's keys go to the grid first.
class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // Gets each key pressed in a cell editor first; true when it used the key up.
    using KeyHandler = std::function<bool(QKeyEvent*)>;

    GridDelegate(GridModel& model, KeyHandler keyHandler, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // The font the cell's text is drawn in: its column's, or for a column that shrinks its
    // texts the largest size up to that which shows the whole text in the cell (`option.rect`).
    QFont cellFont(QStyleOptionViewItem option, const QModelIndex& index) const;
    // True when the operator typed into `editor` (one this delegate made) since it opened on its
    // cell's text, whether or not a drop-down's completion then put an entry in its place.
    [[nodiscard]] static bool typedInto(const QWidget* editor);
    // True while a row picked from a drop-down list is being committed into its cell.
    [[nodiscard]] bool picking() const { return m_picking; }

protected:
    [[nodiscard]] bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    // A row of a drop-down list was picked (the cell has been committed).
    void dropDownPicked(int column);

private:
    GridModel& m_model;
    KeyHandler m_keyHandler;
    bool m_picking = false;
};

}  // namespace rivo::grid
