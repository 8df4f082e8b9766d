#include "conversion/takeoverrun.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "conversion/takeoverfiles.h"
#include "core/context.h"
#include "core/messages/showmsg.h"
#include "platform/db/progresscheck.h"
#include "platform/db/transaction.h"
#include "platform/legacy/legacyopen.h"

namespace rivo::conversion {

namespace {

void tell(core::Context& ctx, const QString& text) {
    core::ShowMsg(ctx, QStringLiteral("その他"), QStringLiteral("メッセージ"), text);
}

// The steps' tables that the old file lacks, each once, in the steps' order.
QStringList missingTables(legacy::LegacyFile& source, const QList<TakeOverStep>& steps) {
    const QStringList tables = source.tableNames();
    QStringList missing;
    for (const TakeOverStep& step : steps)
        if (!tables.contains(step.table, Qt::CaseInsensitive) && !missing.contains(step.table))
            missing.append(step.table);
    return missing;
}

void tellCancelled(core::Context& ctx) {
    tell(ctx, QStringLiteral("コンバートを中止しました。データは変更されていません。"));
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
    TakeOverWatch watch(view.alive);
    const legacy::ReadSetup setup{
        [&watch](const QString& table, qint64 rows) { return watch.reading(table, rows); },
        ctx.paths.DataFolder + QString::fromUtf16(kReaderLogName)};
    const std::unique_ptr<legacy::LegacyFile> source = legacy::open(path, setup);
    if (watch.stopped()) {
        tellCancelled(ctx);
        return ConversionOutcome::Cancelled;
    }
    const QStringList missing = source ? missingTables(*source, steps) : QStringList();
    // A file with none of the old tables is not the old product's, whatever reads it.
    const bool holdsAnyTable = std::any_of(steps.begin(), steps.end(), [&](const TakeOverStep& s) {
        return !missing.contains(s.table);
    });
    if (!source || !holdsAnyTable) {
        tell(ctx, unreadable);
        return ConversionOutcome::NotOpened;
    }
    if (view.opened) view.opened();
    TakeOverReport report;
    for (const QString& table : missing) report.addMissing(table);
    db::Transaction run(ctx.DataDb);
    bool ok = run.active();
    {
        const db::ProgressCheck working(ctx.DataDb, [&watch] { return watch.working(); });
        for (const TakeOverStep& step : steps) {
            if (!ok || watch.stopped()) break;
            if (view.stepText) view.stepText(step.text);
            ok = step.run(ctx.DataDb, *source, run, view.rowName, &report);
        }
    }
    // The old file and the scratch file go once the run's transaction has ended.
    if (watch.stopped()) {
        run.rollback();
        releaseTakeOverFiles(ctx.DataDb);
        tellCancelled(ctx);
        return ConversionOutcome::Cancelled;
    }
    if (!ok || !run.commit()) {
        run.rollback();
        releaseTakeOverFiles(ctx.DataDb);
        if (source->unreadable()) {
            tell(ctx, unreadable);
            return ConversionOutcome::NotOpened;
        }
        core::ShowRegisterFailed(ctx);
        return ConversionOutcome::Failed;
    }
    releaseTakeOverFiles(ctx.DataDb);
    tell(ctx, QStringLiteral("コンバートが終了しました") + report.text());
    return ConversionOutcome::Finished;
}

}  // namespace rivo::conversion
