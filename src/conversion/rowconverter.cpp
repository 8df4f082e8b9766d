#include "conversion/rowconverter.h"

#include "conversion/targetvalue.h"
#include "platform/db/database.h"

namespace rivo::conversion {

namespace {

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

TargetFields::TargetFields(db::Database& target, const QString& table) {
    for (const db::ColumnInfo& c : target.columns(table)) {
        kinds.insert(c.name.toLower(), db::fieldTypeOf(c.declaredType));
        declared.insert(c.name.toLower(), c.declaredType);
    }
}

RowConverter::RowConverter(const TakeOverPlan& plan, const TargetFields& target)
    : m_plan(plan), m_target(target) {}

std::optional<ConvertedRow> RowConverter::convert(const legacy::LegacyTable& old, int r) const {
    ConvertedRow row;
    if (m_plan.derive) m_plan.derive(old, r, row.derived);

    for (const FieldMap& k : m_plan.key) {
        const auto raw = sourceValue(old, r, row.derived, k.source);
        const auto kind = m_target.kind(k.target);
        auto v = raw ? toTargetKind(*raw, kind, k.dateOnly) : std::nullopt;
        if (v && !v->isValid() && isText(kind)) v = QVariant(QString(QLatin1String("")));
        if (!v || !v->isValid()) return std::nullopt;
        row.key.append(*v);
    }

    db::FieldValues& values = row.values;
    const auto assign = [&values](const QString& field, const QVariant& v) {
        for (auto& [name, value] : values)
            if (name.compare(field, Qt::CaseInsensitive) == 0) {
                value = v;
                return;
            }
        values.append({field, v});
    };
    for (const FieldMap& f : m_plan.fields) {
        if (!m_target.has(f.target)) continue;
        const auto raw = sourceValue(old, r, row.derived, f.source);
        if (!raw) continue;
        const auto v = toTargetKind(*raw, m_target.kind(f.target), f.dateOnly);
        if (!v || (f.skipNull && !v->isValid())) continue;
        assign(f.target, *v);
    }
    if (m_plan.writeKeyAsSearched) {
        for (int i = 0; i < m_plan.key.size(); ++i)
            for (auto& [name, value] : values)
                if (name.compare(m_plan.key[i].target, Qt::CaseInsensitive) == 0)
                    value = row.key[i];
    }
    for (const auto& [field, v] : m_plan.fixed)
        if (m_target.has(field)) assign(field, v);
    return row;
}

std::optional<QString> RowConverter::label(const legacy::LegacyTable& old, int row,
                                           const DerivedValues& derived) const {
    if (m_plan.label.isEmpty()) return std::nullopt;
    const auto name = sourceValue(old, row, derived, m_plan.label);
    if (name && name->isValid()) return name->toString();
    if (m_plan.labelNullAsEmpty) return QString();
    return std::nullopt;
}

}  // namespace rivo::conversion
