#include "core/datafile/datafilestart.h"

#include <QDir>
#include <QFileInfo>

#include "core/context.h"
#include "core/datafile/datafilecheck.h"
#include "core/datafile/oldlayout.h"
#include "core/messages/showmsg.h"
#include "platform/db/fileplace.h"

namespace rivo::core {

namespace {

void tell(Context& ctx, const QString& text) {
    ShowMsg(ctx, QStringLiteral("その他"), QStringLiteral("メッセージ"), text);
}

// The journal first: a data file never stands under its name without the journal that
// belongs to it.
bool putBack(const QString& setAside, const QString& dataDbPath) {
    for (const QString& suffix : db::JournalSuffixes()) {
        // A journal left under the name would be replayed onto the file put back.
        if (!db::RemoveFile(dataDbPath + suffix)) return false;
        if (QFileInfo::exists(setAside + suffix) &&
            !db::RenameOver(setAside + suffix, dataDbPath + suffix))
            return false;
    }
    return db::RenameOver(setAside, dataDbPath);
}

QString foundScratch(const Context& ctx) {
    for (const QString& name : IncomingScratchNames())
        if (QFileInfo::exists(ctx.paths.DataFolder + name)) return ctx.paths.DataFolder + name;
    return {};
}

// Steps 1 and 2: false when the run must stop.
bool recoverMissingDataFile(Context& ctx) {
    const QString data = ctx.paths.DataDbPath;
    if (QFileInfo::exists(data)) return true;
    const QString file = QDir::toNativeSeparators(data);
    const QString setAside = SetAsidePath(data);
    if (QFileInfo(setAside).isFile()) {
        if (putBack(setAside, data)) {
            tell(ctx, QStringLiteral("前回のデータの読込が途中で終わっていました。データファイル "
                                     "%1 を読込前の状態に戻しました。")
                          .arg(file));
            return true;
        }
        tell(ctx, QStringLiteral("データファイル %1 がありません。読込前のデータファイルが %2 "
                                 "として残っています。このファイルの名前を %3 に戻してから、"
                                 "もう一度起動してください。")
                      .arg(file, QDir::toNativeSeparators(setAside), QFileInfo(data).fileName()));
        return false;
    }
    const QString scratch = foundScratch(ctx);
    if (scratch.isEmpty()) return true;
    tell(ctx, QStringLiteral("データファイル %1 がありません。データフォルダに読込途中のファイル "
                             "%2 が残っているため、新しいデータファイルは作りません。バックアップ"
                             "したデータファイルを %1 として置いてから、もう一度起動してください。"
                             "新しく始める場合は %2 を削除してください。")
                  .arg(file, QDir::toNativeSeparators(scratch)));
    return false;
}

// Asked first: in a folder that cannot be written the file does not even open (its journal
// cannot be made), and would be taken for a damaged one.
bool writable(const Context& ctx) {
    const QFileInfo data(ctx.paths.DataDbPath);
    return QFileInfo(ctx.paths.DataFolder).isWritable() && (!data.exists() || data.isWritable());
}

}  // namespace

QString SetAsidePath(const QString& dataDbPath) { return dataDbPath + QStringLiteral(".old"); }

QStringList IncomingScratchNames() {
    return {QString::fromUtf16(kRestoreScratchName), QString::fromUtf16(kIncomingScratchName)};
}

bool OpenDataFilesAtStart(Context& ctx) {
    if (!TakeOverOldLayout(ctx)) return false;
    if (!recoverMissingDataFile(ctx)) return false;
    QDir().mkpath(ctx.paths.DataFolder);
    DataFileVerdict verdict;
    if (writable(ctx)) {
        ctx.openDatabases();
        verdict = CheckDataFile(ctx.DataDb, false);
    } else {
        verdict.state = DataFileState::NotWritable;
    }
    if (verdict.usable() && ctx.WorkDb.isOpen()) return true;
    ctx.closeDatabases();
    if (verdict.usable())
        tell(ctx,
             QStringLiteral("作業ファイル %1 を開けません。このファイルを削除してから、もう一度"
                            "起動してください。")
                 .arg(QDir::toNativeSeparators(ctx.paths.WorkDbPath)));
    else
        tell(ctx, DataFileRefusal(verdict, ctx.paths.DataDbPath));
    return false;
}

}  // namespace rivo::core
