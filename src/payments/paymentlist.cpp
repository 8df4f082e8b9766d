#include "payments/paymentlist.h"

#include "core/billingperiod.h"
#include "core/context.h"
#include "core/datetext.h"
#include "core/ledgerdefs.h"
#include "core/messages/showmsg.h"
#include "platform/db/database.h"
#include "platform/db/rowreader.h"
#include "platform/db/transaction.h"
#include "platform/types/dbdatetime.h"

namespace rivo::payments {

namespace {

const QString kDataSchema = QStringLiteral("paydata");

// Ties follow the rest of the index ix_ledger_payments and then the ledger row, so the list
// reads the same every time and the index alone gives the order: no sort.
const QString kDateOrder = QStringLiteral(
    "\"日付\", \"行番号\", \"伝票番号\", \"伝票区分\", \"請求先名\", "
    "\"請求先グループ名\", \"商品名\", \"入金額\", \"ledgerRow\"");
// A billing target without a reading of its own master row sorts after the others, by name;
// one target's rows stay together.
const QString kCustomerOrder = QStringLiteral(
    "\"kana\" NULLS LAST, \"請求先名\", \"請求先グループ名\", \"日付\", \"行番号\", "
    "\"伝票番号\", \"伝票区分\", \"ledgerRow\"");
// Any other order text keeps the rows as the ledger holds them.
const QString kStoredOrder = QStringLiteral("\"ledgerRow\"");

QString orderFor(const QString& order) {
    if (order == QStringLiteral("日付順")) return kDateOrder;
    if (order == QStringLiteral("顧客順")) return kCustomerOrder;
    return kStoredOrder;
}

// One statement from the ledger into the work table, in list order: one row past the cap
// tells that more matched. The
// rows are picked and cut to the cap through the index ix_ledger_payments alone (the kinds stand
// as it names them); the balance, which the walks rewrite and the index leaves out, is read for
// the listed rows only.
bool copyRows(core::Context& ctx, const PaymentListRequest& r) {
    QString where = QStringLiteral("\"伝票区分\" IN (%1, %2, %3)")
                        .arg(int(core::LedgerRowKind::SlipPaymentRow))
                        .arg(int(core::LedgerRowKind::PaymentRow))
                        .arg(int(core::LedgerRowKind::PaymentDiscountRow));
    QVariantList params;
    if (!r.customer.isEmpty()) {
        where += QStringLiteral(" AND \"請求先名\" = ? AND \"請求先グループ名\" = ?");
        params << r.customer << (r.group.isNull() ? QStringLiteral("") : r.group);
    }
    if (r.start) {
        where += QStringLiteral(" AND \"日付\" >= ?");
        params << toDbDateTime(*r.start, QTime(0, 0, 0));
    }
    if (r.end) {
        where += QStringLiteral(" AND \"日付\" <= ?");
        params << toDbDateTime(*r.end, QTime(23, 59, 59));
    }
    const QString order = orderFor(r.order);
    const QString kana =
        order == kCustomerOrder
            ? QStringLiteral(
                  "(SELECT NULLIF(m.\"ふりがな\", '') FROM %1.\"顧客マスタ\" m WHERE "
                  "m.\"名称\" = l.\"請求先名\" AND m.\"グループ名\" = "
                  "l.\"請求先グループ名\" ORDER BY m.rowid LIMIT 1)")
                  .arg(kDataSchema)
            : QStringLiteral("NULL");
    const QString columns = QStringLiteral(
        "INSERT INTO \"w入金一覧\" (\"日付\", \"伝票番号\", \"名称\", \"金種\", "
        "\"入金額\", \"伝票区分\", \"残高\", \"値引\") ");
    const QString shown = QStringLiteral(
        "\"日付\", \"伝票番号\", \"請求先名\", \"商品名\", "
        "CASE WHEN \"入金額\" = 0 THEN ? ELSE \"入金額\" END, "
        "CASE WHEN \"伝票区分\" = ? THEN '売上伝票' ELSE '入金伝票' END, ");
    // In date order the index walk is the list: the scan stops at the cap, and only the rows
    // listed are looked up for their balance.
    const QString sql =
        order == kDateOrder
            ? columns + QStringLiteral(
                            "SELECT %1\"残高\", \"伝票区分\" = ? FROM (SELECT l.*, "
                            "l.rowid AS \"ledgerRow\" FROM %2.\"顧客元帳\" l WHERE %3) "
                            "ORDER BY %4 LIMIT ?")
                            .arg(shown, kDataSchema, where, order)
            : columns + QStringLiteral(
                            "WITH picked AS (SELECT l.rowid AS \"ledgerRow\", l.\"日付\", "
                            "l.\"行番号\", l.\"伝票番号\", l.\"伝票区分\", l.\"請求先名\", "
                            "l.\"請求先グループ名\", l.\"商品名\", l.\"入金額\", %2 AS \"kana\" "
                            "FROM %1.\"顧客元帳\" l WHERE %3 ORDER BY %4 LIMIT ?) SELECT %5"
                            "(SELECT b.\"残高\" FROM %1.\"顧客元帳\" b WHERE b.rowid = "
                            "\"ledgerRow\"), \"伝票区分\" = ? FROM picked ORDER BY %4")
                            .arg(kDataSchema, kana, where, order, shown);
    // The list's sense of the switch: on blanks a zero amount.
    const QVariant zero = ctx.settings.ShowZeroQtyPrice ? QVariant() : QVariant(0);
    const QVariantList shownParams = {zero, int(core::LedgerRowKind::SlipPaymentRow)};
    const int discount = int(core::LedgerRowKind::PaymentDiscountRow);
    if (order == kDateOrder)
        params = shownParams + QVariantList{discount} + params + QVariantList{kPaymentListCap + 1};
    else
        params << kPaymentListCap + 1 << shownParams << discount;
    return ctx.WorkDb.exec(sql, params);
}

// The first row of each run of equal 日付 values carries the date shown. Marked on the written
// rows, which stand in list order, so the list is sorted once (a window over the picked rows
// sorted them again).
bool markFirstOfEachDate(db::Database& work) {
    return work.exec(QStringLiteral(
        "UPDATE \"w入金一覧\" SET \"表示日付\" = substr(\"日付\", 1, 10) WHERE \"日付\" IS NOT "
        "(SELECT p.\"日付\" FROM \"w入金一覧\" p WHERE p.rowid < \"w入金一覧\".rowid ORDER BY "
        "p.rowid DESC LIMIT 1)"));
}

int rowCount(db::Database& work) {
    return work.scalar(QStringLiteral("SELECT count(*) FROM \"w入金一覧\""))
        .value_or(QVariant(0))
        .toInt();
}

// Summed here, not in SQL, so the total stays exact money whatever the column holds.
std::optional<Money> sumAmounts(db::Database& work) {
    db::RowReader q(
        work, QStringLiteral("SELECT \"入金額\" FROM \"w入金一覧\" WHERE \"入金額\" IS NOT NULL"));
    if (!q.ok()) return Money();
    std::optional<Money> total;
    while (q.next())
        if (const auto amount = Money::fromVariant(q.value(0)))
            total = total.value_or(Money()) + *amount;
    return total;
}

}  // namespace

bool EnsurePaymentListTable(db::Database& workDb) {
    if (!workDb.exec(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS \"w入金一覧\" (\"チェック\" INTEGER, "
            "\"日付\" TEXT, \"表示日付\" TEXT, \"伝票番号\" INTEGER, \"名称\" TEXT, "
            "\"金種\" TEXT, \"入金額\" NUMERIC, \"伝票区分\" TEXT, \"残高\" NUMERIC, "
            "\"値引\" INTEGER)")))
        return false;
    // A work file from an earlier build lacks the discount mark the printed list reads.
    return workDb.hasColumn(QStringLiteral("w入金一覧"), QStringLiteral("値引")) ||
           workDb.exec(QStringLiteral("ALTER TABLE \"w入金一覧\" ADD COLUMN \"値引\" INTEGER"));
}

bool ClearPaymentList(db::Database& workDb) {
    return workDb.exec(QStringLiteral("DELETE FROM \"w入金一覧\""));
}

void CompleteListPeriod(core::Context& ctx, std::optional<QDate>& start,
                        std::optional<QDate>& end) {
    if (!start && !end) {
        start = core::parseDateText(core::FirstDayOfMonth(ctx));
        end = core::parseDateText(core::LastDayOfMonth(ctx));
    } else if (start && !end) {
        end = core::CalcBillingPeriod(*start, 0).end;
    }
}

PaymentListResult Read入金一覧(core::Context& ctx, PaymentListRequest request) {
    PaymentListResult result;
    CompleteListPeriod(ctx, request.start, request.end);
    result.start = request.start;
    result.end = request.end;
    db::Database& work = ctx.WorkDb;
    bool read = work.attach(kDataSchema, ctx.DataDb.path());
    {
        db::Transaction step(work);
        read = read && step.active() && ClearPaymentList(work) && copyRows(ctx, request);
        if (read && rowCount(work) > kPaymentListCap) {
            result.capped = true;
            read =
                work.exec(QStringLiteral("DELETE FROM \"w入金一覧\" WHERE rowid = (SELECT "
                                         "max(rowid) FROM \"w入金一覧\")"));
        }
        read = read && markFirstOfEachDate(work);
        if (read)
            read = step.commit();
        else
            step.rollback();
    }
    // A failed read leaves the list empty rather than half filled or stale.
    if (!read) {
        result.capped = false;
        // Told either way; a list that cannot even be emptied is not taken for the period's.
        (void)ClearPaymentList(work);
        core::ShowReadFailed(ctx);
    }
    result.rows = rowCount(work);
    result.total = sumAmounts(work);
    if (result.capped)
        core::ShowMsg(ctx, QStringLiteral("その他"), QStringLiteral("メッセージ"),
                      QStringLiteral("該当する入金が%1件を超えました。最初の%1件だけを表示し、"
                                     "合計しています。")
                          .arg(QStringLiteral("1,000")));
    return result;
}

}  // namespace rivo::payments
