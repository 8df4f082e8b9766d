/*
 * Checks the captions of the fifty kana buttons and the table that turns a caption into its
 * katakana and half-width forms. Both are run for the product and the customer dialog, which
 * differ only in the caption of the last button.
 */
#include "lookup/kana/kanaindex.h"

#include <gtest/gtest.h>

using namespace rivo::lookup;

TEST(KanaIndex, captions_run_through_the_syllabary_with_the_dialogs_last_buttons) {
    for (auto kind : {KanaIndexKind::Product, KanaIndexKind::Customer}) {
        SCOPED_TRACE(int(kind));
        const QStringList c = kanaCaptions(kind);
        ASSERT_EQ(c.size(), 50);
        EXPECT_EQ(c[0], "あ");
        EXPECT_EQ(c[5], "か");
        EXPECT_EQ(c[36], "ゐ");
        EXPECT_EQ(c[47], "ん");
        EXPECT_EQ(c[48], "　");
    }
    EXPECT_EQ(kanaCaptions(KanaIndexKind::Product)[49], "");
    EXPECT_EQ(kanaCaptions(KanaIndexKind::Customer)[49], "　");
}

// A caption without an entry, such as ゐ or one already in katakana, gives a half-width space for
// both forms. ゑ becomes ヱ but ｴ in half width, since that set has no ヱ of its own.
TEST(KanaIndex, GetKanaStr_maps_captions_through_its_tables_alike_in_both_libraries) {
    struct Case {
        const char* caption;
        const char* katakana;
        const char* halfWidth;
    };
    const Case cases[] = {
        {"か", "カ", "ｶ"}, {"ん", "ン", "ﾝ"}, {"を", "ヲ", "ｦ"}, {"い", "イ", "ｲ"},
        {"ゑ", "ヱ", "ｴ"}, {"よ", "ヨ", "ﾖ"}, {"ゐ", " ", " "},  {"　", " ", " "},
        {"", "ア", "ｱ"},   {"カ", " ", " "},
    };
    for (auto kind : {KanaIndexKind::Product, KanaIndexKind::Customer})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << int(kind) << " " << c.caption);
            const KanaForms f = GetKanaStr(QString::fromUtf8(c.caption), kind);
            EXPECT_EQ(f.katakana, QString::fromUtf8(c.katakana));
            EXPECT_EQ(f.halfWidth, QString::fromUtf8(c.halfWidth));
        }
}
