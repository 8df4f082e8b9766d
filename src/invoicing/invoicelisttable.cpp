#include "invoicing/invoicelisttable.h"

#include "core/context.h"
#include "core/ledgerbalance.h"
#include "platform/db/query.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"

namespace rivo::invoicing {

namespace {

QString table() { return QString::fromUtf16(kInvoiceListTable); }

}  // namespace

bool Calc請求書(core::Context& ctx, const QDate& end, std::optional<int> closingDay) {
    db::Transaction step(ctx.WorkDb);
    if (!step.active() || !ctx.WorkDb.exec(QStringLiteral("DELETE FROM \"%1\"").arg(table())))
        return false;
    if (!end.isValid()) return step.commit();

    QString sql = QStringLiteral(
        "SELECT \"名称\", IFNULL(\"グループ名\", ''), \"住所1\", \"電話番号\" FROM \"顧客マスタ\" "
        "WHERE \"名称\" = \"請求先名\" AND IFNULL(\"グループ名\", '') = "
        "IFNULL(\"請求先グループ名\", '')");
    QVariantList params;
    if (closingDay) {
        sql += QStringLiteral(" AND \"締日\" = ?");
        params << *closingDay;
    }
    sql += QStringLiteral(" ORDER BY \"ふりがな\"");
    db::Query customers = ctx.DataDb.query(sql, params);
    db::Statement insert(ctx.WorkDb,
                         QStringLiteral("INSERT INTO \"%1\" (\"prn\", \"請求先名\", "
                                        "\"請求先グループ名\", \"住所1\", \"電話番号\", \"残高\") "
                                        "VALUES (0, ?, ?, ?, ?, ?)")
                             .arg(table()));
    if (!insert.ok()) return false;
    // The balance after the last row of the end day is the balance before the next day.
    const QDateTime after(end.addDays(1), QTime(0, 0, 0));
    while (customers.next()) {
        const QString name = customers.value(0).toString();
        const QString group = customers.value(1).toString();
        const std::optional<Money> balance = core::ReadLedgerBalance(ctx, name, group, after);
        if (!balance || balance->isZero()) continue;
        if (!insert.exec(
                {name, group, customers.value(2), customers.value(3), balance->toVariant()}))
            return false;
    }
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
