// Taking over an old SQLite file by SQL: StagedTakeOver::stageInSql and writeInSql.
#include <sqlite3.h>

#include <QHash>
#include <memory>

#include "conversion/rowconverter.h"
#include "conversion/sqlconversion.h"
#include "conversion/stagedtakeover.h"
#include "conversion/stagingcolumns.h"
#include "conversion/takeoverfiles.h"
#include "conversion/valuerules.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/rowreader.h"
#include "platform/db/transaction.h"
#include "platform/legacy/legacyfile.h"
#include "platform/legacy/sqlitelegacyfile.h"

namespace rivo::conversion {

namespace {

using db::quoteIdent;
using legacy::FieldKind;

using namespace staging;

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

// The parts of a SELECT over the old table that gives the rows a step writes.
struct StagedTakeOver::SqlSelect {
    SqlConversion conversion;
    QStringList columns;    // RowConverter::fields
    QList<int> keyColumns;  // each key field's place in columns
    QStringList values;     // by column: SQL of the value a row writes
    QList<bool> written;    // by column: whether the rows write it
    QVariantList params;    // bound in values
    QString shown;          // SQL of the name shown, marked with a leading "="; NULL: none
    QVariantList shownParams;
    QStringList keys;  // SQL of the key values to note, converted uncounted; empty: not noted
    QString from;      // " FROM … ORDER BY …": the old table in the step's order
    // SQL giving Null for a row that can be placed, and a call of takeover_fallback() for one
    // that lacks a required value (RowConverter leaves it out and lists it).
    QString placed = QStringLiteral("NULL");
    std::optional<QString> labelColumn;  // the old field of the name shown
    FieldKind labelKind = FieldKind::Other;
};

std::unique_ptr<StagedTakeOver::SqlSelect> StagedTakeOver::selectInSql(db::Database& db,
                                                                       legacy::LegacyFile& source,
                                                                       bool labels, bool noteKeys) {
    // Rows that move out of their key, or are left out for it, need the converter's own walk.
    if (!m_plan.writeKeyAsSearched || !m_plan.nullKeyTakenOver) return nullptr;
    if (m_plan.derive && !m_plan.deriveSql) return nullptr;
    if (!m_plan.accepted.isEmpty()) return nullptr;
    const QString path = source.sqlitePath();
    if (path.isEmpty()) return nullptr;
    QString table;
    for (const QString& t : source.tableNames())
        if (t.compare(m_plan.table, Qt::CaseInsensitive) == 0) table = t;
    if (table.isEmpty() || !sameForSqlite(m_plan.table, table)) return nullptr;
    if (!attachOldFile(db, path) || !hasRowids(db, m_plan.table) || !SqlConversion::install(db))
        return nullptr;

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
        // A list of fields cut short would write the rest as Null.
        if (!q.ok()) {
            m_oldReadFailed = true;
            return nullptr;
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
            return nullptr;
        order.append(*oldField(f) + u" COLLATE " + QLatin1String(SqlConversion::kTextOrder));
    }

    const RowConverter converter(m_plan, m_target, shape);
    const QStringList columns = converter.fields();
    QList<int> keyColumns;
    for (const FieldMap& k : m_plan.key) keyColumns.append(converter.indexOf(k.target));
    if (keyColumns.contains(-1)) return nullptr;

    auto select = std::make_unique<SqlSelect>();
    SqlConversion& conversion = select->conversion;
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
        if (f.skipNull || mappedBy[c]) return nullptr;
        mappedBy[c] = &f;
        if (f.source.startsWith(u'@')) {
            if (!derived.contains(f.source)) continue;
            rawOf[c] = derived.value(f.source);
            kindOf[c] = FieldKind::Other;
        } else {
            if (!known(f.source)) return nullptr;
            const auto at = oldField(f.source);
            if (!at) continue;
            rawOf[c] = *at;
            kindOf[c] = kinds[shape.indexOf(f.source)];
        }
        const qsizetype key = keyColumns.indexOf(c);
        if (key >= 0 &&
            (m_plan.key[key].source != f.source || m_plan.key[key].dateOnly != f.dateOnly))
            return nullptr;
        values[c] = conversion.value(rawOf[c], kindOf[c], m_target.kind(f.target), f.dateOnly,
                                     m_target.textLength(f.target), key >= 0);
        written[c] = true;
    }
    // A key every row writes as it is looked up.
    for (const int c : std::as_const(keyColumns))
        if (!written[c]) return nullptr;
    QVariantList& params = select->params;
    QHash<int, QVariant> fixed;
    for (const auto& [field, value] : m_plan.fixed) {
        const int c = converter.indexOf(field);
        if (c < 0) continue;
        if (mappedBy[c]) return nullptr;
        fixed.insert(c, value);
        values[c] = QStringLiteral("?");
        written[c] = true;
    }
    for (int c = 0; c < columns.size(); ++c)
        if (fixed.contains(c)) params.append(fixed.value(c));

    QString shown = QStringLiteral("NULL");
    if (labels) {
        // As the converter names a row: the old value's text and the suffix.
        std::optional<QString> name;
        if (m_plan.label.startsWith(u'@')) {
            if (derived.contains(m_plan.label)) name = derived.value(m_plan.label);
        } else {
            if (!known(m_plan.label)) return nullptr;
            if (const auto at = oldField(m_plan.label)) {
                name = SqlConversion::oldValue(*at, kinds[shape.indexOf(m_plan.label)]);
                select->labelColumn = *at;
                select->labelKind = kinds[shape.indexOf(m_plan.label)];
            }
        }
        const QString none =
            m_plan.labelNullAsEmpty ? QStringLiteral("('=' || ?)") : QStringLiteral("NULL");
        // A null text would bind as Null.
        const QString suffix =
            m_plan.labelSuffix.isNull() ? QStringLiteral("") : m_plan.labelSuffix;
        if (m_plan.labelNullAsEmpty) select->shownParams.append(suffix);
        if (name) {
            shown = u"(CASE WHEN " + *name + u" IS NULL THEN " + none + u" WHEN typeof(" + *name +
                    u") IN ('text', 'integer') THEN '=' || " + *name +
                    u" || ? ELSE takeover_fallback() END)";
            select->shownParams.append(suffix);
        } else {
            shown = none;
        }
    }
    // A row without a value it needs is left to the converter, which lists it.
    QStringList lacking;
    for (const RequiredValue& need : m_plan.required) {
        if (!known(need.field) || (!need.unlessField.isEmpty() && !known(need.unlessField)))
            return nullptr;
        const auto at = oldField(need.field);
        if (!at) continue;
        QString term = sqlIsMissingValue(*at);
        if (const auto unless =
                need.unlessField.isEmpty() ? std::nullopt : oldField(need.unlessField)) {
            term += u" AND NOT (CASE typeof(" + *unless + u") WHEN 'integer' THEN " + *unless +
                    u" = " + QString::number(need.unlessValue) +
                    u" WHEN 'null' THEN 0 ELSE takeover_fallback() END)";
        }
        lacking.append(u"(" + term + u")");
    }
    if (!lacking.isEmpty())
        select->placed = u"(CASE WHEN " + lacking.join(u" OR ") + u" THEN takeover_fallback() END)";
    // Each row is counted for the progress shown; the keys are noted to learn whether any
    // repeats, each converted once more for it, uncounted.
    QStringList& keys = select->keys;
    if (noteKeys && !m_maybeRepeated) {
        for (int k = 0; k < keyColumns.size(); ++k) {
            const int c = keyColumns[k];
            const FieldMap& f = *mappedBy[c];
            keys.append(conversion.value(rawOf[c], kindOf[c], m_target.kind(f.target), f.dateOnly,
                                         m_target.textLength(f.target), true, false));
        }
    }
    select->columns = columns;
    select->keyColumns = keyColumns;
    select->values = values;
    select->written = written;
    select->shown = shown;
    // Rows of equal order keep the file's order, as the reader gives them.
    select->from = u" FROM " + QString::fromUtf16(kOldSchema) + u'.' + quoteIdent(m_plan.table) +
                   u" AS o ORDER BY " + order.join(u", ") + (order.isEmpty() ? u"" : u", ") +
                   u"o.rowid";
    return select;
}

std::optional<StagedTakeOver::Outcome> StagedTakeOver::runInSql(
    db::Database& db, legacy::LegacyFile& source, const db::Transaction& step, SqlSelect& select,
    const QString& sql, const QVariantList& params, int batch, int& rows) {
    // The rows read are told as the reader tells them, a batch at a time.
    select.conversion.setRowsRead(batch,
                                  [&](qint64 read) { return source.tellRead(m_plan.table, read); });
    bool ok = source.tellRead(m_plan.table, 0);
    if (ok) {
        const SqlConversion::Running running(select.conversion);
        ok = db.exec(sql, params);
    }
    rows = db.rowsAffected();
    if (ok) ok = source.tellRead(m_plan.table, select.conversion.rowsRead());
    if (source.stopped() || (!ok && !step.intact())) return Outcome::Failed;
    if (!ok || select.conversion.fellBack()) return std::nullopt;
    return Outcome::Written;
}

std::optional<StagedTakeOver::Outcome> StagedTakeOver::stageInSql(db::Database& db,
                                                                  legacy::LegacyFile& source,
                                                                  const db::Transaction& step,
                                                                  bool labels, int batch,
                                                                  TakeOverTally& tally) {
    if (m_convertInCpp) return std::nullopt;
    const std::unique_ptr<SqlSelect> select = selectInSql(db, source, labels, true);
    if (m_oldReadFailed) return Outcome::Failed;
    if (!select) return std::nullopt;
    m_columns = select->columns;
    m_keyColumns = select->keyColumns;
    if (!createStaging(db)) return step.intact() ? std::nullopt : std::optional(Outcome::Failed);
    QStringList targets;
    QStringList values = select->values;
    for (int c = 0; c < m_columns.size(); ++c) targets.append(col('v', c));
    for (int m = 0; m < maskCount(m_columns.size()); ++m) {
        targets.append(col('w', m));
        qint64 mask = 0;
        for (int c = m * kBits; c < m_columns.size() && c < (m + 1) * kBits; ++c)
            if (select->written[c]) mask |= bitOf(c);
        values.append(QString::number(mask));
    }
    targets << QStringLiteral("\"shown\"") << QStringLiteral("\"ord\"");
    values << select->shown
           << u"coalesce(" + select->placed + u", " + SqlConversion::noteRow(select->keys) + u')';
    int staged = 0;
    const auto outcome = runInSql(db, source, step, *select,
                                  u"INSERT INTO " + rows() + u" (" + targets.join(u", ") +
                                      u") SELECT " + values.join(u", ") + select->from,
                                  select->params + select->shownParams, batch, staged);
    if (outcome == Outcome::Failed) return outcome;
    if (!outcome) {
        // Staged again in C++ from the start; the table is seldom large when a value asks it.
        const bool dropped = db.exec(u"DROP TABLE " + rows());
        m_columns.clear();
        m_keyColumns.clear();
        if (!dropped) return Outcome::Failed;
        return std::nullopt;
    }
    if (staged == 0) return Outcome::Nothing;
    tally.textsCut += select->conversion.textsCut();
    tally.textsCleaned += select->conversion.textsCleaned();
    if (!m_maybeRepeated) m_maybeRepeated = select->conversion.keysMayRepeat();
    m_order = {QStringLiteral("\"seq\"")};
    return Outcome::Written;
}

std::optional<StagedTakeOver::Outcome> StagedTakeOver::writeInSql(
    db::Database& db, legacy::LegacyFile& source, const db::Transaction& step,
    const RowProgress& progress, bool labels, int batch, TakeOverTally& tally) {
    // Rows of one key are folded in the staging table, and the names are shown from the old
    // file only where they are one of its fields.
    if (m_maybeRepeated || (labels && m_plan.label.startsWith(u'@'))) return std::nullopt;
    const QString table = quoteIdent(m_plan.table);
    const auto filled = db.scalar(u"SELECT EXISTS (SELECT 1 FROM " + table + u")");
    if (!filled || filled->toBool()) return std::nullopt;
    const std::unique_ptr<SqlSelect> select = selectInSql(db, source, labels, false);
    if (m_oldReadFailed) return Outcome::Failed;
    if (!select) return std::nullopt;
    QStringList fields;
    QStringList values;
    for (int c = 0; c < select->columns.size(); ++c) {
        fields.append(quoteIdent(select->columns[c]));
        values.append(select->written[c]               ? select->values[c]
                      : blankOnAdd(select->columns[c]) ? QStringLiteral("''")
                                                       : QStringLiteral("NULL"));
    }
    for (const QString& b : m_plan.blankOnAdd) {
        if (!m_target.has(b) || select->columns.contains(b, Qt::CaseInsensitive)) continue;
        fields.append(quoteIdent(b));
        values.append(QStringLiteral("''"));
    }
    // Each row is counted as it is read, without a value of its own.
    values[0] = u"coalesce(" + SqlConversion::noteRow(select->keys) + u", " + select->placed +
                u", " + values[0] + u')';
    db::Transaction attempt(db);
    int added = 0;
    const auto outcome = runInSql(db, source, step, *select,
                                  u"INSERT INTO " + table + u" (" + fields.join(u", ") +
                                      u") SELECT " + values.join(u", ") + select->from,
                                  select->params, batch, added);
    if (outcome == Outcome::Failed) return outcome;
    // Two rows of one key: the table held none before, so they are its own (an index on the
    // key spares the search a sort).
    QStringList keys;
    for (const FieldMap& k : m_plan.key) keys.append(quoteIdent(k.target));
    std::optional<QVariant> repeated;
    if (outcome)
        repeated = db.scalar(u"SELECT EXISTS (SELECT 1 FROM " + table + u" GROUP BY " +
                             keys.join(u", ") + u" HAVING count(*) > 1)");
    if (outcome && !repeated) return Outcome::Failed;
    // A value the SQL did not convert, or a key that repeats: staged instead.
    if (!outcome || repeated->toBool()) {
        attempt.rollback();
        if (outcome) m_maybeRepeated = true;
        // The same values would fall back again when staged by SQL.
        if (!outcome) m_convertInCpp = true;
        return step.intact() ? std::nullopt : std::optional(Outcome::Failed);
    }
    if (!attempt.commit()) return Outcome::Failed;
    if (added == 0) return Outcome::Nothing;
    tally.textsCut += select->conversion.textsCut();
    tally.textsCleaned += select->conversion.textsCleaned();
    if (labels) {
        // As the converter names a row: the old value's text and the suffix.
        db::RowReader q(
            db, u"SELECT " + select->labelColumn.value_or(QStringLiteral("NULL")) + select->from);
        while (q.next()) {
            const QVariant name = legacy::sqliteOldValue(q.value(0), select->labelKind);
            if (name.isValid() && !name.isNull())
                progress(name.toString() + m_plan.labelSuffix);
            else if (m_plan.labelNullAsEmpty)
                progress(m_plan.labelSuffix);
        }
        if (!q.ok()) return Outcome::Failed;
    }
    return Outcome::Written;
}

}  // namespace rivo::conversion
