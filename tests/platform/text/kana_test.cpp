/*
 * Checks that each kana or width conversion changes its own characters and leaves the rest, such
 * as ＡＢ under toHalfWidthKatakana. Lengths may change, because half-width ｶﾞ is two characters and
 * full-width ガ is one.
 */
#include "platform/text/kana.h"

#include <gtest/gtest.h>

#include <functional>

using namespace rivo::text;

TEST(Kana, conversions_touch_only_their_own_characters) {
    struct Case {
        std::function<QString(const QString&)> convert;
        const char16_t* in;
        const char16_t* out;
    };
    const Case cases[] = {
        {hiraganaToKatakana, u"ふりがな ABC", u"フリガナ ABC"},
        {katakanaToHiragana, u"カタカナｶﾞｯｺｳ 1", u"かたかながっこう 1"},
        {toFullWidthKatakana, u"ｶﾞｯｺｳ がっこう", u"ガッコウ ガッコウ"},
        {toHalfWidthKatakana, u"がっこう ガッコウー ＡＢ", u"ｶﾞｯｺｳ ｶﾞｯｺｳｰ ＡＢ"},
        {toHalfWidth, u"ＡＢＣ１２３　アイ", u"ABC123 ｱｲ"},
        {toFullWidth, u"ABC123 ｶﾞ", u"ＡＢＣ１２３　ガ"},
    };
    for (const Case& c : cases) {
        const QString in = QString::fromUtf16(c.in);
        SCOPED_TRACE(in.toStdString());
        EXPECT_EQ(c.convert(in), QString::fromUtf16(c.out));
    }
}
