#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace rivo::core {
class Context;
}

namespace rivo::invoicing {

// The closing day as the invoice list reads its box, the one reading for the check, the month
// step, the list's filter and the hand-over: a number whose whole part lies in 0..31 ("5.5" is
// day 5); nullopt for an empty box or any other text.
std::optional<int> ClosingDayOf(const QString& text);

// The period and closing-day boxes of the invoice list; an empty date box is nullopt.
struct InvoiceListPeriod {
    std::optional<QDate> start;
    std::optional<QDate> end;
    QString closingDay;
};

// Which box the check leaves the focus in when it refuses.
enum class InvoiceListBox { None, ClosingDay, Start, End };

// Checks the closing day ("範囲外", the box emptied) and completes the period: without a closing
// day empty boxes take the current month; with one, a period that is already a whole billing
// period stays, otherwise the billing period before the one that holds the start (or today when
// both boxes are empty) is taken. Insists on both dates ("必須入力なし"). The box to focus when
// it refuses; None when the list may be built.
InvoiceListBox Chk請求条件(core::Context& ctx, InvoiceListPeriod& period);

// The month buttons' step of a shown period, as the sales list steps (`direction` -1 or +1);
// nothing changes while either box is empty. True when the period moved.
[[nodiscard]] bool StepInvoiceListPeriod(InvoiceListPeriod& period, int direction);

}  // namespace rivo::invoicing
