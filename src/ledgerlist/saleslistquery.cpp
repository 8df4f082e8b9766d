#include "ledgerlist/saleslistquery.h"

#include <QVariantList>

#include "core/context.h"
#include "core/ledgerdefs.h"
#include "layouts/lists/saleslisttable.h"
#include "ledgerlist/carryover.h"
#include "ledgerlist/salesscope.h"
#include "platform/db/database.h"
#include "platform/db/scratchwrites.h"
#include "platform/db/transaction.h"
#include "platform/db/valuefunctions.h"
#include "platform/text/datetext.h"

namespace rivo::ledgerlist {

namespace {

using core::LedgerRowKind;

// The data file as the work connection reaches it, so the list is copied in one statement.
const QString kDataSchema = QStringLiteral("listdata");

QString kind(LedgerRowKind k) { return QString::number(int(k)); }

QString orderBy(bool perPlace, bool ascending) {
    QString order = perPlace ? QStringLiteral("\"顧客名\", ") : QString();
    order += ascending ? QStringLiteral("\"日付\"") : QStringLiteral("\"日付\" DESC");
    return order + QStringLiteral(", \"伝票番号\", \"伝票区分\", \"行番号\", rowid");
}

// Slip numbers 0 (opening balances) and PaymentSlipNumber name no sales slip.
QString paymentRow() {
    return QStringLiteral("IFNULL(CAST(\"伝票番号\" AS INTEGER), 0) IN (0, %1)")
        .arg(core::PaymentSlipNumber);
}

// A sales line with a unit price; it moves the running total by its amount.
QString pricedLine() {
    return QStringLiteral("\"伝票区分\" = %1 AND CAST(\"単価\" AS REAL) <> 0")
        .arg(kind(LedgerRowKind::SalesLineRow));
}

// A priced line with an amount, which shows the running total.
QString pricedSale() {
    return QStringLiteral("(%1 AND IFNULL(rivo_money_raw(\"金額\"), 0) <> 0)").arg(pricedLine());
}

// The amount the list shows for a row: payments negative; an invoice-period tax row its tax
// as the mode holds it.
QString listedAmount() {
    return QStringLiteral(
               "CASE WHEN \"伝票区分\" IN (%1, %2, %3) THEN "
               "rivo_money(-rivo_money_raw(\"入金額\")) "
               "WHEN \"伝票区分\" = %4 AND \"税区分\" = '混在' THEN "
               "rivo_money(rivo_money_raw(\"金額\") + rivo_money_raw(\"内税額\")) "
               "WHEN \"伝票区分\" = %4 AND \"税区分\" = '内税' THEN \"内税額\" ELSE \"金額\" END")
        .arg(kind(LedgerRowKind::SlipPaymentRow), kind(LedgerRowKind::PaymentRow),
             kind(LedgerRowKind::PaymentDiscountRow), kind(LedgerRowKind::InvoiceTaxRow));
}

// A quantity or price of 0 is left empty unless the setting shows it.
QString shownNumber(const QString& column, bool zeroShown) {
    return zeroShown
               ? QStringLiteral("\"%1\"").arg(column)
               : QStringLiteral("CASE WHEN CAST(\"%1\" AS REAL) = 0 THEN NULL ELSE \"%1\" END")
                     .arg(column);
}

// The ledger rows of the list in list order, with what the shaping compares between a row and
// the rows before it: the connection's own table, so the row before is found by its rowid. Only
// these few columns go through the sort; the rest are read from the ledger row afterwards.
const QString kStaged = QStringLiteral("temp.\"saleslist_staged\"");

QString stagedTable() {
    return QStringLiteral(
        "CREATE TEMP TABLE IF NOT EXISTS \"saleslist_staged\" (ledgerRow, moment, slip, payment, "
        "customer, priced, run)");
}

struct Statement {
    QString sql;
    QVariantList params;
};

// Stages the selected ledger rows in list order; in the per-delivery-place orders with the
// running sum of the priced sales lines up to each row.
Statement stageRows(core::Context& ctx, const SalesListView& view, SalesScope scope, bool perPlace,
                    bool ascending) {
    Statement s;
    QString where = ScopeCondition(scope) + QStringLiteral(" AND \"日付\" BETWEEN ? AND ?");
    // An empty period box binds Null and lists nothing.
    s.params = {view.customer, view.group,
                view.start ? QVariant(PeriodStartBound(*view.start)) : QVariant(),
                view.end ? QVariant(PeriodEndBound(*view.end)) : QVariant()};
    if (!view.product.isEmpty()) {
        where += QStringLiteral(" AND \"商品名\" = ?");
        s.params << view.product;
    }
    if (!ctx.settings.ShowTaxEquivalent)
        where += QStringLiteral(" AND NOT (\"伝票区分\" IN (%1, %2) AND \"税区分\" = '内税')")
                     .arg(kind(LedgerRowKind::OuterTaxRow), kind(LedgerRowKind::InnerTaxRow));
    const QString order = orderBy(perPlace, ascending);
    const QString running =
        perPlace ? QStringLiteral(
                       "%1, SUM(CASE WHEN %2 THEN IFNULL(rivo_money_raw(\"金額\"), 0) "
                       "ELSE 0 END) OVER (ORDER BY %3 ROWS UNBOUNDED PRECEDING)")
                       .arg(pricedSale(), pricedLine(), order)
                 : QStringLiteral("0, NULL");
    s.sql = QStringLiteral(
                "INSERT INTO %1 SELECT rowid, \"日付\", \"伝票番号\", %2, \"顧客名\", %3 FROM "
                "%4.\"顧客元帳\" WHERE %5 ORDER BY %6")
                .arg(kStaged, paymentRow(), running, kDataSchema, where, order);
    return s;
}

// Writes the staged rows into the list, each with its ledger row. The date and the slip number
// show only where they change from the ledger row before (a change between sales and payment
// rows shows the date again; payment rows leave the slip number to compare as it was). The
// per-delivery-place orders show a running total of the priced sales lines in place of the
// balance, from the period's carry-over, and, for a billing target, a heading before each
// delivery customer.
Statement listRows(core::Context& ctx, const SalesListView& view, SalesScope scope, bool perPlace,
                   Money carry) {
    const bool billTo = scope == SalesScope::BillToScope;
    const bool zeroShown = ctx.settings.ShowZeroQtyPrice;
    Statement s;
    s.params << (text::isWesternEra(ctx.settings.EraDisplaySetting) ? QStringLiteral("yyyy/mm/dd")
                                                                    : QStringLiteral("gee/mm/dd"));
    QString balance = QStringLiteral("NULL");
    if (perPlace) {
        balance =
            QStringLiteral("CASE WHEN \"伝票区分\" = %1 OR r.priced THEN rivo_money(? + r.run) END")
                .arg(kind(LedgerRowKind::InnerTaxRow));
        s.params << qint64(carry.raw());
    } else if (billTo && !view.customer.isEmpty()) {
        balance = QStringLiteral("IFNULL(\"残高\", 0)");
    }
    const QString columns =
        QStringLiteral(
            "INSERT INTO \"%1\" (\"日付\", \"表示伝票番号\", \"伝票番号\", \"伝票区分\", "
            "\"行番号\", \"商品名\", \"単位\", \"数量\", \"単価\", \"金額\", \"残高\", "
            "\"伝票名\", \"入力伝票\") ")
            .arg(layouts::kSalesListTable);
    // The ledger's own columns are named in Japanese, the staged ones in English, so the
    // ledger's need no table name.
    const QString rows =
        QStringLiteral(
            "CASE WHEN r.moment IS NOT p.moment OR r.payment IS NOT p.payment THEN "
            "rivo_date_text(r.moment, ?) END AS d, CASE WHEN NOT r.payment AND r.slip IS NOT "
            "(CASE WHEN NOT p.payment THEN p.slip ELSE (SELECT b.slip FROM %1 b WHERE b.rowid < "
            "r.rowid AND NOT b.payment ORDER BY b.rowid DESC LIMIT 1) END) THEN r.slip END AS ss, "
            "CASE WHEN NOT r.payment THEN r.slip END AS s, \"伝票区分\" AS k, \"行番号\" AS n, "
            "\"商品名\" AS p, \"単位\" AS u, %2 AS q, %3 AS pr, %4 AS a, %5 AS b, CASE WHEN "
            "r.payment THEN '入金伝票' ELSE '売上伝票' END AS sn, \"入力伝票\" AS o "
            "FROM %1 r JOIN %6.\"顧客元帳\" l ON l.rowid = r.ledgerRow "
            "LEFT JOIN %1 p ON p.rowid = r.rowid - 1")
            .arg(kStaged, shownNumber(QStringLiteral("数量"), zeroShown),
                 shownNumber(QStringLiteral("単価"), zeroShown), listedAmount(), balance,
                 kDataSchema);
    if (perPlace && billTo) {
        // The headings interleave with the rows: each goes just before its customer's first row.
        s.sql = columns +
                QStringLiteral(
                    "SELECT d, ss, s, k, n, p, u, q, pr, a, b, sn, o FROM (SELECT r.rowid * 2 AS "
                    "seq, %1 UNION ALL SELECT r.rowid * 2 - 1, NULL, NULL, NULL, NULL, NULL, '●' "
                    "|| IFNULL(r.customer, '') || '様分', NULL, NULL, NULL, NULL, NULL, NULL, NULL "
                    "FROM %2 r LEFT JOIN %2 p ON p.rowid = r.rowid - 1 WHERE IFNULL(r.customer, "
                    "'') <> IFNULL(p.customer, '')) ORDER BY seq")
                    .arg(rows, kStaged);
    } else {
        // In the staged order, so no sort.
        s.sql = columns + QStringLiteral("SELECT ") + rows + QStringLiteral(" ORDER BY r.rowid");
    }
    return s;
}

}  // namespace

SalesListRead Read売上一覧(core::Context& ctx, const SalesListView& shown) {
    const SalesListView view = Normalised(shown);
    SalesListRead result;
    db::Database& work = ctx.WorkDb;
    const db::ScratchWrites scratch(work);
    // Emptied together with the refill, in one transaction.
    if (!layouts::EnsureSalesListTables(work)) return result;
    const SalesScope scope = DecideScope(ctx, view.customer, view.group);
    const bool perPlace = view.order.contains(QStringLiteral("納品先別"));
    const bool ascending = view.order.contains(QStringLiteral("正順"));
    const Money carry = perPlace
                            ? CarryOver(ctx, scope, view.customer, view.group,
                                        view.start.value_or(QDate()), view.end.value_or(QDate()))
                            : Money();
    const Statement staged = stageRows(ctx, view, scope, perPlace, ascending);
    const Statement listed = listRows(ctx, view, scope, perPlace, carry);

    // The rows are shaped and written by SQL on the work connection: one by one through the
    // driver they took four times as long as the copy itself.
    bool read = work.attach(kDataSchema, ctx.DataDb.path()) && db::DefineValueFunctions(work) &&
                work.exec(stagedTable());
    {
        db::Transaction step(work);
        // The tables are there (ensured above).
        read = read && step.active() &&
               work.exec(QStringLiteral("DELETE FROM \"%1\"").arg(layouts::kSalesListTable)) &&
               work.exec(QStringLiteral("DELETE FROM ") + kStaged) &&
               work.exec(staged.sql, staged.params);
        // Each staged row is one ledger row of the list.
        const int counted = work.rowsAffected();
        read = read && work.exec(listed.sql, listed.params) && step.commit();
        if (read) result.counted = counted;
    }
    // An unreadable ledger leaves the list empty; the screen tells of the failed read, and a
    // list that cannot even be emptied is not used (see core::RowsRead).
    if (!read) (void)layouts::ClearSalesList(work);
    result.ok = read;
    return result;
}

}  // namespace rivo::ledgerlist
