#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

#include "payments/paymentline.h"
#include "support/ledgerrows.h"

namespace rivo::test {

// A customer master row: its name and group, billed to (billName, billGroup).
void addCustomer(core::Context& ctx, const QString& name, const QString& group,
                 const QString& billName, const QString& billGroup, int closingDay = 0,
                 bool quick = false, const QString& kana = QString());

// A line of the slip as the screen leaves it: a customer looked up (billing target set),
// an amount, a kind and the discount mark.
payments::PaymentLine paymentLine(const QString& name, std::optional<qint64> amount,
                                  const QString& kind = QString(), bool discount = false,
                                  const QString& billName = QString(),
                                  const QString& group = QStringLiteral(""));
void setLines(core::Context& ctx, const QList<payments::PaymentLine>& lines);

// A ledger row with the header its slip belongs to (none for payment slips and opening
// balances), so every scenario can end with the whole ledger check.
void addRow(core::Context& ctx, const LedgerRow& row);

// A sale of `amount` to `billName` at `at` (slip `slip`), its balance stored right.
void addSale(core::Context& ctx, const QString& billName, const QDateTime& at, qint64 amount,
             qint64 balance, qint64 slip = 100);

// The date's payment rows (slip 9999999) in line-number order.
QList<LedgerRow> paymentRows(core::Context& ctx, const QDate& date);

}  // namespace rivo::test
