#pragma once

#include <QString>

namespace rivo::text {

// Kana and width conversions for searching readings typed in any of the usual forms.
// Characters a conversion does not concern pass unchanged.
QString hiraganaToKatakana(const QString& text);
// Half-width katakana become hiragana too.
QString katakanaToHiragana(const QString& text);
// Hiragana and half-width katakana become full-width katakana.
QString toFullWidthKatakana(const QString& text);
// Hiragana and full-width katakana (with their marks and punctuation) become half-width
// katakana; letters and digits stay as they are.
QString toHalfWidthKatakana(const QString& text);
// Every full-width form that has a half-width one (letters, digits, signs, katakana, space).
QString toHalfWidth(const QString& text);
// Every half-width form that has a full-width one.
QString toFullWidth(const QString& text);

}  // namespace rivo::text
