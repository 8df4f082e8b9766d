/*
 * Keeps the work table behind the invoice list. Calc請求書 empties it and refills it from the
 * customers and their ledger balances in one transaction, OnOff請求一覧 sets the tick on its rows, and
 * TickedTargets reads the ticked rows back. The three share nothing but the table, whose rowid
 * order comes from the order of the inserts.
 */
#include "invoicing/invoicelisttable.h"

#include "core/context.h"
#include "core/ledgerbalance.h"
#include "platform/db/query.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"
#include "platform/types/dbdatetime.h"
#include "platform/types/money.h"

namespace rivo::invoicing {

namespace {

QString table() { return QString::fromUtf16(kInvoiceListTable); }

}  // namespace

bool Calc請求書(core::Context& ctx, const QDate& end, std::optional<int> closingDay) {
    // The delete and the inserts belong to one transaction, and each early `return false` leaves
    // it uncommitted.
    db::Transaction step(ctx.WorkDb);
    if (!step.active() || !ctx.WorkDb.exec(QStringLiteral("DELETE FROM \"%1\"").arg(table())))
        return false;
    // The delete is committed here, so an invalid end gives an empty list and still counts as
    // success.
    if (!end.isValid()) return step.commit();

    // Each target's balance after the last row of the end day is its balance before the next
    // day; one read takes them all, the customers' own balance look-ups as sub-selects.
    QString sql =
        QStringLiteral(
            "SELECT c.\"名称\", IFNULL(c.\"グループ名\", ''), c.\"住所1\", "
            "c.\"電話番号\", (%1) FROM \"顧客マスタ\" c WHERE c.\"名称\" = "
            "c.\"請求先名\" AND IFNULL(c.\"グループ名\", '') = "
            "IFNULL(c.\"請求先グループ名\", '')")
            .arg(core::LedgerBalanceSelect(QStringLiteral("c.\"名称\""),
                                           QStringLiteral("IFNULL(c.\"グループ名\", '')")));
    // An end of 31 March binds 1 April 00:00, so rows from late on the 31st count. This date
    // belongs to the placeholder in the select list and must precede the closing day's.
    QVariantList params{toDbDateTime(QDateTime(end.addDays(1), QTime(0, 0, 0)))};
    if (closingDay) {
        sql += QStringLiteral(" AND c.\"締日\" = ?");
        params << *closingDay;
    }
    sql += QStringLiteral(" ORDER BY c.\"ふりがな\", c.rowid");
    db::Query customers = ctx.DataDb.query(sql, params);
    db::Statement insert(ctx.WorkDb,
                         QStringLiteral("INSERT INTO \"%1\" (\"prn\", \"請求先名\", "
                                        "\"請求先グループ名\", \"住所1\", \"電話番号\", \"残高\") "
                                        "VALUES (0, ?, ?, ?, ?, ?)")
                             .arg(table()));
    if (!insert.ok()) return false;
    while (customers.next()) {
        const Money balance = Money::fromVariant(customers.value(4)).value_or(Money());
        // Only an exact zero is dropped: a negative balance is listed, while a value that gives no
        // Money became zero above and is left out.
        if (balance.isZero()) continue;
        if (!insert.exec({customers.value(0), customers.value(1), customers.value(2),
                          customers.value(3), balance.toVariant()}))
            return false;
    }
    // next() also ends the loop when the read fails; without this test a partly filled list would
    // be committed.
    if (!customers.ok()) return false;
    return step.commit();
}

bool OnOff請求一覧(core::Context& ctx, bool prn) {
    return ctx.WorkDb.exec(QStringLiteral("UPDATE \"%1\" SET \"prn\" = ?").arg(table()),
                           {int(prn)});
}

QList<BillTarget> TickedTargets(core::Context& ctx) {
    QList<BillTarget> targets;
    db::Query q = ctx.WorkDb.query(
        QStringLiteral("SELECT \"請求先名\", IFNULL(\"請求先グループ名\", '') FROM \"%1\" "
                       "WHERE \"prn\" = 1 ORDER BY rowid")
            .arg(table()));
    while (q.next()) targets.append({q.value(0).toString(), q.value(1).toString()});
    return targets;
}

}  // namespace rivo::invoicing
