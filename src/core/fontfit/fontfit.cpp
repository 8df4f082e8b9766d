/*
 * Estimates how wide a text prints at each size and picks the first size that fits. FitFontSize
 * counts the characters by the class charClass gives them, then walks the width table from large
 * to small, summing count times width for each row. The inputs and the result are fields of
 * FontFit; the free function wraps one such object for a single text.
 */
#include "core/fontfit/fontfit.h"

#include "platform/text/sjis.h"

namespace rivo::core {

namespace {

// Rows must stay in falling size, since the first that fits is taken as the largest. Column k
// holds the width of class k + 1.
constexpr std::array<CharWidthRow, 10> kWidths = {{
    {14, {4.9, 3.6, 2.5, 4.3, 4.45, 3.0, 2.95, 3.05, 2.1, 2.45}},
    {13, {4.55, 3.35, 2.35, 4.0, 4.15, 2.8, 2.75, 2.85, 1.95, 2.25}},
    {12, {4.2, 3.1, 2.15, 3.7, 3.85, 2.6, 2.55, 2.65, 1.85, 2.1}},
    {11, {3.85, 2.85, 2.0, 3.4, 3.5, 2.4, 2.3, 2.4, 1.65, 1.9}},
    {10, {3.5, 2.55, 1.8, 3.1, 3.15, 2.2, 2.1, 2.2, 1.5, 1.75}},
    // Small full-width letters at 9 pt: 1.6, in line with the sizes either side (the old
    // table's 1.9 was wider than at 10 pt).
    {9, {3.15, 2.3, 1.6, 2.8, 2.85, 2.0, 1.9, 2.0, 1.35, 1.55}},
    {8, {2.8, 2.05, 1.45, 2.5, 2.55, 1.75, 1.7, 1.8, 1.25, 1.4}},
    {7, {2.45, 1.8, 1.25, 2.2, 2.25, 1.55, 1.5, 1.55, 1.05, 1.2}},
    {6, {2.1, 1.55, 1.1, 1.85, 1.85, 1.35, 1.3, 1.35, 0.9, 1.05}},
    {5, {1.75, 1.3, 0.9, 1.55, 1.6, 1.1, 1.05, 1.1, 0.75, 0.85}},
}};

// Rows 14 and 13 are in the table but are passed over because of this limit.
constexpr std::int16_t kLargestTried = 12;
constexpr std::int16_t kNoWidthSize = 12;

bool inList(char32_t c, std::u32string_view list) { return list.find(c) != list.npos; }

bool isHiragana(char32_t c) { return (c >= U'ぁ' && c <= U'ゖ') || c == U'ゝ' || c == U'ゞ'; }

bool isFullWidthKatakana(char32_t c) {
    return (c >= U'ァ' && c <= U'ヺ') || c == U'ー' || c == U'ヽ' || c == U'ヾ';
}

// The smallest size a mode prints at; what a text that fits at no size gets.
std::int16_t smallestSize(std::int16_t mode) { return mode == 1 ? 8 : 5; }

}  // namespace

// The order of the tests matters: the blank is in two of the lists, and the digits' list, asked
// first, makes it class 10. Class 1 takes the double-byte characters no other test claims, such as
// kanji.
int FontFit::charClass(char32_t c) {
    switch (text::sjisKind(c)) {
        case text::SjisKind::HalfWidthKatakana:
            return 7;
        case text::SjisKind::SingleByte:
            if (inList(c, U"0123456789 ")) return 10;
            if (inList(c, U"ABCDEFGHIJKLMNOPQRSTUVWXYZ#$%&'()=~! ")) return 8;
            if (inList(c, U"abcdefghijklmnopqrstuvwxyz")) return 9;
            return 0;
        case text::SjisKind::DoubleByte:
            break;
    }
    if (isHiragana(c) || c == U'　') return 5;
    if (isFullWidthKatakana(c)) return 4;
    if ((c >= U'Ａ' && c <= U'Ｚ') || inList(c, U"！＃＄％＆’（）＝")) return 2;
    if (c >= U'ａ' && c <= U'ｚ') return 3;
    if (c >= U'０' && c <= U'９') return 6;
    return 1;
}

void FontFit::InitCharWidthTable() {
    CharWidthTable = {};
    for (std::size_t i = 0; i < kWidths.size(); ++i) CharWidthTable[i] = kWidths[i];
}

// A zero width leaves size 12 and the working values as they were; a mode outside 0 to 2 also
// gives 12, but after the counting.
void FontFit::FitFontSize() {
    FitSize = kNoWidthSize;
    if (FitWidth == 0) return;
    InitCharWidthTable();
    CharClassCount = {};
    for (char32_t c : FitText.toStdU32String()) {
        const int cls = charClass(c);
        if (cls > 0) ++CharClassCount[cls - 1];
    }
    if (FitMode < 0 || FitMode > 2) return;

    // Two lines are taken as one of double length, with no allowance for where the text breaks.
    const double available = FitMode == 2 ? 2 * FitWidth : FitWidth;
    for (const CharWidthRow& row : CharWidthTable) {
        if (row.size == 0 || row.size > kLargestTried) continue;
        FitTotal = 0;
        for (std::size_t k = 0; k < row.widths.size(); ++k)
            FitTotal += CharClassCount[k] * row.widths[k];
        // The text must be narrower than the field; an equal width does not fit. Ten kanji in 40
        // mm need 42 at size 12 and 38.5 at 11, so 11 is chosen. In 25 mm they first fit at 7
        // (24.5), which mode 1 raises to 8.
        if (available > FitTotal) {
            FitSize = std::max(row.size, smallestSize(FitMode));
            return;
        }
    }
    // Too long for every size: the smallest size still prints the most of it.
    FitSize = smallestSize(FitMode);
}

std::int16_t FitFontSize(const QString& text, double widthMm, std::int16_t mode) {
    FontFit fit;
    fit.FitText = text;
    fit.FitWidth = widthMm;
    fit.FitMode = mode;
    fit.FitFontSize();
    return fit.FitSize;
}

}  // namespace rivo::core
