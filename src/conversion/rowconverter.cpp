/*
 * Turns an old row into the key it is looked up by and the values it writes. The constructor
 * resolves the plan's names once into places in the old table and in fields(), and convert() then
 * works by index. A row can be turned away until its key is complete; after that, an unusable
 * value costs just its own field. Throughout, nullopt means there is no usable value, while an
 * invalid QVariant is a Null that may be written. Plan and target are held by reference and must
 * outlive the converter.
 */
#include "conversion/rowconverter.h"

#include "conversion/targetvalue.h"
#include "conversion/valuerules.h"
#include "platform/db/database.h"

namespace rivo::conversion {

// Names are stored in lower case and asked for in lower case, so a plan may spell a field
// differently from the table.
TargetFields::TargetFields(db::Database& target, const QString& table) {
    for (const db::ColumnInfo& c : target.columns(table)) {
        kinds.insert(c.name.toLower(), db::fieldTypeOf(c.declaredType));
        declared.insert(c.name.toLower(), c.declaredType);
    }
}

int TargetFields::textLength(const QString& f) const {
    if (!has(f) || !isTextKind(kind(f))) return 0;
    return db::fieldLengthOf(declaredType(f));
}

// `names` must be the fields() of the converter that made the row, since names, values and flags
// are matched by place. Unwritten fields are dropped, or their empty placeholders would be written
// as Null.
db::FieldValues ConvertedRow::fieldValues(const QStringList& names) const {
    db::FieldValues out;
    for (int i = 0; i < names.size(); ++i)
        if (written[i]) out.append({names[i], values[i]});
    return out;
}

RowConverter::RowConverter(const TakeOverPlan& plan, const TargetFields& target,
                           const legacy::LegacyTable& old)
    : m_plan(plan), m_target(target), m_old(&old) {
    // Gives a field one place however often it is mapped: "Name" and then "name" both get place 0,
    // and in convert() the later mapping that has a value wins. A field the target lacks gets -1
    // and is skipped.
    const auto slotOf = [this](const QString& field) {
        if (!m_target.has(field)) return -1;
        const QString lower = field.toLower();
        if (!m_index.contains(lower)) {
            m_index.insert(lower, int(m_fields.size()));
            m_fields.append(field);
        }
        return m_index.value(lower);
    };
    for (const FieldMap& f : plan.fields) {
        m_fieldSlot.append(slotOf(f.target));
        m_fieldKind.append(m_target.kind(f.target));
        m_fieldLength.append(m_target.textLength(f.target));
        m_fieldSource.append(sourceOf(f.source));
        // The pointer leads into the plan's own list, which must not change while the converter is
        // in use.
        const AcceptedValue* accepts = nullptr;
        for (const AcceptedValue& a : plan.accepted)
            if (a.target.compare(f.target, Qt::CaseInsensitive) == 0) accepts = &a;
        m_fieldAccepts.append(accepts);
    }
    for (const auto& [field, value] : plan.fixed) m_fixedSlot.append(slotOf(field));
    for (const FieldMap& k : plan.key) {
        // indexOf() adds nothing, so this has to follow the two loops above. A key field that no
        // mapping or fixed value writes stays at -1: it is searched by but not written.
        m_keySlot.append(indexOf(k.target));
        m_keyKind.append(m_target.kind(k.target));
        m_keyLength.append(m_target.textLength(k.target));
        m_keySource.append(sourceOf(k.source));
    }
    if (!plan.label.isEmpty()) m_labelSource = sourceOf(plan.label);
}

// A derived name keeps its "@", and `derive` must file its value under that same spelling.
RowConverter::Source RowConverter::sourceOf(const QString& source) const {
    if (source.startsWith(u'@')) return {-1, source};
    return {m_old->indexOf(source), QString()};
}

// nullopt when the old table lacks the field or the step derived nothing for this row; a Null in
// the old row comes back as a value.
std::optional<QVariant> RowConverter::valueOf(const Source& source, int row,
                                              const DerivedValues& derived) const {
    if (!source.derived.isEmpty()) {
        const auto it = derived.constFind(source.derived);
        if (it == derived.cend()) return std::nullopt;
        return *it;
    }
    if (source.column < 0) return std::nullopt;
    return m_old->value(row, source.column);
}

// A required field that the old table does not have at all is not counted as missing, or every row
// would be turned away. With `unlessField` holding exactly `unlessValue`, the row may lack the
// value; a text that is no number there excuses nothing.
QString RowConverter::missingValue(int r) const {
    for (const RequiredValue& need : m_plan.required) {
        const int at = m_old->indexOf(need.field);
        if (at < 0 || !isMissingValue(m_old->value(r, at))) continue;
        if (!need.unlessField.isEmpty()) {
            const QVariant unless = m_old->value(r, need.unlessField);
            bool whole = false;
            const qlonglong n = unless.toLongLong(&whole);
            if (whole && n == need.unlessValue) continue;
        }
        QStringList key;
        // A derived key is named by the old field of its name.
        for (const FieldMap& k : m_plan.key) {
            const QVariant v =
                m_old->value(r, k.source.startsWith(u'@') ? k.source.mid(1) : k.source);
            key.append(isMissingValue(v) ? QStringLiteral("（空）") : v.toString());
        }
        return QStringLiteral("%1が空: %2").arg(need.field, key.join(QStringLiteral(" / ")));
    }
    return {};
}

std::optional<ConvertedRow> RowConverter::convert(int r, QString* unplaced) const {
    if (!m_plan.required.isEmpty()) {
        const QString missing = missingValue(r);
        if (!missing.isEmpty()) {
            if (unplaced) *unplaced = missing;
            return std::nullopt;
        }
    }
    ConvertedRow row;
    // Runs before the key is built, because key and fields may both read derived values, and after
    // the check above, so it sees no row that lacks a required value.
    if (m_plan.derive) m_plan.derive(*m_old, r, row.derived);

    for (int k = 0; k < m_plan.key.size(); ++k) {
        const auto raw = valueOf(m_keySource[k], r, row.derived);
        auto v = raw ? toTargetKind(*raw, m_keyKind[k], m_plan.key[k].dateOnly) : std::nullopt;
        if (v && !v->isValid() && isTextKind(m_keyKind[k]))
            v = QVariant(QString(QLatin1String("")));
        // A Null text has become "" by now, so what is still invalid here is a Null number or
        // date. It passes only if the plan takes Null keys over.
        if (!v || (!v->isValid() && !m_plan.nullKeyTakenOver)) return std::nullopt;
        dropControlCharacters(*v, m_keyKind[k]);
        cutText(*v, m_keyLength[k]);
        row.key.append(*v);
    }

    row.values = QVariantList(m_fields.size());
    row.written = QList<bool>(m_fields.size(), false);
    for (int i = 0; i < m_plan.fields.size(); ++i) {
        const int at = m_fieldSlot[i];
        if (at < 0) continue;
        const FieldMap& f = m_plan.fields[i];
        const auto raw = valueOf(m_fieldSource[i], r, row.derived);
        // Without a source the field stays unwritten, which differs from writing Null into it.
        if (!raw) continue;
        auto v = toTargetKind(*raw, m_fieldKind[i], f.dateOnly);
        if (!v) {
            ++row.valuesLeftOut;
            continue;
        }
        if (f.skipNull && !v->isValid()) continue;
        // Cleaned before the check, so that a stray control character does not get a value
        // refused. It is counted further down, once the text is really going to be written.
        const bool cleaned = dropControlCharacters(*v, m_fieldKind[i]);
        if (v->isValid() && m_fieldAccepts[i] && !m_fieldAccepts[i]->accepts(*v)) {
            row.defaulted.append(f.target + u": " + v->toString());
            continue;
        }
        if (cleaned) ++row.textsCleaned;
        if (cutText(*v, m_fieldLength[i])) ++row.textsCut;
        row.values[at] = *v;
        row.written[at] = true;
    }
    // Key and field can differ: a Null text is searched as "" but mapped as Null. Writing the
    // searched form lets the next run find the row again.
    if (m_plan.writeKeyAsSearched) {
        for (int k = 0; k < m_keySlot.size(); ++k)
            if (m_keySlot[k] >= 0 && row.written[m_keySlot[k]])
                row.values[m_keySlot[k]] = row.key[k];
    }
    // Fixed values come last and so replace a mapped value of the same field.
    for (int i = 0; i < m_fixedSlot.size(); ++i) {
        const int at = m_fixedSlot[i];
        if (at < 0) continue;
        row.values[at] = m_plan.fixed[i].second;
        row.written[at] = true;
    }
    return row;
}

// Needs the derived values convert() left in the row. A Null or absent name gives the bare suffix
// if the plan asks for it, otherwise no label.
std::optional<QString> RowConverter::label(int r, const DerivedValues& derived) const {
    if (m_plan.label.isEmpty()) return std::nullopt;
    const auto name = valueOf(m_labelSource, r, derived);
    if (name && name->isValid()) return name->toString() + m_plan.labelSuffix;
    if (m_plan.labelNullAsEmpty) return m_plan.labelSuffix;
    return std::nullopt;
}

}  // namespace rivo::conversion
