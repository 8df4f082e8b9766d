/*
 * Loads a shipped schema into an in-memory database and measures stored files against it. Missing
 * tables and indexes are made by replaying the shipped CREATE statements on the target; missing
 * fields are found by comparing columns. Tables and fields have to be added before the indexes
 * that use them. When the schema did not load, the methods change nothing, and those with a result
 * return false.
 */
#include "core/shippedschema.h"

#include "core/shippedfiles.h"
#include "platform/db/fieldtype.h"
#include "platform/db/query.h"

namespace rivo::core {

namespace {

struct SchemaObject {
    QString name;
    QString sql;
};

// Rows without SQL are the indexes SQLite makes itself for UNIQUE and PRIMARY KEY constraints;
// they come with their table and cannot be replayed. Names starting with sqlite_ are reserved and
// cannot be created either.
QList<SchemaObject> objectsOf(db::Database& db, const QString& type) {
    QList<SchemaObject> objects;
    db::Query q = db.query(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = ? "
                                          "AND sql IS NOT NULL AND name NOT LIKE 'sqlite_%' "
                                          "ORDER BY rowid"),
                           {type});
    while (q.next()) objects.append({q.value(0).toString(), q.value(1).toString()});
    return objects;
}

// NOCASE follows SQLite, which treats index names differing only in case as the same, so a
// replayed CREATE INDEX would fail on one.
bool hasIndex(db::Database& db, const QString& name) {
    const auto n = db.scalar(QStringLiteral("SELECT count(*) FROM main.sqlite_master "
                                            "WHERE type = 'index' AND name = ? COLLATE NOCASE"),
                             {name});
    return n && n->toInt() > 0;
}

}  // namespace

ShippedSchema::ShippedSchema(const QString& name) {
    m_loaded = m_shipped.open(QStringLiteral(":memory:")) && m_shipped.execScript(schemaText(name));
}

void ShippedSchema::addMissingTables(db::Database& target) {
    if (!m_loaded) return;
    for (const SchemaObject& table : objectsOf(m_shipped, QStringLiteral("table")))
        if (!target.hasTable(table.name)) (void)target.exec(table.sql);  // tried again next start
}

void ShippedSchema::addMissingFields(db::Database& target) {
    if (!m_loaded) return;
    for (const QString& table : m_shipped.tables()) {
        // A table that addMissingTables could not make is skipped here.
        if (!target.hasTable(table)) continue;
        for (const db::ColumnInfo& col : m_shipped.columns(table)) {
            // A declared type that fieldTypeOf does not know is passed over here, whereas
            // completeCatalogue fails on it.
            const auto type = db::fieldTypeOf(col.declaredType);
            if (type && !target.hasColumn(table, col.name))
                (void)target.addField(table, col.name, int(*type),
                                      db::fieldLengthOf(col.declaredType));  // as a table
        }
    }
}

// A unique index cannot be made over rows that already hold duplicates; it is then left out and
// the rows stay.
void ShippedSchema::addMissingIndexes(db::Database& target) {
    if (!m_loaded) return;
    for (const SchemaObject& index : objectsOf(m_shipped, QStringLiteral("index")))
        if (!hasIndex(target, index.name)) (void)target.exec(index.sql);  // as a table
}

// Order counts, so a table completed by addMissingFields may still differ: shipped A, B, C against
// stored A, C becomes A, C, B and fails at the second column.
bool ShippedSchema::tableMatches(db::Database& target, const QString& table) {
    if (!m_loaded) return false;
    const QList<db::ColumnInfo> shipped = m_shipped.columns(table);
    const QList<db::ColumnInfo> stored = target.columns(table);
    if (shipped.size() != stored.size()) return false;
    for (qsizetype i = 0; i < shipped.size(); ++i)
        if (shipped[i].name.compare(stored[i].name, Qt::CaseInsensitive) != 0 ||
            shipped[i].declaredType.compare(stored[i].declaredType, Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

bool ShippedSchema::recreateTable(db::Database& target, const QString& table) {
    if (!m_loaded) return false;
    for (const SchemaObject& object : objectsOf(m_shipped, QStringLiteral("table"))) {
        // The name must match exactly, case included. An unknown table falls through to false
        // before anything is dropped.
        if (object.name != table) continue;
        // Dropping a table drops its indexes too, and only the table is made again here;
        // addMissingIndexes has to run afterwards to restore them.
        return target.exec(QStringLiteral("DROP TABLE IF EXISTS ") + db::quoteIdent(table)) &&
               target.exec(object.sql);
    }
    return false;
}

bool ShippedSchema::completeCatalogue(db::Database& work) {
    if (!m_loaded) return false;
    for (const QString& table : m_shipped.tables()) {
        for (const db::ColumnInfo& col : m_shipped.columns(table)) {
            const auto type = db::fieldTypeOf(col.declaredType);
            if (!type) return false;
            // NOT EXISTS leaves listed fields as they are, so the method can be repeated without
            // doubling rows. Table and field name are bound twice, once for the new row and once
            // for the test.
            if (!work.exec(
                    QStringLiteral(
                        "INSERT INTO \"テーブル更新情報\" "
                        "(\"テーブル名\", \"フィールド名\", \"型\", \"長さ\", \"存在\") "
                        "SELECT ?, ?, ?, ?, 0 WHERE NOT EXISTS (SELECT 1 FROM \"テーブル更新情報\" "
                        "WHERE \"テーブル名\" = ? AND \"フィールド名\" = ? COLLATE NOCASE)"),
                    {table, col.name, int(*type), db::fieldLengthOf(col.declaredType), table,
                     col.name}))
                return false;
        }
    }
    return true;
}

}  // namespace rivo::core
