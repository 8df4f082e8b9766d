/*
 * Checks which slip screen RouteListRow picks for a row of the sales list and what it leaves in
 * the handover fields for that screen. The slip headers go in first, because a stored header
 * outranks the origin in the row's own cells. All cases share one context, so the handover fields
 * are reset before each call.
 */
#include "ledgerlist/rowrouting.h"

#include "salesledgerfixture.h"

namespace rivo::test {
namespace {

using namespace ledgerlist;

QString s(const char16_t* text) { return QString::fromUtf16(text); }

TEST_F(SalesLedgerTest, a_row_opens_the_screen_of_its_slip) {
    insertHeader(t.ctx(), 30, s(u"C"));
    insertHeader(t.ctx(), 31, s(u"U"));
    struct Case {
        ListRowCells row;
        SlipScreen screen;
        QString slipNo;
        QDate payDate;
    } cases[] = {
        {{s(u"売上伝票"), "30", "U", ""}, SlipScreen::CalendarSlip, "30", {}},  // header decides
        {{s(u"売上伝票"), "31", "U", ""}, SlipScreen::SalesSlip, "31", {}},
        {{s(u"売上伝票"), "32", "C", ""}, SlipScreen::CalendarSlip, "32", {}},  // no header
        {{s(u"入金伝票"), "", "", "2024/05/03"}, SlipScreen::PaymentSlip, "", {2024, 5, 3}},
        {{s(u"入金伝票"), "", "", "R06/05/04"}, SlipScreen::PaymentSlip, "", {2024, 5, 4}},
        {{s(u"入金伝票"), "", "", ""}, SlipScreen::None, "keep", {2000, 1, 1}},
        {{"", "", "", ""}, SlipScreen::None, "keep", {2000, 1, 1}},  // heading row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.row.伝票名.toStdString() << " " << c.row.伝票番号.toStdString() << " "
                     << c.row.入力伝票.toStdString() << " " << c.row.日付.toStdString());
        // Marker values show whether the call wrote a field: a row that opens nothing must leave
        // both in place, and a payment row must empty the slip number.
        t->handover.HandoverSlipNo = QStringLiteral("keep");
        t->handover.HandoverPayDate = QDate(2000, 1, 1);
        EXPECT_EQ(RouteListRow(t.ctx(), c.row), c.screen);
        EXPECT_EQ(t->handover.HandoverSlipNo, c.slipNo);
        // Sales slips hand over a number and no date, so the marker date must survive.
        if (c.screen == SlipScreen::SalesSlip || c.screen == SlipScreen::CalendarSlip)
            EXPECT_EQ(t->handover.HandoverPayDate, QDate(2000, 1, 1));
        else
            EXPECT_EQ(t->handover.HandoverPayDate, c.payDate);
    }
    EXPECT_EQ(SlipScreenName(SlipScreen::CalendarSlip), s(u"CalInput"));
    EXPECT_EQ(SlipScreenName(SlipScreen::PaymentSlip), s(u"Nden"));
}

}  // namespace
}  // namespace rivo::test
