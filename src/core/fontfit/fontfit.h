#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace rivo::core {

// One row of the width table: a font size and the printed width of one character of each
// of the ten character classes at that size, in millimetres.
struct CharWidthRow {
    std::int16_t size = 0;
    std::array<double, 10> widths{};
};

// Chooses the font size of a product name on the printed forms: the largest size from 12
// down to 5 at which the name's estimated width fits its field. The estimate counts the
// characters by class (their Shift-JIS width and kind) and multiplies by a fixed width table;
// no font is measured, so screen and printer agree.
// The layouts set FitText, FitWidth (mm) and FitMode, call FitFontSize and read FitSize.
class FontFit {
public:
    // 0 one line; 1 one line, never below 8; 2 two lines of FitWidth each.
    QString FitText;
    double FitWidth = 0;
    std::int16_t FitMode = 0;
    std::int16_t FitSize = 12;

    // Working values, rebuilt on every call with a non-zero width.
    double FitTotal = 0;
    std::array<std::int16_t, 10> CharClassCount{};
    std::array<CharWidthRow, 13> CharWidthTable{};

    void FitFontSize();
    void InitCharWidthTable();

    // The character class (1 to 10) of one character; 0 for a single-byte character that
    // counts in no class (the hyphen, the full stop, the slash).
    static int charClass(char32_t c);
};

// The size for one text, field width and mode, for callers that keep no FontFit of their own.
std::int16_t FitFontSize(const QString& text, double widthMm, std::int16_t mode);

}  // namespace rivo::core
