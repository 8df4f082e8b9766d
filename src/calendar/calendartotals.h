#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>
#include <vector>

#include "calendar/calendarworktable.h"
#include "platform/types/money.h"

namespace rivo::core {
class Context;
}

namespace rivo::calendar {

class CalendarDays;

// The tax settings of the slip as its three tax boxes show them.
struct CalendarTaxChoice {
    QString 税区分;  // "外税", "内税", anything else no tax
    QString 税処理;  // "伝票" computes the tax here, anything else per invoice
    QString 税端数;
};

// The consumption tax of one delivered day, as the posting writes it.
struct DayTax {
    QDate date;
    Money taxable;
    Money tax;
};

// The per-day tax rows of a calendar month: for each shown day with a taxable sum, the tax at
// that day's rate, rounded by the slip's rounding. Only named rows whose 非課税 is stored as
// no are taxable. Empty unless the timing is "伝票" and the mode "外税" or "内税".
std::vector<DayTax> CalendarDayTaxes(const core::Context& ctx, const QList<CalendarRow>& rows,
                                     const CalendarDays& days, const CalendarTaxChoice& tax);

// The four total boxes under the grid; an empty value is an empty box.
struct CalendarTotals {
    std::optional<Money> 数量計;  // exact: quantities may hold decimals
    std::optional<Money> 税抜計;
    std::optional<Money> 税計;
    std::optional<Money> 合計;
};

// The month totals of the named rows. The tax is the sum of the per-day taxes, so the screen,
// the slip header and the ledger agree; a row with no 非課税 value counts as exempt.
CalendarTotals Calcカレンダ明細(const core::Context& ctx, const QList<CalendarRow>& rows,
                                const CalendarDays& days, const CalendarTaxChoice& tax);

// The name of the first amount of the named rows beyond what an amount may hold: a day's
// amount, a row's 金額, a day's taxable sum or one of the month totals; nullopt when the slip
// may be registered. Past the limit a tax would round to 0 and the header and lines differ.
std::optional<QString> CalendarTotalBeyondLimit(const core::Context& ctx,
                                                const QList<CalendarRow>& rows,
                                                const CalendarDays& days,
                                                const CalendarTaxChoice& tax);

}  // namespace rivo::calendar
