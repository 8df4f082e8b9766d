/*
 * Copies a customer's ledger rows of a period from the data database into the work table of the
 * blank-A4 invoice, and counts the lines there. Each row passes through small helpers that decide
 * what the invoice shows: the sign and source of the amount, whether the slip number appears, and
 * whether zeros are left blank. The transaction covers the work database, where the rows are
 * written; the ledger is only read.
 */
#include "invoicing/targetinvoicelines.h"

#include "core/context.h"
#include "core/ledgerdefs.h"
#include "ledger/carryover.h"
#include "platform/db/query.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"
#include "platform/types/money.h"

namespace rivo::invoicing {

namespace {

using core::LedgerRowKind;

// A missing or unreadable value counts as zero, so the sums and negations below need no check of
// their own.
Money money(const QVariant& v) { return Money::fromVariant(v).value_or(Money()); }
QVariant moneyOf(const QVariant& v) { return money(v).toVariant(); }

// A payment row with 5000 in 入金額 gives -5000. An invoice tax row with 800 in 金額 and 200 in 内税額
// gives 1000. Other kinds keep their 金額, and a NULL there stays NULL instead of becoming 0.
QVariant amountOf(int kind, const QVariant& amount, const QVariant& paid, const QVariant& inner) {
    switch (LedgerRowKind(kind)) {
        case LedgerRowKind::SlipPaymentRow:
        case LedgerRowKind::PaymentRow:
        case LedgerRowKind::PaymentDiscountRow:
            return (-money(paid)).toVariant();
        case LedgerRowKind::InvoiceTaxRow:
            return (money(amount) + money(inner)).toVariant();
        default:
            return amount.isValid() ? moneyOf(amount) : QVariant();
    }
}

// 0 and PaymentSlipNumber mark rows that have no slip of their own, so neither is shown as a
// number.
QVariant slipOf(const QVariant& slip) {
    if (!slip.isValid()) return {};
    const qint64 n = slip.toLongLong();
    return n == 0 || n == core::PaymentSlipNumber ? QVariant() : slip;
}

// The value goes through unchanged; it is read as money only to test for zero.
QVariant shownOf(const QVariant& v, bool showZero) {
    if (!v.isValid()) return {};
    return !showZero && money(v).isZero() ? QVariant() : v;
}

}  // namespace

// The query wraps 税区分 in IFNULL because a NULL there would make the whole NOT condition NULL, and
// a kind-5 row without a tax class would drop out of the invoice.
int FillTargetInvoiceLines(core::Context& ctx, const QString& name, const QString& group,
                           const QDate& start, const QDate& end) {
    db::Transaction step(ctx.WorkDb);
    if (!step.active() || !ctx.WorkDb.exec(QStringLiteral("DELETE FROM \"w請求明細\""))) return -1;
    // An opening balance inside the period is part of the previous billing, not a line of it.
    db::Query rows = ctx.DataDb.query(
        QStringLiteral(
            "SELECT \"日付\", \"伝票番号\", \"商品名\", \"単位\", \"単価\", \"数量\", "
            "\"伝票区分\", \"金額\", \"入金額\", \"内税額\", \"残高\", \"行番号\" "
            "FROM \"顧客元帳\" WHERE \"請求先名\" = ? AND \"請求先グループ名\" = ? AND "
            "\"日付\" BETWEEN ? AND ? AND \"伝票区分\" <> 0 AND NOT (\"伝票区分\" = 5 AND "
            "IFNULL(\"税区分\", '') = '内税') ORDER BY ") +
            core::LedgerOrder,
        {name, group, ledger::PeriodStartBound(start), ledger::PeriodEndBound(end)});
    // Prepared once and run for each row; the values are bound by position, so their order below
    // must follow this column list.
    db::Statement insert(
        ctx.WorkDb,
        QStringLiteral("INSERT INTO \"w請求明細\" (\"日付\", \"伝票番号\", \"商品名\", "
                       "\"単位\", \"単価\", \"数量\", \"金額\", \"残高\", "
                       "\"伝票区分\", \"行番号\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // Both statements are checked before the loop, since a failed query would otherwise look like
    // a period without rows.
    if (!rows.ok() || !insert.ok()) return -1;
    const bool showZero = ctx.settings.ShowZeroQtyPrice;
    int written = 0;
    while (rows.next()) {
        const int kind = rows.value(6).toInt();
        const QVariant balance = rows.value(10);
        if (!insert.exec({rows.value(0), slipOf(rows.value(1)), rows.value(2), rows.value(3),
                          shownOf(rows.value(4), showZero), shownOf(rows.value(5), showZero),
                          amountOf(kind, rows.value(7), rows.value(8), rows.value(9)),
                          balance.isValid() ? moneyOf(balance) : QVariant(), kind, rows.value(11)}))
            return -1;
        ++written;
    }
    // next() also returns false when reading breaks off, so without this check a cut-off list
    // would be committed as a whole invoice.
    if (!rows.ok()) return -1;
    return step.commit() ? written : -1;
}

int GetLine請求書(core::Context& ctx) {
    // COUNT on a column passes over rows where it is NULL, so ledger rows without a product name
    // are not counted.
    const std::optional<QVariant> n =
        ctx.WorkDb.scalar(QStringLiteral("SELECT COUNT(\"商品名\") FROM \"w請求明細\""));
    return n && n->isValid() ? n->toInt() : 0;
}

}  // namespace rivo::invoicing
