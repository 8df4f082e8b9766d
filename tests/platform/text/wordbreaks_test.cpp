#include "platform/text/wordbreaks.h"

#include <gtest/gtest.h>

using rivo::text::wordBreaks;

namespace {

// The text with "|" at every place a line may break.
QString marked(const QString& text) {
    QString out = text;
    const QList<int> breaks = wordBreaks(text);
    for (auto it = breaks.rbegin(); it != breaks.rend(); ++it) out.insert(*it, u'|');
    return out;
}

// Words of names and addresses stay whole: a katakana word, a place name, a number with its
// counter, a telephone number and a Latin word break nowhere inside.
TEST(WordBreaks, japanese_names_break_between_their_words_only) {
    const struct {
        const char16_t* text;
        const char16_t* breaks;
    } cases[] = {
        {u"北浜中央クリニック", u"北浜|中央|クリニック"},
        {u"レストラン部門", u"レストラン|部門"},
        {u"特別養護老人ホーム", u"特別|養護|老人|ホーム"},
        {u"北浜三丁目5番29号 北浜中央ビル12階", u"北浜|三|丁目|5番|29号 |北浜|中央|ビル|12階"},
        {u"TEL 06-6222-3333", u"TEL |06-6222-3333"},
        {u"Restaurant", u"Restaurant"},
        {u"", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(marked(QString::fromUtf16(c.text)), QString::fromUtf16(c.breaks));
}

}  // namespace
