#include "conversion/takeoverrun.h"

#include <QDir>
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

// A file with none of the old tables is not the old product's, whatever reads it.
bool holdsAnyTable(legacy::LegacyFile& source, const QList<TakeOverStep>& steps) {
    const QStringList tables = source.tableNames();
    for (const TakeOverStep& step : steps)
        if (tables.contains(step.table, Qt::CaseInsensitive)) return true;
    return false;
}

}  // namespace

ConversionOutcome RunTakeOver(core::Context& ctx, const QString& path,
                              const QList<TakeOverStep>& steps, const QString& noFileText,
                              const ConversionView& view) {
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        // Named as this machine looked for it: the typed path may differ in separators, case
        // and the home folder that stands for "c:".
        tell(ctx,
             path.isEmpty()
                 ? noFileText
                 : noFileText +
                       QStringLiteral("\n探したファイル: %1").arg(QDir::toNativeSeparators(path)));
        return ConversionOutcome::NoFile;
    }
    const QString unreadable = QStringLiteral("指定されたファイルはデータとして読み込めません。");
    const std::unique_ptr<legacy::LegacyFile> source = legacy::open(path);
    if (!source || !holdsAnyTable(*source, steps)) {
        tell(ctx, unreadable);
        return ConversionOutcome::NotOpened;
    }
    if (view.opened) view.opened();
    TakeOverReport report;
    db::Transaction run(ctx.DataDb);
    bool ok = run.active();
    for (const TakeOverStep& step : steps) {
        if (!ok) break;
        if (view.stepText) view.stepText(step.text);
        ok = step.run(ctx.DataDb, *source, run, view.rowName, &report);
    }
    if (!ok || !run.commit()) {
        run.rollback();
        if (source->unreadable()) {
            tell(ctx, unreadable);
            return ConversionOutcome::NotOpened;
        }
        core::ShowRegisterFailed(ctx);
        return ConversionOutcome::Failed;
    }
    tell(ctx, QStringLiteral("コンバートが終了しました") + report.text());
    return ConversionOutcome::Finished;
}

}  // namespace rivo::conversion
