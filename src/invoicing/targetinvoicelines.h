#pragma once

#include <QDate>
#include <QString>

namespace rivo::core {
class Context;
}

namespace rivo::invoicing {

// Refills w請求明細 in one step with the billing target's ledger rows of the period (the group
// matched exactly), in ledger order, leaving out kind-5 rows of inner tax: payments as minus
// their 入金額, the invoice-period tax row as its outer and inner part together, no slip number
// on payments and opening balances, and no zero quantity or price unless the settings show
// them. The number of rows written; -1 when a statement failed, the table then empty of them.
int FillTargetInvoiceLines(core::Context& ctx, const QString& name, const QString& group,
                           const QDate& start, const QDate& end);

// The rows of w請求明細 with a product name: the lines the blank-A4 invoice pages; 0 when the
// table cannot be read.
int GetLine請求書(core::Context& ctx);

}  // namespace rivo::invoicing
