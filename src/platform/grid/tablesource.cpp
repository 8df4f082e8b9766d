/*
 * Keeps the table's rows in memory as two parallel lists, row ids and values, so that a grid row
 * number finds both. Reading a value touches only these lists. Each write goes to the database
 * first and, once it has succeeded, is repeated in the lists, which saves a new query. There are
 * no rows until refresh() has run, and what others change in the table shows only after it runs
 * again.
 */
#include "platform/grid/tablesource.h"

#include "platform/db/database.h"
#include "platform/db/fieldtype.h"
#include "platform/db/query.h"
#include "platform/db/rowreader.h"

namespace rivo::grid {

TableSource::TableSource(db::Database& db, const QString& table, const QString& where,
                         const QVariantList& params, const QString& orderBy)
    : m_db(db), m_table(table), m_where(where), m_params(params), m_orderBy(orderBy) {
    // The grid binds its columns to the fields, then reads the rows once (DataGrid::bindTable).
    readFields();
}

// The order of the names sets the field indexes, and refresh() relies on it matching the column
// order of SELECT *.
void TableSource::readFields() {
    m_fields.clear();
    for (const db::ColumnInfo& c : m_db.columns(m_table)) m_fields << c.name;
}

QVariant TableSource::value(int row, int field) const {
    if (row < 0 || row >= m_rows.size() || field < 0 || field >= m_fields.size()) return {};
    return m_rows[row][field];
}

bool TableSource::refresh() {
    // The old rows go before the query runs, so a failed refresh leaves the source empty rather
    // than stale.
    m_rowIds.clear();
    m_rows.clear();
    readFields();
    if (m_fields.isEmpty()) return false;
    // The row id comes first, so field i is result column i + 1: fields 0 and 1 are read from
    // columns 1 and 2.
    QString sql = QStringLiteral("SELECT rowid, * FROM ") + db::quoteIdent(m_table);
    if (!m_where.isEmpty()) sql += QStringLiteral(" WHERE ") + m_where;
    sql +=
        QStringLiteral(" ORDER BY ") + (m_orderBy.isEmpty() ? QStringLiteral("rowid") : m_orderBy);
    // Through SQLite's own interface: a list of thousands of rows is read at each refresh.
    db::RowReader q(m_db, sql, m_params);
    if (!q.ok()) return false;
    while (q.next()) {
        m_rowIds << q.value(0).toLongLong();
        QVariantList row;
        row.reserve(m_fields.size());
        for (int i = 0; i < m_fields.size(); ++i) row << q.value(i + 1);
        m_rows << row;
    }
    return true;
}

bool TableSource::update(int row, const QMap<int, QVariant>& values) {
    if (row < 0 || row >= m_rows.size()) return false;
    // A SET without assignments would be a syntax error, so nothing to write counts as done.
    if (values.isEmpty()) return true;
    QStringList sets;
    QVariantList params;
    // Names and values are gathered in one pass, so the nth "?" gets the nth value; the row id
    // goes in last because its "?" ends the statement.
    for (auto it = values.begin(); it != values.end(); ++it) {
        sets << db::quoteIdent(m_fields.value(it.key())) + QStringLiteral(" = ?");
        params << it.value();
    }
    params << m_rowIds[row];
    if (!m_db.exec(QStringLiteral("UPDATE ") + db::quoteIdent(m_table) + QStringLiteral(" SET ") +
                       sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE rowid = ?"),
                   params))
        return false;
    // A row gone from the table under the grid (emptied or made again) stores nothing.
    if (m_db.rowsAffected() == 0) return false;
    for (auto it = values.begin(); it != values.end(); ++it) m_rows[row][it.key()] = it.value();
    return true;
}

bool TableSource::append(const QMap<int, QVariant>& values) {
    QStringList names;
    QStringList marks;
    QVariantList params;
    for (auto it = values.begin(); it != values.end(); ++it) {
        names << db::quoteIdent(m_fields.value(it.key()));
        marks << QStringLiteral("?");
        params << it.value();
    }
    const QString table = db::quoteIdent(m_table);
    // SQLite refuses empty column and value lists, hence DEFAULT VALUES for a row without fields.
    const bool ok =
        names.isEmpty()
            ? m_db.exec(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" DEFAULT VALUES"))
            : m_db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(table, names.join(u','), marks.join(u',')),
                        params);
    if (!ok) return false;
    const auto id = m_db.scalar(QStringLiteral("SELECT last_insert_rowid()"));
    m_rowIds << (id ? id->toLongLong() : 0);
    // Fields not given are Null here; a default the table filled in shows after the next
    // refresh(), which may also move the row from the end.
    QVariantList row(m_fields.size());
    for (auto it = values.begin(); it != values.end(); ++it) row[it.key()] = it.value();
    m_rows << row;
    return true;
}

bool TableSource::remove(int row) {
    if (row < 0 || row >= m_rows.size()) return false;
    if (!m_db.exec(QStringLiteral("DELETE FROM ") + db::quoteIdent(m_table) +
                       QStringLiteral(" WHERE rowid = ?"),
                   {m_rowIds[row]}))
        return false;
    // Both lists drop the same index to stay parallel, and later rows move up by one.
    m_rowIds.removeAt(row);
    m_rows.removeAt(row);
    return true;
}

}  // namespace rivo::grid
