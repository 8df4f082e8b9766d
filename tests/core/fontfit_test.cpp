/*
 * Checks the estimate that picks a font size for a printed field. Characters are sorted into width
 * classes, each class has a width per point size, and the summed widths are compared with the
 * field's width. The tests cover the chosen size, the classes with their counts and total, and the
 * width table itself.
 */
#include "core/fontfit/fontfit.h"

#include <gtest/gtest.h>

#include <cmath>

using rivo::core::FitFontSize;
using rivo::core::FontFit;

namespace {

QString kanji(int n) { return QString(n, QChar(u'漢')); }

}  // namespace

TEST(FontFit, largest_size_whose_estimate_fits_the_field) {
    struct Case {
        QString text;
        double width;
        std::int16_t mode;
        std::int16_t size;
    };
    // A kanji is 0.35 mm wide per point, so 21 of them take 88.2 mm at 12 pt and 80.85 mm at 11
    // pt, which makes 11 the answer for 85 mm. The estimate must be strictly below the width. Mode
    // 2 compares against twice the width.
    const Case cases[] = {
        {kanji(20), 85, 0, 12},  // 84.0 mm
        {kanji(21), 85, 0, 11},  // 80.85 mm
        {kanji(24), 68, 0, 8},   // 67.2 mm
        {kanji(10), 35, 0, 9},   // exactly 35.0 at 10 pt: equality is no fit
        {kanji(30), 68, 0, 6},
        {kanji(30), 68, 1, 8},  // mode 1 never goes below 8
        {kanji(30), 34, 2, 6},  // two lines: 68 mm against 63 mm at 6 pt
        {kanji(48), 85, 0, 5},
        {kanji(49), 85, 0, 5},  // fits nowhere: the smallest size of its mode
        {kanji(49), 85, 1, 8},
        {kanji(100), 85, 2, 5},
        {kanji(5), 0, 0, 12},  // no width: nothing is computed
        {QString(), 10, 0, 12},
        {kanji(1), 85, 3, 12},  // an unknown mode never fits
        // Half-width katakana: 76.5 mm at 12 pt, 69 at 11, 63 at 10.
        {QStringLiteral("ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎ"), 68, 0, 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitFontSize(c.text, c.width, c.mode), c.size)
            << c.text.size() << " chars in " << c.width << " mm, mode " << c.mode;
}

TEST(FontFit, characters_count_in_their_classes) {
    struct Case {
        char32_t c;
        int cls;
    };
    const Case cases[] = {
        {U'漢', 1}, {U'・', 1}, {U'Ｑ', 2}, {U'（', 2}, {U'ｑ', 3}, {U'ヴ', 4},
        {U'ー', 4}, {U'ッ', 4}, {U'が', 5}, {U'ら', 5}, {U'ゃ', 5}, {U'　', 5},
        {U'５', 6}, {U'ｱ', 7},  {U'ﾟ', 7},  {U'A', 8},  {U'#', 8},  {U'a', 9},
        {U'7', 10}, {U' ', 10}, {U'-', 0},  {U'.', 0},  {U'/', 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FontFit::charClass(c.c), c.cls) << QString::fromUcs4(&c.c, 1).toStdString();

    FontFit fit;
    fit.FitText = QStringLiteral("A-1.5 　");
    fit.FitWidth = 50;
    fit.FitFontSize();
    // Class k is counted at index k - 1. The hyphen and the full stop are class 0, which has no
    // slot, so they add nothing to the total either. The two digits and the plain space make the 3
    // in the last slot.
    EXPECT_EQ(fit.CharClassCount, (std::array<std::int16_t, 10>{0, 0, 0, 0, 1, 0, 0, 1, 0, 3}));
    EXPECT_DOUBLE_EQ(fit.FitTotal, 3.85 + 2.65 + 3 * 2.1);
    EXPECT_EQ(fit.FitSize, 12);
}

TEST(FontFit, width_table_is_the_em_for_kanji_and_narrower_for_the_rest) {
    FontFit fit;
    fit.InitCharWidthTable();
    for (int i = 0; i < 10; ++i) {
        const auto& row = fit.CharWidthTable[i];
        EXPECT_EQ(row.size, 14 - i);
        EXPECT_NEAR(row.widths[0], 0.35 * row.size, 1e-9);
        for (int k = 1; k < 10; ++k) {
            EXPECT_LT(row.widths[k], row.widths[0]) << row.size << " pt class " << k + 1;
            if (i > 0) {
                // A smaller size may never estimate wider than the one above it, in any class.
                EXPECT_LE(row.widths[k], fit.CharWidthTable[i - 1].widths[k]);
            }
        }
    }
    // Ten rows are filled, from 14 pt down to 5 pt; the row after them has size 0.
    EXPECT_EQ(fit.CharWidthTable[10].size, 0);
}
