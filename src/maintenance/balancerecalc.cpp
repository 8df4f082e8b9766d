#include "maintenance/balancerecalc.h"

#include <QList>

#include "core/context.h"
#include "core/messages/showmsg.h"
#include "ledger/billto.h"
#include "ledger/ledgerwalk.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

namespace rivo::maintenance {

namespace {
// Rows dated before this keep their balances.
const QDateTime kRecalcFrom(QDate(1990, 1, 1), QTime(0, 0));
}  // namespace

bool Recalc残高(core::Context& ctx, const RecalcProgress& progress) {
    db::Database& data = ctx.DataDb;
    // Every target of the ledger, also one with only an opening balance and payments.
    QList<ledger::BillTo> targets;
    {
        db::Query q = data.query(QStringLiteral(
            "SELECT DISTINCT \"請求先名\", IFNULL(\"請求先グループ名\", '') FROM \"顧客元帳\" "
            "WHERE \"請求先名\" IS NOT NULL"));
        while (q.next()) targets.append({q.value(0).toString(), q.value(1).toString()});
        if (!q.ok()) return false;
    }
    db::Transaction step(data);
    if (!step.active()) return false;
    for (const ledger::BillTo& t : targets) {
        if (progress) progress(t.name);
        if (!ledger::Calc残高(ctx, t.name, t.group, kRecalcFrom)) return false;
    }
    return step.commit();
}

StepOutcome ExecRecalc残高(core::Context& ctx, const RecalcProgress& progress,
                           const std::function<void()>& started) {
    if (!core::ShowMsg(ctx, QStringLiteral("その他"), QStringLiteral("確認"),
                       QStringLiteral("残高再計算をします")))
        return StepOutcome::Declined;
    if (started) started();
    if (!Recalc残高(ctx, progress)) {
        core::ShowRegisterFailed(ctx);
        return StepOutcome::Failed;
    }
    core::ShowMsg(ctx, QStringLiteral("その他"), QStringLiteral("メッセージ"),
                  QStringLiteral("残高の再計算を終わりました"));
    return StepOutcome::Done;
}

}  // namespace rivo::maintenance
