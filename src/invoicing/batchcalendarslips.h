#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

#include "invoicing/batchprogress.h"
#include "invoicing/invoicelisttable.h"

namespace rivo::core {
class Context;
}

namespace rivo::invoicing {

// The calendar screen as the batch run uses it: opened fresh for one slip, whose load reads the
// batch hand-over values and prints before the opening returns, then closed.
class CalendarSlipScreen {
public:
    virtual ~CalendarSlipScreen() = default;
    [[nodiscard]] virtual bool isOpen() const = 0;
    virtual void openAndClose() = 0;
};

// The calendar slips ("C") booked for the billing target (group matched exactly) in the
// period, by number.
QList<QString> CalendarSlipNumbers(core::Context& ctx, const BillTarget& target, const QDate& start,
                                   const QDate& end);

enum class [[nodiscard]] CalendarRunResult{Done, CalendarOpen, Cancelled, Failed};

// Every calendar slip of the ticked targets in the period, in list order and by number, each
// through a fresh calendar screen; the printer dialog before the first printed slip only. A
// calendar screen already open would lose what the operator typed: the run asks to close it
// first and prints nothing. A cancelled dialog or a failed print ends the run. The hand-over
// values rest at "", false, true afterwards.
CalendarRunResult Prn一括請求書710(core::Context& ctx, const std::optional<QDate>& start,
                                   const std::optional<QDate>& end,
                                   const QList<BillTarget>& targets, CalendarSlipScreen& screen,
                                   const BatchProgress& progress = {});

}  // namespace rivo::invoicing
