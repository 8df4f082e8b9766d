#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

#include "platform/grid/gridsource.h"

namespace rivo::db {
class Database;
}

namespace rivo::grid {

// The rows of one work table (optionally filtered and ordered), in insertion order unless an
// order is given. Edits write straight back to the table by row id.
class TableSource : public GridSource {
public:
    // `where` and `orderBy` are our own SQL text; every value in them is a "?" in `params`. Knows
    // the table's fields at once; its rows are read by refresh().
    TableSource(db::Database& db, const QString& table, const QString& where = {},
                const QVariantList& params = {}, const QString& orderBy = {});

    QStringList fields() const override { return m_fields; }
    int rowCount() const override { return int(m_rows.size()); }
    QVariant value(int row, int field) const override;
    [[nodiscard]] bool update(int row, const QMap<int, QVariant>& values) override;
    [[nodiscard]] bool append(const QMap<int, QVariant>& values) override;
    [[nodiscard]] bool remove(int row) override;
    [[nodiscard]] bool refresh() override;

    QString table() const { return m_table; }

private:
    void readFields();

    db::Database& m_db;
    QString m_table;
    QString m_where;
    QVariantList m_params;
    QString m_orderBy;
    QStringList m_fields;
    QList<qint64> m_rowIds;
    QList<QVariantList> m_rows;
};

}  // namespace rivo::grid
