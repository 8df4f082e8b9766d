/*
 * Checks the Shift_JIS byte counts that sjisLength, sjisLeft and sjisKind give for Unicode text.
 * Lengths and cuts must agree: a character costs one or two bytes, and sjisLeft keeps only those
 * that fit completely.
 */
#include "platform/text/sjis.h"

#include <gtest/gtest.h>

using namespace rivo::text;

namespace {

QString q(const char16_t* s) { return QString::fromUtf16(s); }

}  // namespace

TEST(Sjis, byte_lengths_follow_the_code_page) {
    struct Case {
        const char16_t* text;
        int bytes;
    };
    // In ｱｲｳﾞ the voiced mark takes a byte of its own, which makes 4. 𠀋 is two UTF-16 units but
    // counts as one two-byte character, so with "a" the total is 3.
    const Case cases[] =
        {
            {u"", 0},      {u"ABC 12", 6}, {u"ｱｲｳﾞ", 4}, {u"あいう", 6},
            {u"漢字A", 5}, {u"ＡＢ", 4},   {u"～ー", 4}, {u"¥100", 4},
            {u"\\100", 4}, {u"☺", 2},  // not in the code page: stored as the two-byte substitute
            {u"𠀋a", 3},               // outside the BMP: one character, two bytes
        };
    for (const Case& c : cases)
        EXPECT_EQ(sjisLength(q(c.text)), c.bytes) << q(c.text).toStdString();
}

TEST(Sjis, cuts_never_split_a_character) {
    struct Case {
        const char16_t* text;
        int bytes;
        const char16_t* cut;
    };
    // "漢字A" cut at 3 keeps only 漢: it uses 2 bytes, and 字 would need a fourth. The spare byte
    // stays unused, so the result may be shorter than the limit.
    const Case cases[] = {
        {u"漢字A", 3, u"漢"}, {u"漢字A", 4, u"漢字"}, {u"A漢字", 2, u"A"},
        {u"ｱあ", 2, u"ｱ"},    {u"abc", 10, u"abc"},   {u"あ", 1, u""},
        {u"𠀋a", 1, u""},     {u"𠀋a", 3, u"𠀋a"},    {u"abc", 0, u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sjisLeft(q(c.text), c.bytes), q(c.cut))
            << q(c.text).toStdString() << " " << c.bytes;
}

TEST(Sjis, kinds_of_characters) {
    EXPECT_EQ(sjisKind(U'A'), SjisKind::SingleByte);
    EXPECT_EQ(sjisKind(U' '), SjisKind::SingleByte);
    // The yen sign counts as one byte, like the backslash in the length table.
    EXPECT_EQ(sjisKind(U'\u00A5'), SjisKind::SingleByte);
    EXPECT_EQ(sjisKind(U'ｱ'), SjisKind::HalfWidthKatakana);
    EXPECT_EQ(sjisKind(U'ﾟ'), SjisKind::HalfWidthKatakana);
    EXPECT_EQ(sjisKind(U'あ'), SjisKind::DoubleByte);
    EXPECT_EQ(sjisKind(U'　'), SjisKind::DoubleByte);
    EXPECT_EQ(sjisKind(U'𠀋'), SjisKind::DoubleByte);
}
