#include "conversion/takeoverrun.h"

#include <QFileInfo>

#include "core/context.h"
#include "core/messages/showmsg.h"
#include "platform/db/transaction.h"
#include "platform/legacy/legacyopen.h"

namespace rivo::conversion {

namespace {

void tell(core::Context& ctx, const QString& text) {
    core::ShowMsg(ctx, QStringLiteral("その他"), QStringLiteral("メッセージ"), text);
}

}  // namespace

ConversionOutcome RunTakeOver(core::Context& ctx, const QString& path,
                              const QList<TakeOverStep>& steps, const QString& noFileText,
                              const ConversionView& view) {
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        tell(ctx, noFileText);
        return ConversionOutcome::NoFile;
    }
    const std::unique_ptr<legacy::LegacyFile> source = legacy::open(path);
    if (!source) {
        tell(ctx, QStringLiteral("指定されたファイルはデータとして読み込めません。"));
        return ConversionOutcome::NotOpened;
    }
    if (view.opened) view.opened();
    db::Transaction run(ctx.DataDb);
    bool ok = run.active();
    for (const TakeOverStep& step : steps) {
        if (!ok) break;
        if (view.stepText) view.stepText(step.text);
        ok = step.run(ctx.DataDb, *source, run, view.rowName);
    }
    if (!ok || !run.commit()) {
        run.rollback();
        core::ShowRegisterFailed(ctx);
        return ConversionOutcome::Failed;
    }
    tell(ctx, QStringLiteral("コンバートが終了しました"));
    return ConversionOutcome::Finished;
}

}  // namespace rivo::conversion
