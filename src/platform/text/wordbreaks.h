#pragma once

#include <QList>
#include <QString>

namespace rivo::text {

// Where a printed line may break without splitting a word: after a blank, or between the
// phrases of Japanese text (「北浜中央」|「クリニック」, never 「北浜中央クリ」|「ニック」). ICU's
// Japanese phrase rules (dictionary words with their particles kept on them) decide; Latin
// words and numbers break only at blanks. The positions are UTF-16 offsets, ascending, each
// strictly inside the text (neither 0 nor its length).
[[nodiscard]] QList<int> wordBreaks(const QString& text);

}  // namespace rivo::text
