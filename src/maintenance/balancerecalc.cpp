#include "maintenance/balancerecalc.h"

#include "core/context.h"
#include "core/messages/showmsg.h"
#include "ledger/ledgerwalk.h"
#include "platform/db/transaction.h"

namespace rivo::maintenance {

namespace {
// Rows dated before this keep their balances.
const QDateTime kRecalcFrom(QDate(1990, 1, 1), QTime(0, 0));
}  // namespace

bool Recalc残高(core::Context& ctx, const RecalcProgress& progress) {
    // Every target of the ledger, also one with only an opening balance and payments.
    db::Transaction step(ctx.DataDb);
    return step.active() && ledger::WalkEveryTarget(ctx, kRecalcFrom, progress) && step.commit();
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
