/*
 * Plays the calendar screen for tests, with the slip's boxes held in one value and the product
 * rows in the work table of the context's WorkDb. The constructor creates the work tables before
 * it clears them. Of the methods here only putRow brings the totals up to date by itself; after
 * setSlip or setDays the caller has to call recomputeTotals.
 */
#include "scriptedcalendarview.h"

#include <gtest/gtest.h>

#include "calendar/calendarperiod.h"
#include "calendar/calendartotals.h"
#include "calendar/calendarworktable.h"
#include "core/context.h"
#include "core/counters.h"

namespace rivo::test {

using namespace calendar;

ScriptedCalendarView::ScriptedCalendarView(core::Context& ctx) : m_ctx(ctx) {
    EXPECT_TRUE(EnsureCalendarWorkTables(ctx.WorkDb));
    clearCalendar(false);
}

void ScriptedCalendarView::setSlip(const calendarslip::CalendarSlip& slip) {
    // The column dates follow setDays alone: those in the passed slip are dropped and the current
    // ones put back.
    const auto columns = m_slip.columnDates;
    m_slip = slip;
    m_slip.columnDates = columns;
}

void ScriptedCalendarView::clearCalendar(bool propose) {
    // Saved first because the reset below wipes it; without a proposal the slip keeps its number.
    const QString number = m_slip.txt伝票番号;
    m_slip = {};
    m_slip.txt伝票番号 =
        propose ? core::SlipNoCounter(m_ctx, QStringLiteral("売伝番号"), core::CounterOp::Get)
                : number;
    m_slip.cmb税区分 = QStringLiteral("外税");
    m_slip.cmb税処理 = QStringLiteral("伝票");
    m_slip.cmb税端数 = QStringLiteral("切り捨て");
    m_slip.txt日付 = m_ctx.today();
    ASSERT_TRUE(Clearカレンダ明細(m_ctx.WorkDb));
    setDays(CalendarMonthOf(m_ctx.today()));
    numberRed = false;
    readBack.reset();
}

void ScriptedCalendarView::setDays(const core::BillingPeriod& period) {
    const CalendarDays days(period);
    m_slip.txt開始 = period.start;
    m_slip.txt終了 = period.end;
    for (int k = 0; k < CalendarDays::kColumns; ++k) m_slip.columnDates[k] = days.dateText(k);
}

void ScriptedCalendarView::recomputeTotals() {
    const CalendarTotals totals = calendar::Calcカレンダ明細(
        m_ctx, ReadCalendarRows(m_ctx.WorkDb).value(),
        CalendarDays(core::BillingPeriod{m_slip.txt開始, m_slip.txt終了}),
        {m_slip.cmb税区分, m_slip.cmb税処理, m_slip.cmb税端数});
    const auto text = [](const std::optional<Money>& m) {
        // A total that is absent shows as an empty box, not as 0.
        return m ? m->toPlainString() : QString();
    };
    m_slip.txt税抜計 = text(totals.税抜計);
    m_slip.txt税計 = text(totals.税計);
    m_slip.txt合計 = text(totals.合計);
}

void ScriptedCalendarView::putRow(int line, const QString& product, qint64 price,
                                  const QList<std::pair<int, QVariant>>& days, bool exempt) {
    QList<CalendarRow> rows = ReadCalendarRows(m_ctx.WorkDb).value();
    CalendarRow& row = rows[line - 1];
    row[kPos商品名] = product;
    row[kPos単価] = price;
    row[kPos非課税] = exempt ? 1 : 0;
    for (const auto& [k, q] : days) row[kFirstDayPos + k] = q;
    RecalcRow(row);
    ASSERT_TRUE(WriteCalendarRows(m_ctx.WorkDb, rows));
    recomputeTotals();
}

}  // namespace rivo::test
