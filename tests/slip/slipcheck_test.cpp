/*
 * Runs slip::EntryCheck on slips that have at most one gap and checks the field it names, the
 * message it shows and that it leaves no ledger rows. The table pairs each slip with its expected
 * field and text; the loop builds the slip with makeSlip, runs the check, then reads the recorded
 * messages and counts rows in the two ledger tables. A new TestContext per case keeps the messages
 * and rows of one case out of the counts of the next.
 */
#include "slip/slipcheck.h"

#include <gtest/gtest.h>

#include "ledgerfixture.h"
#include "slip/slipregistration.h"
#include "support/testcontext.h"

using namespace rivo;
using namespace rivo::test;
using slip::MissingField;

// The check's blank is the posting's blank: a first line that the posting would skip (blank
// or full-width blank only) is refused before anything is written.
TEST(EntryCheck, names_the_first_gap_and_refuses_a_first_line_the_posting_skips) {
    // text is nullptr only in the passing case, whose branch never reads it.
    struct Case {
        const char16_t* number;
        bool dated;
        const char16_t* customer;
        const char16_t* firstLine;  // nullptr: Null
        MissingField missing;
        const char16_t* text;
    };
    const char16_t* kGap = u"入力必須項目が空白です。";
    const char16_t* kNoLines = u"登録商品データがありません。";
    const Case cases[] = {
        {u"", true, u"山田商店", u"A", MissingField::SlipNumber, kGap},
        {u"  ", true, u"山田商店", u"A", MissingField::SlipNumber, kGap},
        {u"1", false, u"山田商店", u"A", MissingField::Date, kGap},
        {u"1", true, u"", u"A", MissingField::Customer, kGap},
        {u"1", true, u"山田商店", nullptr, MissingField::FirstLine, kNoLines},
        {u"1", true, u"山田商店", u"", MissingField::FirstLine, kNoLines},
        {u"1", true, u"山田商店", u"   ", MissingField::FirstLine, kNoLines},
        {u"1", true, u"山田商店", u"　", MissingField::FirstLine, kNoLines},
        {u"1", true, u"山田商店", u" 　\t　", MissingField::FirstLine, kNoLines},
        {u"1", true, u"山田商店", u"　A", MissingField::None, nullptr},
    };
    for (const Case& c : cases) {
        TestContext t;
        auto s = makeSlip(QString::fromUtf16(c.number), c.dated ? QDate(2024, 5, 10) : QDate(),
                          QStringLiteral("09:00"), QString::fromUtf16(c.customer),
                          {{u"A", 100}, {u"B", 200}});
        // Set after makeSlip so that the name can be a null QString as well as an empty one. Line
        // B keeps its product, so a filled second line must not make up for an empty first.
        s.lines[0].商品名 = c.firstLine ? QString::fromUtf16(c.firstLine) : QString();
        const QString label = QString::fromUtf16(c.firstLine ? c.firstLine : u"<null>");
        SCOPED_TRACE(QStringLiteral("[%1] [%2] [%3]%4")
                         .arg(QString::fromUtf16(c.number), QString::fromUtf16(c.customer), label,
                              c.dated ? "" : " no date")
                         .toStdString());
        // As the register panel runs them: the check first, the registration only after it.
        const MissingField missing = slip::EntryCheck(t.ctx(), s);
        EXPECT_EQ(missing, c.missing);
        if (missing == MissingField::None) {
            EXPECT_TRUE(t.messages().shown.isEmpty());
            continue;
        }
        // Ends the test when no message was shown, since the next line reads index 0.
        ASSERT_EQ(t.messages().shown.size(), 1);
        EXPECT_EQ(t.messages().shown[0].text, QString::fromUtf16(c.text));
        EXPECT_EQ(countRows(t.ctx(), QStringLiteral("顧客元帳")), 0);
        EXPECT_EQ(countRows(t.ctx(), QStringLiteral("顧客元帳ヘッダ")), 0);
    }
}
