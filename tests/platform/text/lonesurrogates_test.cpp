/*
 * Checks that replaceLoneSurrogates swaps each unpaired surrogate half for U+FFFD and keeps real
 * pairs, and that the result then works with UTF-8 conversion and the Shift_JIS length and cut
 * functions.
 */
#include "platform/text/lonesurrogates.h"

#include <gtest/gtest.h>

#include "platform/text/sjis.h"

using namespace rivo::text;

namespace {

QString q(const char16_t* s) { return QString::fromUtf16(s); }

}  // namespace

TEST(LoneSurrogates, halves_without_a_partner_become_the_replacement_character) {
    const struct {
        const char16_t* text;
        const char16_t* clean;
    } cases[] = {
        {u"", u""},
        {u"山田商店", u"山田商店"},
        {u"𠀋野家😀", u"𠀋野家😀"},                                    // pairs stay
        {u"\xD842\x0041", u"\xFFFD\x0041"},                          // the next character survives
        {u"A\xDC0B", u"A\xFFFD"},                                    // a low half alone
        {u"\xD842", u"\xFFFD"},                                      // a high half at the end
        {u"\xDC0B\xD842", u"\xFFFD\xFFFD"},                          // reversed halves are no pair
        {u"\xD842\xD842\xDC0B\x0062", u"\xFFFD\xD842\xDC0B\x0062"},  // a half before a pair
        {u"a\xD83D\xDE00\xDE00", u"a😀\xFFFD"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(replaceLoneSurrogates(q(c.text)), q(c.clean)) << q(c.clean).toStdString();
}

TEST(LoneSurrogates, cleaned_text_converts_and_cuts_whole_characters) {
    // The last letter is written \x0042 because a plain B would be read as another hex digit of
    // \xDC0B.
    const QString clean = replaceLoneSurrogates(q(u"\xD842ア𠀋\xDC0B\x0042"));
    // A lone half would not survive this round trip through UTF-8.
    EXPECT_EQ(QString::fromUtf8(clean.toUtf8()), clean);
    // U+FFFD is counted as two bytes, so the total is 9.
    EXPECT_EQ(sjisLength(clean), 2 + 2 + 2 + 2 + 1);
    // U+FFFD and ア take 4 bytes, and 𠀋 needs two more, so a limit of 5 stops before it and 6
    // includes it.
    EXPECT_EQ(sjisLeft(clean, 5), q(u"\xFFFDア"));
    EXPECT_EQ(sjisLeft(clean, 6), q(u"\xFFFDア𠀋"));
}
