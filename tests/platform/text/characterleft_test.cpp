/*
 * Checks that characterLeft counts characters and not UTF-16 units: "a𠀋b" cut to 2 keeps three
 * units. A count of zero or less gives empty text, one past the end gives the whole text, and a
 * lone half counts as one character.
 */
#include "platform/text/characterleft.h"

#include <gtest/gtest.h>

using rivo::text::characterLeft;

TEST(CharacterLeft, counts_a_surrogate_pair_as_one_character_and_never_splits_it) {
    const struct {
        const char16_t* text;
        int count;
        const char16_t* cut;
    } cases[] = {
        {u"", 5, u""},           {u"abc", 0, u""},    {u"abc", -1, u""},
        {u"abc", 2, u"ab"},      {u"abc", 9, u"abc"}, {u"𠀋a", 1, u"𠀋"},
        {u"a𠀋b", 2, u"a𠀋"},    {u"a𠀋b", 1, u"a"},  {u"\xD842\x0061", 1, u"\xD842"},
        {u"商品名", 2, u"商品"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(characterLeft(QString::fromUtf16(c.text), c.count), QString::fromUtf16(c.cut))
            << QString::fromUtf16(c.text).toStdString() << " " << c.count;
}
