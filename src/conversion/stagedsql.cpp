// The staging of an old SQLite file's table in SQL (StagedTakeOver::stageInSql).
#include <sqlite3.h>

#include <QHash>
#include <QSet>

#include "conversion/rowconverter.h"
#include "conversion/sqlconversion.h"
#include "conversion/stagedtakeover.h"
#include "conversion/takeoverfiles.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/legacy/legacyfile.h"
#include "platform/legacy/sqlitelegacyfile.h"

namespace rivo::conversion {

namespace {

using db::quoteIdent;
using legacy::FieldKind;

QString col(char kind, int i) { return QStringLiteral("\"%1%2\"").arg(QLatin1Char(kind)).arg(i); }

constexpr int kBits = 62;
int maskCount(qsizetype fields) { return int((fields + kBits - 1) / kBits); }
qint64 bitOf(int field) { return qint64(1) << (field % kBits); }

// Whether SQLite takes our name for the file's: it ignores the case of ASCII letters only.
bool sameForSqlite(const QString& ours, const QString& theirs) {
    if (ours.size() != theirs.size()) return false;
    for (qsizetype i = 0; i < ours.size(); ++i) {
        const char16_t a = ours[i].unicode();
        const char16_t b = theirs[i].unicode();
        if (a != b && (a > 127 || b > 127 || QChar::toLower(a) != QChar::toLower(b))) return false;
    }
    return true;
}

// Whether the old table has rowids, which give the file's order of its rows.
bool hasRowids(db::Database& db, const QString& table) {
    sqlite3_stmt* s = nullptr;
    const QByteArray sql = (u"SELECT rowid FROM " + QString::fromUtf16(kOldSchema) + u'.' +
                            quoteIdent(table) + u" LIMIT 0")
                               .toUtf8();
    const bool ok =
        sqlite3_prepare_v2(db.nativeHandle(), sql.constData(), -1, &s, nullptr) == SQLITE_OK;
    sqlite3_finalize(s);
    return ok;
}

}  // namespace

std::optional<StagedTakeOver::Outcome> StagedTakeOver::stageInSql(db::Database& db,
                                                                  legacy::LegacyFile& source,
                                                                  const db::Transaction& step,
                                                                  bool labels, int batch,
                                                                  TakeOverTally& tally) {
    // Rows that move out of their key, or are left out for it, need the converter's own walk.
    if (!m_plan.writeKeyAsSearched || !m_plan.nullKeyTakenOver) return std::nullopt;
    if (m_plan.derive && !m_plan.deriveSql) return std::nullopt;
    const QString path = source.sqlitePath();
    if (path.isEmpty()) return std::nullopt;
    QString table;
    for (const QString& t : source.tableNames())
        if (t.compare(m_plan.table, Qt::CaseInsensitive) == 0) table = t;
    if (table.isEmpty() || !sameForSqlite(m_plan.table, table)) return std::nullopt;
    if (!attachOldFile(db, path) || !hasRowids(db, m_plan.table) || !SqlConversion::install(db))
        return std::nullopt;

    // The old table's fields, named in SQL by our own spelling of them.
    QStringList fields;
    QList<FieldKind> kinds;
    {
        db::Query q =
            db.query(QStringLiteral("SELECT name, type FROM pragma_table_info(?, ?) ORDER BY cid"),
                     {m_plan.table, QString::fromUtf16(kOldSchema)});
        while (q.next()) {
            fields.append(q.value(0).toString());
            kinds.append(legacy::sqliteFieldKind(q.value(1).toString()));
        }
    }
    const legacy::LegacyTable shape(fields, kinds, {});
    const auto oldField = [&](const QString& name) -> std::optional<QString> {
        const int i = shape.indexOf(name);
        if (i < 0 || !sameForSqlite(name, fields[i])) return std::nullopt;
        return u"o." + quoteIdent(name);
    };
    const auto known = [&](const QString& name) {
        const int i = shape.indexOf(name);
        return i < 0 || sameForSqlite(name, fields[i]);
    };
    QStringList order;
    for (const QString& f : m_plan.order) {
        const int i = shape.indexOf(f);
        // The reader sorts money and yes/no values as it gives them, not as they are stored.
        if (i < 0 || !known(f) || kinds[i] == FieldKind::Money || kinds[i] == FieldKind::YesNo)
            return std::nullopt;
        order.append(*oldField(f) + u" COLLATE " + QLatin1String(SqlConversion::kTextOrder));
    }

    const RowConverter converter(m_plan, m_target, shape);
    const QStringList columns = converter.fields();
    QList<int> keyColumns;
    for (const FieldMap& k : m_plan.key) keyColumns.append(converter.indexOf(k.target));
    if (keyColumns.contains(-1)) return std::nullopt;

    SqlConversion conversion;
    DerivedSql derived;
    if (m_plan.deriveSql)
        derived = m_plan.deriveSql([&](const QString& name) -> std::optional<QString> {
            const auto at = oldField(name);
            if (!at) return std::nullopt;
            return SqlConversion::oldValue(*at, kinds[shape.indexOf(name)]);
        });
    QStringList values(columns.size(), QStringLiteral("NULL"));
    QList<bool> written(columns.size(), false);
    // Each written field's source, to write a key as the field that holds it.
    QList<const FieldMap*> mappedBy(columns.size(), nullptr);
    QHash<int, QString> rawOf;
    QHash<int, FieldKind> kindOf;
    for (const FieldMap& f : m_plan.fields) {
        const int c = converter.indexOf(f.target);
        if (c < 0 || !m_target.has(f.target)) continue;
        if (f.skipNull || mappedBy[c]) return std::nullopt;
        mappedBy[c] = &f;
        if (f.source.startsWith(u'@')) {
            if (!derived.contains(f.source)) continue;
            rawOf[c] = derived.value(f.source);
            kindOf[c] = FieldKind::Other;
        } else {
            if (!known(f.source)) return std::nullopt;
            const auto at = oldField(f.source);
            if (!at) continue;
            rawOf[c] = *at;
            kindOf[c] = kinds[shape.indexOf(f.source)];
        }
        const qsizetype key = keyColumns.indexOf(c);
        if (key >= 0 &&
            (m_plan.key[key].source != f.source || m_plan.key[key].dateOnly != f.dateOnly))
            return std::nullopt;
        values[c] = conversion.value(rawOf[c], kindOf[c], m_target.kind(f.target), f.dateOnly,
                                     m_target.textLength(f.target), key >= 0);
        written[c] = true;
    }
    // A key every row writes as it is looked up.
    for (const int c : std::as_const(keyColumns))
        if (!written[c]) return std::nullopt;
    QVariantList params;
    QHash<int, QVariant> fixed;
    for (const auto& [field, value] : m_plan.fixed) {
        const int c = converter.indexOf(field);
        if (c < 0) continue;
        if (mappedBy[c]) return std::nullopt;
        fixed.insert(c, value);
        values[c] = QStringLiteral("?");
        written[c] = true;
    }
    for (int c = 0; c < columns.size(); ++c)
        if (fixed.contains(c)) params.append(fixed.value(c));

    QStringList select = values;
    for (int m = 0; m < maskCount(columns.size()); ++m) {
        qint64 mask = 0;
        for (int c = m * kBits; c < columns.size() && c < (m + 1) * kBits; ++c)
            if (written[c]) mask |= bitOf(c);
        select.append(QString::number(mask));
    }
    QString shown = QStringLiteral("NULL");
    if (labels) {
        // As the converter names a row: the old value's text and the suffix.
        std::optional<QString> name;
        if (m_plan.label.startsWith(u'@')) {
            if (derived.contains(m_plan.label)) name = derived.value(m_plan.label);
        } else {
            if (!known(m_plan.label)) return std::nullopt;
            if (const auto at = oldField(m_plan.label))
                name = SqlConversion::oldValue(*at, kinds[shape.indexOf(m_plan.label)]);
        }
        const QString none =
            m_plan.labelNullAsEmpty ? QStringLiteral("('=' || ?)") : QStringLiteral("NULL");
        // A null text would bind as Null.
        const QString suffix =
            m_plan.labelSuffix.isNull() ? QStringLiteral("") : m_plan.labelSuffix;
        if (m_plan.labelNullAsEmpty) params.append(suffix);
        if (name) {
            shown = u"(CASE WHEN " + *name + u" IS NULL THEN " + none + u" WHEN typeof(" + *name +
                    u") IN ('text', 'integer') THEN '=' || " + *name +
                    u" || ? ELSE takeover_fallback() END)";
            params.append(suffix);
        } else {
            shown = none;
        }
    }
    select.append(shown);
    // Each row is counted for the progress shown; the keys are noted to learn whether any
    // repeats, each converted once more for it, uncounted.
    QStringList keys;
    if (!m_maybeRepeated) {
        for (int k = 0; k < keyColumns.size(); ++k) {
            const int c = keyColumns[k];
            const FieldMap& f = *mappedBy[c];
            keys.append(conversion.value(rawOf[c], kindOf[c], m_target.kind(f.target), f.dateOnly,
                                         m_target.textLength(f.target), true, false));
        }
    }
    select.append(SqlConversion::noteRow(keys));

    m_columns = columns;
    m_keyColumns = keyColumns;
    if (!createStaging(db)) return step.intact() ? std::nullopt : std::optional(Outcome::Failed);
    QStringList targets;
    for (int c = 0; c < columns.size(); ++c) targets.append(col('v', c));
    for (int m = 0; m < maskCount(columns.size()); ++m) targets.append(col('w', m));
    targets << QStringLiteral("\"shown\"") << QStringLiteral("\"ord\"");
    // Rows of equal order keep the file's order, as the reader gives them.
    const QString sql = u"INSERT INTO " + rows() + u" (" + targets.join(u", ") + u") SELECT " +
                        select.join(u", ") + u" FROM " + QString::fromUtf16(kOldSchema) + u'.' +
                        quoteIdent(m_plan.table) + u" AS o ORDER BY " + order.join(u", ") +
                        (order.isEmpty() ? u"" : u", ") + u"o.rowid";
    // The rows read are told as the reader tells them, a batch at a time.
    conversion.setRowsRead(batch, [&](qint64 rows) { return source.tellRead(m_plan.table, rows); });
    bool ok = source.tellRead(m_plan.table, 0);
    if (ok) {
        const SqlConversion::Running running(conversion);
        ok = db.exec(sql, params);
    }
    if (ok) ok = source.tellRead(m_plan.table, conversion.rowsRead());
    const int staged = db.rowsAffected();
    if (source.stopped()) return Outcome::Failed;
    if (!ok && !step.intact()) return Outcome::Failed;
    if (!ok || conversion.fellBack()) {
        // Staged again in C++ from the start; the table is seldom large when a value asks it.
        const bool dropped = db.exec(u"DROP TABLE " + rows());
        m_columns.clear();
        m_keyColumns.clear();
        if (!dropped) return Outcome::Failed;
        return std::nullopt;
    }
    if (staged == 0) return Outcome::Nothing;
    tally.textsCut += conversion.textsCut();
    if (!m_maybeRepeated) m_maybeRepeated = conversion.keysMayRepeat();
    m_order = {QStringLiteral("\"seq\"")};
    return Outcome::Written;
}

}  // namespace rivo::conversion
