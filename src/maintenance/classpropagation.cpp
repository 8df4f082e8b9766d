/*
 * Brings the class columns of the stored slips into line with the customer and product tables.
 * ExecAdd区分 holds the one transaction around both halves, customers first, and RunAdd区分 puts the
 * question and the report around it. Customers are written row by row with two prepared updates;
 * products are first collected in a temporary table and then applied to the ledger by one joined
 * update. Both halves read their source table whole before they write.
 */
#include "maintenance/classpropagation.h"

#include <QList>

#include "core/context.h"
#include "core/messages/showmsg.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"

namespace rivo::maintenance {

namespace {

// Named with its schema, so that the statements reach the temporary table and not a table of the
// same name in the data file.
constexpr char16_t kProductClasses[] = u"temp.\"w商品区分\"";

struct Classed {
    QString name;
    QString group;
    // Kept as a QVariant so that a Null class can still be told from an empty one.
    QVariant cls;
};

// An empty list can mean an empty table or a failed query; only `ok` tells them apart, so callers
// must test it before using the rows.
QList<Classed> readAll(db::Database& data, const QString& sql, bool& ok) {
    QList<Classed> rows;
    db::Query q = data.query(sql);
    while (q.next()) rows.append({q.value(0).toString(), q.value(1).toString(), q.value(2)});
    ok = q.ok();
    return rows;
}

// Rows that hold the class already are not written again.
bool propagateCustomers(core::Context& ctx, const ClassProgress& progress) {
    db::Database& data = ctx.DataDb;
    bool ok = false;
    const QList<Classed> customers =
        readAll(data,
                QStringLiteral("SELECT \"名称\", IFNULL(\"グループ名\", ''), \"顧客区分\" FROM "
                               "\"顧客マスタ\" ORDER BY rowid"),
                ok);
    if (!ok) return false;
    // IS NOT also counts a stored Null as different, where <> would give Null and leave that row
    // without its class.
    db::Statement headers(data, QStringLiteral("UPDATE \"顧客元帳ヘッダ\" SET \"顧客区分\" = ? "
                                               "WHERE \"名称\" = ? AND \"顧客区分\" IS NOT ?"));
    db::Statement ledger(
        data, QStringLiteral("UPDATE \"顧客元帳\" SET \"顧客区分\" = ? WHERE \"請求先名\" = ? "
                             "AND \"請求先グループ名\" = ? AND \"顧客区分\" IS NOT ?"));
    // Table order decides for headers, which are matched by name alone. If A in group X has class
    // 1 and a later A in group Y has class 2, the headers of A end with 2, while the ledger rows
    // of A/X keep 1 and those of A/Y get 2.
    for (const Classed& c : customers) {
        if (!c.cls.isValid()) {
            if (progress) progress(QString());
            continue;
        }
        if (!headers.exec({c.cls, c.name, c.cls}) || !ledger.exec({c.cls, c.name, c.group, c.cls}))
            return false;
        if (progress) progress(c.name);
    }
    return true;
}

// The ledger has no index on the product name: the classes are gathered by name first (the
// later product of a name standing) and the ledger is then gone through once.
bool propagateProducts(core::Context& ctx, const ClassProgress& progress) {
    db::Database& data = ctx.DataDb;
    bool ok = false;
    const QList<Classed> products = readAll(
        data,
        QStringLiteral("SELECT \"名称\", '', \"商品区分\" FROM \"商品マスタ\" ORDER BY rowid"), ok);
    const QString table = QString::fromUtf16(kProductClasses);
    // The temporary table lasts as long as the connection, so a second run finds it there; it is
    // emptied before filling so that no class from an earlier run is applied.
    if (!ok ||
        !data.exec(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS \"w商品区分\" (\"名称\" TEXT "
                                  "PRIMARY KEY, \"商品区分\" TEXT)")) ||
        !data.exec(QStringLiteral("DELETE FROM ") + table))
        return false;
    // The name is the primary key, so REPLACE lets a later product overwrite an earlier one of the
    // same name, and the join below finds at most one class for a ledger row.
    db::Statement add(data, QStringLiteral("INSERT OR REPLACE INTO ") + table +
                                QStringLiteral(" (\"名称\", \"商品区分\") VALUES (?, ?)"));
    for (const Classed& p : products) {
        if (!p.cls.isValid()) {
            if (progress) progress(QString());
            continue;
        }
        if (!add.exec({p.name, p.cls})) return false;
        if (progress) progress(p.name);
    }
    // Ledger rows whose product name was not collected find no partner in the join and keep their
    // class.
    return data.exec(QStringLiteral("UPDATE \"顧客元帳\" SET \"商品区分\" = p.\"商品区分\" FROM ") +
                     table +
                     QStringLiteral(" AS p WHERE \"顧客元帳\".\"商品名\" = p.\"名称\" AND "
                                    "\"顧客元帳\".\"商品区分\" IS NOT p.\"商品区分\"")) &&
           data.exec(QStringLiteral("DELETE FROM ") + table);
}

}  // namespace

bool ExecAdd区分(core::Context& ctx, const ClassProgress& progress) {
    db::Transaction step(ctx.DataDb);
    return step.active() && propagateCustomers(ctx, progress) && propagateProducts(ctx, progress) &&
           step.commit();
}

StepOutcome RunAdd区分(core::Context& ctx, const ClassProgress& progress,
                       const std::function<void()>& started) {
    if (!core::ShowMsg(ctx, QStringLiteral("その他"), QStringLiteral("確認"),
                       QStringLiteral("売上データの顧客区分、商品区分を変更します")))
        return StepOutcome::Declined;
    if (started) started();
    if (!ExecAdd区分(ctx, progress)) {
        core::ShowRegisterFailed(ctx);
        return StepOutcome::Failed;
    }
    core::ShowMsg(ctx, QStringLiteral("その他"), QStringLiteral("メッセージ"),
                  QStringLiteral("変更が終了しました"));
    return StepOutcome::Done;
}

}  // namespace rivo::maintenance
