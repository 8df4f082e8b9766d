#include "conversion/valuerules.h"

#include <QStringList>
#include <iterator>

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

// A rule as SQL passes it to takeover_text_kept: its place in kTextRules + 1; 0 for none.
int ruleCode(const std::optional<db::FieldType>& kind) {
    const TextRule* rule = ruleOf(kind);
    return rule ? int(rule - kTextRules) + 1 : 0;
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

bool utf8KeptAsItIs(const char* bytes, qsizetype size, int rule, int length) {
    const TextRule* r =
        rule > 0 && rule <= int(std::size(kTextRules)) ? &kTextRules[rule - 1] : nullptr;
    qsizetype characters = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // In UTF-8 a control character is one byte, never part of another character.
        if (b < 0x80 && r && dropped(*r, char16_t(b))) return false;
        // A character is counted by its first byte, as length() counts it.
        if ((b & 0xC0) != 0x80) ++characters;
    }
    return length <= 0 || characters <= length;
}

QString sqlTextKeptAsItIs(const QString& x, const std::optional<db::FieldType>& kind, int length) {
    // SQL's own length() and GLOB stop at a NUL, and cost several times this call.
    if (!ruleOf(kind) && length <= 0) return QStringLiteral("1");
    return QStringLiteral("takeover_text_kept(%1, %2, %3)").arg(x).arg(ruleCode(kind)).arg(length);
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
    // A text whose first character is neither blank nor control holds a value: the one test
    // most rows of a large table take.
    return u"(CASE WHEN " + x + u" IS NULL THEN 1 WHEN typeof(" + x +
           u") <> 'text' THEN (CASE typeof(" + x +
           u") WHEN 'blob' THEN takeover_fallback() ELSE 0 END) WHEN unicode(" + x +
           u") > 32 AND unicode(" + x + u") NOT IN (127, 12288) THEN 0 WHEN " +
           sqlTextKeptAsItIs(x, db::FieldType::Text, 0) + u" THEN trim(" + x +
           u", ' \u3000') = '' ELSE takeover_fallback() END)";
}

}  // namespace rivo::conversion
