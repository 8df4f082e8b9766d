/*
 * Reads the matching rows of a table into memory along with their rowids, and writes changes back
 * one row at a time. edit() or addNew() picks the mode, setValue() gathers assignments in
 * m_pending, and update() turns them into one UPDATE or INSERT and then brings the rows in memory
 * into line. The free functions build on this: whereOf makes the condition from a key, and
 * replaceRow and upsertRow drive a RecordSet through those steps.
 */
#include "platform/db/recordset.h"

#include "platform/db/database.h"
#include "platform/db/fieldtype.h"
#include "platform/db/query.h"

namespace rivo::db {

RecordSet RecordSet::open(Database& db, const QString& table, const QString& where,
                          const QVariantList& params, const QString& orderBy) {
    RecordSet rs;
    rs.m_db = &db;
    rs.m_table = table;
    for (const ColumnInfo& c : db.columns(table)) rs.m_fields << c.name;
    // With no columns found for the table, no SELECT runs and ok() stays false.
    if (rs.m_fields.isEmpty()) return rs;
    // The rowid comes first because update() finds the row by it. Without an `orderBy` the rows
    // come in rowid order, so the "first row" is the same one at each opening.
    QString sql = QStringLiteral("SELECT rowid, * FROM ") + quoteIdent(table);
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
    if (!orderBy.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + orderBy;
    else
        sql += QStringLiteral(" ORDER BY rowid");
    Query q = db.query(sql, params);
    if (!q.ok()) return rs;
    while (q.next()) {
        rs.m_rowIds << q.value(0).toLongLong();
        QVariantList row;
        row.reserve(rs.m_fields.size());
        // Column 0 is the rowid, so field 0 is read from column 1. This relies on m_fields having
        // the order of `*`.
        for (int i = 0; i < rs.m_fields.size(); ++i) row << q.value(i + 1);
        rs.m_rows << row;
    }
    rs.m_ok = true;
    return rs;
}

int RecordSet::indexOf(const QString& field) const {
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].compare(field, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QVariant RecordSet::value(const QString& field) const {
    const int i = indexOf(field);
    if (i < 0 || eof()) return QVariant();
    return m_rows[m_pos][i];
}

void RecordSet::edit() {
    // Past the last row there is nothing to edit: the mode becomes None and update() will return
    // false.
    m_mode = eof() ? Mode::None : Mode::Edit;
    m_pending.clear();
}

void RecordSet::addNew() {
    m_mode = Mode::Add;
    m_pending.clear();
}

void RecordSet::setValue(const QString& field, const QVariant& value) {
    const int i = indexOf(field);
    if (i < 0) return;
    for (auto& p : m_pending)
        if (p.first == m_fields[i]) {
            p.second = value;
            return;
        }
    m_pending.append({m_fields[i], value});
}

void RecordSet::setValues(const FieldValues& values) {
    for (const auto& [field, value] : values) setValue(field, value);
}

bool RecordSet::update() {
    if (!m_db || m_mode == Mode::None) return false;
    const Mode mode = m_mode;
    // The mode is used up before anything runs: after a success or a failure alike, another
    // update() returns false until edit() or addNew() is called again.
    m_mode = Mode::None;
    QVariantList params;
    QStringList names;
    for (const auto& [field, value] : m_pending) {
        names << quoteIdent(field);
        params << value;
    }
    if (mode == Mode::Add) {
        QString sql;
        // SQLite has no INSERT with an empty column list, so a row with nothing assigned takes
        // this form.
        if (names.isEmpty()) {
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteIdent(m_table));
        } else {
            QStringList marks;
            for (int i = 0; i < names.size(); ++i) marks << QStringLiteral("?");
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(quoteIdent(m_table), names.join(u','), marks.join(u','));
        }
        if (!m_db->exec(sql, params)) return false;
        // Asked straight after the INSERT, since another insert on the connection would change the
        // answer.
        const auto id = m_db->scalar(QStringLiteral("SELECT last_insert_rowid()"));
        QVariantList row;
        // The row in memory holds just what was assigned. A field left out reads as an invalid
        // QVariant here, even where the table has filled in a default.
        for (const QString& f : m_fields) {
            QVariant v;
            for (const auto& p : m_pending)
                if (p.first == f) v = p.second;
            row << v;
        }
        m_rows << row;
        m_rowIds << (id ? id->toLongLong() : -1);
        // The added row becomes the current one, so edit() can follow at once.
        m_pos = m_rows.size() - 1;
    } else {
        if (names.isEmpty()) return true;
        QStringList sets;
        for (const QString& n : names) sets << n + QStringLiteral(" = ?");
        // The rowid goes last because its "?" stands after those of the SET list: two fields give
        // the parameters first value, second value, rowid.
        params << m_rowIds[m_pos];
        if (!m_db->exec(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                            .arg(quoteIdent(m_table), sets.join(u',')),
                        params))
            return false;
        for (const auto& [field, value] : m_pending) m_rows[m_pos][indexOf(field)] = value;
    }
    m_pending.clear();
    return true;
}

QString whereOf(const FieldValues& key, QVariantList& params) {
    QStringList terms;
    for (const auto& [field, value] : key) {
        // In SQL "= NULL" is never true, so a Null needs IS NULL and adds no parameter. A key of a
        // = 1 and b = Null gives two terms but one value in `params`.
        if (!value.isValid() || value.isNull()) {
            terms << quoteIdent(field) + QStringLiteral(" IS NULL");
        } else {
            terms << quoteIdent(field) + QStringLiteral(" = ?");
            params << value;
        }
    }
    return terms.join(QStringLiteral(" AND "));
}

bool deleteRows(Database& db, const QString& table, const FieldValues& key) {
    QVariantList params;
    const QString where = whereOf(key, params);
    // An empty key gives no WHERE, and the DELETE then takes all rows of the table.
    return db.exec(QStringLiteral("DELETE FROM ") + quoteIdent(table) +
                       (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where),
                   params);
}

bool replaceRow(Database& db, const QString& table, const FieldValues& key,
                const FieldValues& row) {
    // The delete and the insert are separate statements; only a transaction held by the caller
    // makes them one step.
    if (!deleteRows(db, table, key)) return false;
    // The condition "0" is false for all rows, so this learns the field names without reading any
    // row.
    RecordSet rs = RecordSet::open(db, table, QStringLiteral("0"));
    if (!rs.ok()) return false;
    rs.addNew();
    rs.setValues(row);
    return rs.update();
}

bool upsertRow(Database& db, const QString& table, const FieldValues& key,
               const FieldValues& values) {
    QVariantList params;
    const QString where = whereOf(key, params);
    RecordSet rs = RecordSet::open(db, table, where, params);
    if (!rs.ok()) return false;
    if (rs.isEmpty()) {
        rs.addNew();
        // The key goes in before `values`, so a key field that is also in `values` ends with the
        // value given there. An existing row has only `values` written to it.
        rs.setValues(key);
    } else {
        rs.moveFirst();
        rs.edit();
    }
    rs.setValues(values);
    return rs.update();
}

}  // namespace rivo::db
