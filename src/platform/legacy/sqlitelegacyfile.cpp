/*
 * Serves the tables of an SQLite database in the same form as the .mdb reader does. A read finds
 * the table's real name, derives a kind for each column from its declared type, then converts each
 * row by those kinds and passes rows on in batches. The database opened at the start stays with
 * the object and serves the later reads.
 */
#include "platform/legacy/sqlitelegacyfile.h"

#include "platform/db/fieldtype.h"
#include "platform/db/rowreader.h"
#include "platform/types/money.h"

namespace rivo::legacy {

FieldKind sqliteFieldKind(const QString& declared) {
    const auto type = db::fieldTypeOf(declared);
    if (!type) {
        // Fallback by substring when fieldTypeOf() gives no type. The first match wins, so a name
        // with both INT and REAL in it counts as Integer, and an empty declaration ends as Text.
        const QString d = declared.toUpper();
        if (d.contains(u"INT")) return FieldKind::Integer;
        if (d.contains(u"REAL") || d.contains(u"DOUB") || d.contains(u"FLOA"))
            return FieldKind::Real;
        if (d.contains(u"NUMERIC") || d.contains(u"DECIMAL")) return FieldKind::Money;
        return FieldKind::Text;
    }
    switch (*type) {
        case db::FieldType::YesNo:
            return FieldKind::YesNo;
        case db::FieldType::Byte:
        case db::FieldType::Short:
        case db::FieldType::Long:
            return FieldKind::Integer;
        case db::FieldType::Currency:
            return FieldKind::Money;
        case db::FieldType::Single:
        case db::FieldType::Double:
            return FieldKind::Real;
        case db::FieldType::DateTime:
            return FieldKind::DateTime;
        case db::FieldType::Text:
        case db::FieldType::Memo:
            return FieldKind::Text;
        default:
            return FieldKind::Other;
    }
}

QVariant sqliteOldValue(const QVariant& v, FieldKind kind) {
    // Null must leave here, or the yes/no case below would turn it into 0.
    if (!v.isValid()) return v;
    switch (kind) {
        case FieldKind::Money: {
            const auto money = Money::fromVariant(v);
            // A value Money cannot take passes through unchanged rather than becoming Null.
            return money ? QVariant(money->toPlainString()) : v;
        }
        case FieldKind::YesNo:
            // Any nonzero number counts as yes, so a stored -1 comes out as 1.
            return qlonglong(v.toLongLong() != 0);
        default:
            return v;
    }
}

std::unique_ptr<SqliteLegacyFile> SqliteLegacyFile::open(const QString& path) {
    // The constructor is private, which rules out std::make_unique.
    std::unique_ptr<SqliteLegacyFile> file(new SqliteLegacyFile);
    if (!file->m_db.openReadOnly(path)) return nullptr;
    return file;
}

TableRead SqliteLegacyFile::readBatches(const QString& table, int rows, const RowBatch& batch) {
    TableRead result;
    QString actual;
    for (const QString& t : m_db.tables())
        if (t.compare(table, Qt::CaseInsensitive) == 0) actual = t;
    if (actual.isEmpty()) {
        result.status = TableRead::Status::NoTable;
        result.missing = table;
        return result;
    }
    QStringList fields;
    QList<FieldKind> kinds;
    for (const db::ColumnInfo& c : m_db.columns(actual)) {
        fields.append(c.name);
        kinds.append(sqliteFieldKind(c.declaredType));
    }
    // The name is one the file itself lists, matched against our own fixed table names. Rows
    // come in the order they lie in the file, as the .mdb reader gives them.
    db::RowReader q(m_db, QStringLiteral("SELECT * FROM ") + db::quoteIdent(actual) +
                              QStringLiteral(" ORDER BY rowid"));
    QList<QVariantList> part;
    const auto handOver = [&] {
        const bool go = batch(LegacyTable(fields, kinds, std::move(part)));
        // A moved-from list has no promised content, so it is reset before the next batch fills
        // it.
        part = {};
        return go;
    };
    while (q.next()) {
        QVariantList row;
        row.reserve(fields.size());
        for (int i = 0; i < fields.size(); ++i) row.append(sqliteOldValue(q.value(i), kinds[i]));
        part.append(std::move(row));
        if (part.size() == rows && !handOver()) return result;
    }
    // The last, shorter batch goes out only if the query ended without an error. Ok is set only
    // after that.
    if (!q.ok() || (!part.isEmpty() && !handOver())) return result;
    result.status = TableRead::Status::Ok;
    result.table = LegacyTable(fields, kinds, {});
    return result;
}

}  // namespace rivo::legacy
