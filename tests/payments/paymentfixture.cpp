/*
 * Puts customers, slip lines and ledger rows in place for the payment tests and reads posted
 * payments back. Customers are inserted through DataDb, while slip lines go to the work tables of
 * WorkDb, where posting finds them. addSale builds a LedgerRow and passes it on to addRow, so a
 * sale gets its slip header as well.
 */
#include "paymentfixture.h"

#include <gtest/gtest.h>

#include "payments/paymentlinetable.h"
#include "platform/types/dbdatetime.h"

namespace rivo::test {

void addCustomer(core::Context& ctx, const QString& name, const QString& group,
                 const QString& billName, const QString& billGroup, int closingDay, bool quick,
                 const QString& kana) {
    // A failed ASSERT in this helper returns from the helper alone; the calling test records the
    // failure and runs on.
    ASSERT_TRUE(ctx.DataDb.exec(
        QStringLiteral("INSERT INTO \"顧客マスタ\" (\"名称\", \"グループ名\", \"請求先名\", "
                       "\"請求先グループ名\", \"締日\", \"クイック\", \"ふりがな\") VALUES (?, ?, "
                       "?, ?, ?, ?, ?)"),
        {name, group, billName, billGroup, closingDay, quick ? 1 : 0, kana}));
}

payments::PaymentLine paymentLine(const QString& name, std::optional<qint64> amount,
                                  const QString& kind, bool discount, const QString& billName,
                                  const QString& group) {
    payments::PaymentLine l;
    l.名称 = name;
    l.グループ名 = group;
    if (amount) l.入金額 = yen(*amount);
    l.金種 = kind;
    l.値引き = discount;
    // Only a null billName falls back to the customer's own name; an empty but non-null one is
    // kept as given.
    l.請求先名 = billName.isNull() ? name : billName;
    l.請求先グループ名 = QStringLiteral("");
    return l;
}

void setLines(core::Context& ctx, const QList<payments::PaymentLine>& lines) {
    ASSERT_TRUE(payments::EnsurePaymentWorkTables(ctx.WorkDb));
    ASSERT_TRUE(payments::WritePaymentLines(ctx.WorkDb, lines));
}

void addRow(core::Context& ctx, const LedgerRow& row) {
    insertRow(ctx, row);
    if (row.slip && *row.slip != 0 && *row.slip != 9999999)
        insertHeader(ctx, *row.slip, row.origin.isEmpty() ? QStringLiteral("U") : row.origin);
}

void addSale(core::Context& ctx, const QString& billName, const QDateTime& at, qint64 amount,
             qint64 balance, qint64 slip) {
    addRow(ctx, {.billName = billName,
                 .at = at,
                 .slip = slip,
                 .kind = 1,
                 .amount = yen(amount),
                 .balance = yen(balance),
                 .origin = QStringLiteral("U")});
}

QList<LedgerRow> paymentRows(core::Context& ctx, const QDate& date) {
    QList<LedgerRow> rows;
    for (const LedgerRow& r : ledgerRows(ctx))
        if (r.slip == 9999999 && r.at.date() == date) rows.append(r);
    // The sort must be stable: two targets can both hold line number 0, and they then keep the
    // order ledgerRows gave them.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const LedgerRow& a, const LedgerRow& b) { return a.line < b.line; });
    return rows;
}

}  // namespace rivo::test
