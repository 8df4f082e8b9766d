#include "conversion/keyedtakeover.h"

#include <optional>

#include "conversion/targetvalue.h"
#include "platform/db/database.h"
#include "platform/db/fieldtype.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"
#include "platform/legacy/legacyfile.h"

namespace rivo::conversion {

namespace {

using db::quoteIdent;

// The target table's fields by lower-case name, with their kinds.
struct TargetFields {
    QHash<QString, std::optional<db::FieldType>> kinds;
    bool has(const QString& f) const { return kinds.contains(f.toLower()); }
    std::optional<db::FieldType> kind(const QString& f) const { return kinds.value(f.toLower()); }
};

// The value a mapping gives for one old row; nullopt when the old row lacks the field.
std::optional<QVariant> sourceValue(const legacy::LegacyTable& t, int row,
                                    const DerivedValues& derived, const QString& source) {
    if (source.startsWith(u'@')) {
        const auto it = derived.find(source);
        if (it == derived.end()) return std::nullopt;
        return *it;
    }
    const int i = t.indexOf(source);
    if (i < 0) return std::nullopt;
    return t.value(row, i);
}

bool isText(const std::optional<db::FieldType>& k) {
    return !k || *k == db::FieldType::Text || *k == db::FieldType::Memo;
}

}  // namespace

KeyedTakeOver::KeyedTakeOver(TakeOverPlan plan) : m_plan(std::move(plan)) {}

bool KeyedTakeOver::run(db::Database& target, legacy::LegacyFile& source,
                        const db::Transaction& step, const RowProgress& progress,
                        const RowWritten& written) {
    const legacy::TableRead read = source.read(m_plan.table, m_plan.order);
    if (!read.ok() || read.table.rowCount() == 0) return true;
    const legacy::LegacyTable& old = read.table;

    TargetFields target_;
    for (const db::ColumnInfo& c : target.columns(m_plan.table))
        target_.kinds.insert(c.name.toLower(), db::fieldTypeOf(c.declaredType));
    if (target_.kinds.isEmpty()) return true;

    const QString table = quoteIdent(m_plan.table);
    QString lookup = QStringLiteral("SELECT rowid");
    for (const QString& f : m_plan.keepLarger) lookup += u", " + quoteIdent(f);
    lookup += u" FROM " + table;
    QStringList conditions;
    for (const FieldMap& k : m_plan.key) conditions.append(quoteIdent(k.target) + u" = ?");
    if (!conditions.isEmpty()) lookup += u" WHERE " + conditions.join(u" AND ");
    lookup += u" ORDER BY " +
              (m_plan.matchOrder.isEmpty() ? QStringLiteral("rowid") : m_plan.matchOrder) +
              u" LIMIT 1";

    const int rows = m_plan.firstRowOnly ? 1 : old.rowCount();
    for (int r = 0; r < rows; ++r) {
        DerivedValues derived;
        if (m_plan.derive) m_plan.derive(old, r, derived);

        // The key: a Null text is looked up as ""; any other key value that is Null or not of
        // its field's kind leaves the row out, so it never edits another row.
        QVariantList keyValues;
        bool keyOk = true;
        for (const FieldMap& k : m_plan.key) {
            const auto raw = sourceValue(old, r, derived, k.source);
            const auto kind = target_.kind(k.target);
            auto v = raw ? toTargetKind(*raw, kind, k.dateOnly) : std::nullopt;
            if (v && !v->isValid() && isText(kind)) v = QVariant(QString(QLatin1String("")));
            if (!v || !v->isValid()) {
                keyOk = false;
                break;
            }
            keyValues.append(*v);
        }
        if (!keyOk) continue;

        bool found = false;
        qlonglong rowid = -1;
        QVariantList stored;
        {
            db::Statement find(target, lookup);
            if (!find.exec(keyValues)) {
                if (!step.intact()) return false;
                continue;
            }
            found = find.next();
            if (found) {
                rowid = find.value(0).toLongLong();
                for (int i = 0; i < m_plan.keepLarger.size(); ++i) stored.append(find.value(i + 1));
            }
        }

        db::FieldValues values;
        const auto assign = [&values](const QString& field, const QVariant& v) {
            for (auto& [name, value] : values)
                if (name.compare(field, Qt::CaseInsensitive) == 0) {
                    value = v;
                    return;
                }
            values.append({field, v});
        };
        for (const FieldMap& f : m_plan.fields) {
            if (!target_.has(f.target)) continue;
            const auto raw = sourceValue(old, r, derived, f.source);
            if (!raw) continue;
            const auto v = toTargetKind(*raw, target_.kind(f.target), f.dateOnly);
            if (!v || (f.skipNull && !v->isValid())) continue;
            assign(f.target, *v);
        }
        if (m_plan.writeKeyAsSearched) {
            for (int i = 0; i < m_plan.key.size(); ++i)
                for (auto& [name, value] : values)
                    if (name.compare(m_plan.key[i].target, Qt::CaseInsensitive) == 0)
                        value = keyValues[i];
        }
        for (const auto& [field, v] : m_plan.fixed)
            if (target_.has(field)) assign(field, v);
        for (int i = 0; i < stored.size(); ++i) {
            for (auto& [name, value] : values)
                if (name == m_plan.keepLarger[i] && stored[i].isValid() &&
                    (!value.isValid() || stored[i].toLongLong() > value.toLongLong()))
                    value = stored[i];
        }
        if (!found) {
            for (const QString& f : m_plan.blankOnAdd) {
                bool written = false;
                for (const auto& [name, value] : values) written |= name == f;
                if (!written && target_.has(f)) values.append({f, QString(QLatin1String(""))});
            }
        }

        // What SQLite has no key to refuse is refused here.
        bool refused = false;
        for (const QString& f : m_plan.requiredOnAdd) {
            if (found) break;
            bool present = false;
            for (const auto& [name, value] : values) present |= name == f && value.isValid();
            refused |= !present;
        }
        for (const QString& f : m_plan.uniqueFields) {
            for (const auto& [name, value] : values) {
                if (name != f || !value.isValid() || refused) continue;
                db::Statement taken(target, u"SELECT 1 FROM " + table + u" WHERE " + quoteIdent(f) +
                                                u" = ? AND rowid <> ? LIMIT 1");
                if (!taken.exec({value, rowid})) {
                    if (!step.intact()) return false;
                    refused = true;
                } else {
                    refused = taken.next();
                }
            }
        }
        if (refused || values.isEmpty()) continue;

        QString sql;
        QVariantList params;
        QStringList names;
        for (const auto& [name, value] : values) {
            names.append(quoteIdent(name));
            params.append(value);
        }
        if (found) {
            sql = u"UPDATE " + table + u" SET " + names.join(u" = ?, ") + u" = ? WHERE rowid = ?";
            params.append(rowid);
        } else {
            sql = u"INSERT INTO " + table + u" (" + names.join(u", ") + u") VALUES (" +
                  QStringList(names.size(), QStringLiteral("?")).join(u", ") + u")";
        }
        db::Statement write(target, sql);
        if (write.exec(params)) {
            if (written) written(keyValues);
        } else if (!step.intact()) {
            return false;
        }

        if (progress && !m_plan.label.isEmpty()) {
            const auto name = sourceValue(old, r, derived, m_plan.label);
            if (name && name->isValid())
                progress(name->toString());
            else if (m_plan.labelNullAsEmpty)
                progress(QString());
        }
    }
    return true;
}

}  // namespace rivo::conversion
