#pragma once

#include <QString>

namespace rivo::core {
class Context;
}

namespace rivo::ledgerlist {

// The list row a slip is opened from (F8, double-click): the cells the screen reads.
struct ListRowCells {
    QString 伝票名;
    QString 伝票番号;
    QString 入力伝票;
    QString 日付;
};

enum class SlipScreen { None, SalesSlip, CalendarSlip, PaymentSlip };

// Sets the hand-over for the screen that shows the row's slip and names that screen: a sales
// row opens the calendar for a calendar slip ("C" in its stored header, else in the row) and
// the sales slip otherwise; a payment row with a date opens the payment slip of that date
// with no slip number. A heading row, or a payment row without a date, opens nothing and
// changes nothing.
SlipScreen RouteListRow(core::Context& ctx, const ListRowCells& row);

// The screen name of each target ("Uden", "CalInput", "Nden"); empty for None.
QString SlipScreenName(SlipScreen screen);

}  // namespace rivo::ledgerlist
