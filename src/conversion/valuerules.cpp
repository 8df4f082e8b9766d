#include "conversion/valuerules.h"

#include <QStringList>

namespace rivo::conversion {

namespace {

// Which control characters a text of a target kind loses. A one-line field loses them all; a
// memo, and a field of no known kind, keeps its tabs and line breaks.
struct TextRule {
    std::optional<db::FieldType> kind;
    bool keepsLayout;
};

constexpr TextRule kTextRules[] = {
    {db::FieldType::Text, false},
    {db::FieldType::Memo, true},
    {std::nullopt, true},
};

const TextRule* ruleOf(const std::optional<db::FieldType>& kind) {
    for (const TextRule& r : kTextRules)
        if (r.kind == kind) return &r;
    return nullptr;
}

bool dropped(const TextRule& rule, char16_t c) {
    if (c == 0x7F) return true;
    if (c >= 0x20) return false;
    return !(rule.keepsLayout && (c == u'\t' || c == u'\n' || c == u'\r'));
}

// A GLOB class of the control characters other than NUL that the rule drops, as ranges of
// the characters themselves: a literal, which SQLite reads once, where char() inside a CASE
// would be called again for every value (three times the cost on a large table).
QString sqlDroppedClass(const TextRule& rule) {
    QString ranges;
    for (char16_t c = 1; c < 0x80; ++c) {
        if (!dropped(rule, c)) continue;
        char16_t last = c;
        while (last + 1 < 0x80 && dropped(rule, char16_t(last + 1))) ++last;
        ranges += QChar(c);
        if (last > c) ranges += u'-' + QString(QChar(last));
        c = last;
    }
    return u"'*[" + ranges + u"]*'";
}

bool isBlank(QChar c) { return c == u' ' || c == u'\u3000'; }

}  // namespace

bool dropControlCharacters(QVariant& value, const std::optional<db::FieldType>& kind) {
    const TextRule* rule = ruleOf(kind);
    if (!rule || value.typeId() != QMetaType::QString) return false;
    const QString text = value.toString();
    QString kept;
    bool any = false;
    for (const QChar c : text) {
        if (dropped(*rule, c.unicode())) {
            any = true;
            continue;
        }
        kept.append(c);
    }
    if (any) value = kept;
    return any;
}

QString sqlTextKeptAsItIs(const QString& x, const std::optional<db::FieldType>& kind, int length) {
    const TextRule* rule = ruleOf(kind);
    QStringList terms;
    if (rule) {
        // NUL first: GLOB and length() stop at it, the bytes of the blob do not.
        terms << u"instr(CAST(" + x + u" AS BLOB), x'00') = 0"
              << u"NOT " + x + u" GLOB " + sqlDroppedClass(*rule);
    }
    if (length > 0) terms << u"length(" + x + u") <= " + QString::number(length);
    if (terms.isEmpty()) return QStringLiteral("1");
    return u"(" + terms.join(u" AND ") + u")";
}

bool isMissingValue(const QVariant& oldValue) {
    if (!oldValue.isValid() || oldValue.isNull()) return true;
    if (oldValue.typeId() != QMetaType::QString) return false;
    QVariant text = oldValue;
    dropControlCharacters(text, db::FieldType::Text);
    for (const QChar c : text.toString())
        if (!isBlank(c)) return false;
    return true;
}

QString sqlIsMissingValue(const QString& x) {
    return u"(CASE WHEN " + x + u" IS NULL THEN 1 WHEN typeof(" + x +
           u") = 'text' THEN (CASE WHEN " + sqlTextKeptAsItIs(x, db::FieldType::Text, 0) +
           u" THEN trim(" + x + u", ' \u3000') = '' ELSE takeover_fallback() END) WHEN typeof(" +
           x + u") = 'blob' THEN takeover_fallback() ELSE 0 END)";
}

}  // namespace rivo::conversion
