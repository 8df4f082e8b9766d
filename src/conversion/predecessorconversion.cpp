#include "conversion/predecessorconversion.h"

#include <QDir>
#include <QFileInfo>

#include "conversion/localpath.h"
#include "conversion/predecessorsteps.h"
#include "core/context.h"
#include "core/messages/showmsg.h"
#include "platform/db/transaction.h"
#include "platform/legacy/legacyopen.h"

namespace rivo::conversion {

namespace {

void tell(core::Context& ctx, const QString& text) {
    core::ShowMsg(ctx, QStringLiteral("その他"), QStringLiteral("メッセージ"), text);
}

ConversionOutcome convert(core::Context& ctx, Predecessor p, const QString& path,
                          const ConversionView& view) {
    const QString local = LocalPath(path, QDir::homePath());
    if (local.isEmpty() || !QFileInfo(local).isFile()) {
        tell(ctx, QStringLiteral("指定された場所にデータはありません。"));
        return ConversionOutcome::NoFile;
    }
    const std::unique_ptr<legacy::LegacyFile> source = legacy::open(local);
    if (!source) {
        tell(ctx, QStringLiteral("指定されたファイルはデータとして読み込めません。"));
        return ConversionOutcome::NotOpened;
    }
    if (view.opened) view.opened();
    db::Transaction run(ctx.DataDb);
    bool ok = run.active();
    for (const PredecessorStep& step : predecessorSteps(p)) {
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

}  // namespace

std::optional<Predecessor> predecessorOf(const QString& productText) {
    if (productText == u"販売管理Orm") return Predecessor::Orm;
    if (productText == u"販売管理Orma") return Predecessor::Orma;
    return std::nullopt;
}

QString presetPath(Predecessor p) {
    return p == Predecessor::Orm ? QStringLiteral("c:\\HanbaiOrm\\data\\OrmData.mdb")
                                 : QStringLiteral("c:\\HanbaiOrm\\data\\OrmaData.mdb");
}

QString pathInFolder(Predecessor p, const QString& folder) {
    return folder + (p == Predecessor::Orm ? QStringLiteral("\\OrmData2K.mdb")
                                           : QStringLiteral("\\OrmaData2K.mdb"));
}

ConversionOutcome ConvertOrm(core::Context& ctx, const QString& path, const ConversionView& view) {
    return convert(ctx, Predecessor::Orm, path, view);
}

ConversionOutcome ConvertOrma(core::Context& ctx, const QString& path, const ConversionView& view) {
    return convert(ctx, Predecessor::Orma, path, view);
}

}  // namespace rivo::conversion
