#pragma once

#include <QDateTime>
#include <QList>
#include <optional>

#include "calendar/calendarworktable.h"
#include "calendarslip/calendarslip.h"

namespace rivo::core {
class Context;
}

namespace rivo::calendarslip {

// Writes one calendar slip's own rows inside the registration's transaction: a sales row per
// named product and posted day, the per-day tax rows, the slip payment row and the header.
// Each stops at the first statement that fails and returns false.
class CalendarSlipWriter {
public:
    // `time` is the slip time every sales and tax row carries.
    CalendarSlipWriter(core::Context& ctx, const CalendarSlip& slip, qint64 number,
                       const QTime& time);

    // The rows as posted: unnamed rows left out, and the day fields of a column that is not a
    // shown day of the period emptied, so tax, totals and rows all see the same days.
    static QList<calendar::CalendarRow> postedRows(const CalendarSlip& slip,
                                                   const QList<calendar::CalendarRow>& rows);

    // Whether registering would write any ledger row: a quantity on a posted day (0 included)
    // or a payment.
    [[nodiscard]] static bool writesAnyRow(const CalendarSlip& slip,
                                           const QList<calendar::CalendarRow>& rows);

    // The name of the first amount registering would form beyond what an amount holds (a day's
    // amount, a row's, a day's taxable sum, a month total, the payment); nullopt when none is.
    static std::optional<QString> totalBeyondLimit(const core::Context& ctx,
                                                   const CalendarSlip& slip,
                                                   const QList<calendar::CalendarRow>& rows);

    [[nodiscard]] bool writeSalesRows(const QList<calendar::CalendarRow>& posted);
    [[nodiscard]] bool writeTaxRows(const QList<calendar::CalendarRow>& posted);
    [[nodiscard]] bool writePaymentRow();
    [[nodiscard]] bool writeHeader();

    // Every moment a row was written at, ascending, for the recompute: the days of one month
    // and the payment may lie in different billing periods.
    const QList<QDateTime>& moments() const { return m_moments; }

private:
    void touched(const QDateTime& at);

    core::Context& m_ctx;
    const CalendarSlip& m_slip;
    qint64 m_number;
    QTime m_time;
    ledger::BillTo m_billTo;
    QList<QDateTime> m_moments;
};

}  // namespace rivo::calendarslip
