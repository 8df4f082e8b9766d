/*
 * Replaces the stored hints by those of the work file after a question. The work file is attached
 * to the data connection, so that a single INSERT ... SELECT can copy from one database to the
 * other.
 */
#include "maintenance/hintrestore.h"

#include "core/context.h"
#include "core/messages/showmsg.h"
#include "platform/db/database.h"
#include "platform/db/transaction.h"

namespace rivo::maintenance {

namespace {
constexpr char16_t kWorkSchema[] = u"rivo_work";
}

StepOutcome RestoreHints(core::Context& ctx) {
    if (!core::ShowMsg(ctx, QStringLiteral("その他"), QStringLiteral("確認"),
                       QStringLiteral("すべてのヒントをオリジナルに戻します。")))
        return StepOutcome::Declined;
    db::Database& data = ctx.DataDb;
    const QString work = QString::fromUtf16(kWorkSchema);
    bool stored = data.attach(work, ctx.paths.WorkDbPath);
    if (stored) {
        db::Transaction step(data);
        // If the work file has no such table, the INSERT fails after the DELETE has run; the
        // transaction then ends uncommitted and the old hints come back.
        stored = step.active() && data.exec(QStringLiteral("DELETE FROM \"OrmHint\"")) &&
                 data.exec(QStringLiteral("INSERT INTO \"OrmHint\" (\"FormName\", \"CtlName\", "
                                          "\"FormTitle\", \"Contents\") SELECT \"FormName\", "
                                          "\"CtlName\", \"FormTitle\", \"Contents\" FROM "
                                          "%1.\"OrmHint\" ORDER BY rowid")
                               .arg(work)) &&
                 step.commit();
    }
    // Reported outside the block above, when the transaction has already ended.
    if (!stored) {
        core::ShowRegisterFailed(ctx);
        return StepOutcome::Failed;
    }
    core::ShowMsg(ctx, QStringLiteral("その他"), QStringLiteral("メッセージ"),
                  QStringLiteral("ヒントをオリジナルに戻しました。"));
    return StepOutcome::Done;
}

}  // namespace rivo::maintenance
