#include "platform/text/kana.h"

#include <unicode/translit.h>

#include <map>
#include <memory>

#include "platform/text/icustring.h"

namespace rivo::text {

namespace {

// One transliterator per rule and thread, built on first use.
QString transliterate(const char* id, const QString& text) {
    thread_local std::map<const char*, std::unique_ptr<icu::Transliterator>> cache;
    auto& slot = cache[id];
    if (!slot) {
        UErrorCode status = U_ZERO_ERROR;
        slot.reset(icu::Transliterator::createInstance(icu::UnicodeString::fromUTF8(id),
                                                       UTRANS_FORWARD, status));
        if (U_FAILURE(status)) slot.reset();
        if (!slot) return text;
    }
    icu::UnicodeString s = toIcu(text);
    slot->transliterate(s);
    return fromIcu(s);
}

// A filter in front of a compound rule would hold for all its steps, so each step runs alone.
constexpr char kHalfWidthKanaToFull[] = "[\\uFF61-\\uFF9F] Halfwidth-Fullwidth";

}  // namespace

QString hiraganaToKatakana(const QString& text) { return transliterate("Hiragana-Katakana", text); }

QString katakanaToHiragana(const QString& text) {
    return transliterate("Katakana-Hiragana", transliterate(kHalfWidthKanaToFull, text));
}

QString toFullWidthKatakana(const QString& text) {
    return transliterate("Hiragana-Katakana", transliterate(kHalfWidthKanaToFull, text));
}

QString toHalfWidthKatakana(const QString& text) {
    return transliterate("[\\u3001-\\u30FF] Fullwidth-Halfwidth", hiraganaToKatakana(text));
}

QString toHalfWidth(const QString& text) { return transliterate("Fullwidth-Halfwidth", text); }

QString toFullWidth(const QString& text) { return transliterate("Halfwidth-Fullwidth", text); }

}  // namespace rivo::text
