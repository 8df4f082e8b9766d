#pragma once

#include <QList>

#include "calendar/calendarworktable.h"

namespace rivo::core {
class Context;
}

namespace rivo::calendarslip {

struct CalendarSlip;

// The masters a calendar registration brings up to date. Each stops at the first statement
// that fails and returns false, so the registration rolls back.

// The customer block under (cmb顧客名, cmbグループ名) when AutoEntryCustomer is on; the print
// name only when typed, the standard quantity (num指定数量) only where none is stored; boxes left
// as they were filled (customerAsFilled) keep the stored values.
[[nodiscard]] bool AutoEntry顧客マスタ(core::Context& ctx, const CalendarSlip& slip);

// Every row's product by its trimmed name when AutoEntryProduct is on: 単位, 商品区分 and 単価
// where the row gives them, in row order (a later row of the same product wins). Rows with
// neither a price nor a quantity total, and rows without a name, are passed over.
[[nodiscard]] bool AutoEntry商品(core::Context& ctx, const QList<calendar::CalendarRow>& rows);

}  // namespace rivo::calendarslip
