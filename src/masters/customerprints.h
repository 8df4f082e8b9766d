#pragma once

#include <QString>

namespace rivo::core {
class Context;
}

namespace rivo::masters {

// The work tables the customer prints read, filled from the ticked rows of the customer
// list in the list's order. Each refill is one step: a failure leaves the table as it was.

// "w顧客一覧印刷": the ticked list rows as the list shows them.
[[nodiscard]] bool FillCustomerListPrint(core::Context& ctx);
// "w顧客マスタ": every master field of the ticked customers (a list row without group is
// the customer of the empty group), of `customerClass` only when one is set.
[[nodiscard]] bool FillCustomerDetailPrint(core::Context& ctx, const QString& customerClass);
// "wタックシール印刷": `startPos` blank labels, then one label per ticked customer.
[[nodiscard]] bool FillLabelPrint(core::Context& ctx, int startPos);

// The name line of a label: the name, a full-width space and the honorific without its
// surrounding blanks.
QString LabelNameLine(const QString& name, const QString& honorific);

}  // namespace rivo::masters
