#include "core/datafile/datafilestart.h"

#include <QDir>
#include <QFileInfo>

#include "core/context.h"
#include "core/datafile/datafilecheck.h"
#include "core/datafile/datafilejudge.h"
#include "core/datafile/oldlayout.h"
#include "core/datafile/orphanjournals.h"
#include "core/datafile/scratchsweep.h"
#include "core/messages/showmsg.h"
#include "platform/db/fileplace.h"
#include "platform/disk/diskroom.h"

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
    const QString moved = MovedShopFolder(ctx.paths.DataFolder);
    const QString scratch = foundScratch(ctx);
    if (scratch.isEmpty() && !moved.isEmpty()) {
        const QString here = QDir::toNativeSeparators(QDir::cleanPath(ctx.paths.DataFolder));
        tell(ctx,
             QStringLiteral("データフォルダ %1 のデータは、%2 へ移してあります。%2 のデータを"
                            "使う場合は、データフォルダに %2 を指定して起動してください。%1 で"
                            "新しく始める場合は、%1 の %3 を削除してから、もう一度起動して"
                            "ください。")
                 .arg(here, QDir::toNativeSeparators(moved), QString::fromUtf16(kMovedMarkerName)));
        return false;
    }
    if (scratch.isEmpty()) return true;
    tell(ctx, QStringLiteral("データファイル %1 がありません。データフォルダに読込途中のファイル "
                             "%2 が残っているため、新しいデータファイルは作りません。バックアップ"
                             "したデータファイルを %1 として置いてから、もう一度起動してください。"
                             "新しく始める場合は %2 を削除してください。")
                  .arg(file, QDir::toNativeSeparators(scratch)));
    return false;
}

// A folder whose shop was moved elsewhere and that holds a data file again: a move cut short,
// or a shop put there since. It is used, and the operator hears of the other folder first.
void tellIfMovedAway(Context& ctx) {
    const QString moved = MovedShopFolder(ctx.paths.DataFolder);
    if (moved.isEmpty() || !QFileInfo::exists(ctx.paths.DataDbPath)) return;
    const QString here = QDir::toNativeSeparators(QDir::cleanPath(ctx.paths.DataFolder));
    tell(ctx, QStringLiteral("データフォルダ %1 のデータは、以前 %2 へ移してあります（%3 が"
                             "あります）。%1 にあるデータファイル %4 は、移したあとに残ったもの"
                             "か、あとから置かれたものです。このまま %1 のデータを使います。%2 "
                             "のデータを使う場合は、このプログラムを終了し、データフォルダに %2 "
                             "を指定して起動してください。")
                  .arg(here, QDir::toNativeSeparators(moved), QString::fromUtf16(kMovedMarkerName),
                       QString::fromUtf16(kDataDbName)));
}

// Asked first: in a folder that cannot be written the file does not even open (its journal
// cannot be made), and would be taken for a damaged one.
bool writable(const Context& ctx) {
    const QFileInfo data(ctx.paths.DataDbPath);
    return QFileInfo(ctx.paths.DataFolder).isWritable() && (!data.exists() || data.isWritable());
}

struct ShopFile {
    QString path;
    QString kind;  // how the operator knows it
};

QList<ShopFile> shopFiles(const Context& ctx) {
    return {{ctx.paths.DataDbPath, QStringLiteral("データファイル")},
            {ctx.paths.WorkDbPath, QStringLiteral("作業ファイル")}};
}

}  // namespace

bool SetAsideJournalsOfMissingFiles(Context& ctx) {
    for (const ShopFile& file : shopFiles(ctx)) {
        const auto setAside = SetAsideOrphanJournals(file.path);
        const QString name = QDir::toNativeSeparators(file.path);
        if (!setAside) {
            tell(ctx,
                 QStringLiteral("%1 %2 がないまま、その書き込み途中の記録が残っています。"
                                "この記録を別の名前にできないため、新しい%1を作れません。"
                                "%2-wal を別のフォルダへ移してから、もう一度起動してください。")
                     .arg(file.kind, name));
            return false;
        }
        for (const SetAsideJournal& journal : *setAside)
            tell(ctx,
                 QStringLiteral("%1 %2 がないまま、その書き込み途中の記録 %3 が残っていました。"
                                "この記録は新しく作る%1には取り込まず、%4 という名前で"
                                "残しました。")
                     .arg(file.kind, name, QDir::toNativeSeparators(journal.from),
                          QDir::toNativeSeparators(journal.to)));
    }
    return true;
}

namespace {

DataFileVerdict judge(const Context& ctx) {
    DataFileVerdict verdict;
    if (!writable(ctx))
        verdict.state = DataFileState::NotWritable;
    else if (!QFileInfo::exists(ctx.paths.DataDbPath))
        verdict.state = DataFileState::Usable;  // made new below, as an installer would
    else
        verdict = JudgeDataFile(ctx.paths.DataDbPath, false);
    return verdict;
}

// The journal files of the shop's files that are there now.
QStringList journalsPresent(const Context& ctx) {
    QStringList present;
    for (const ShopFile& file : shopFiles(ctx))
        for (const QString& suffix : db::JournalSuffixes())
            if (QFileInfo::exists(file.path + suffix)) present << file.path + suffix;
    return present;
}

// A failed open leaves the journal files it began (an empty "-wal", a short "-shm"); they go,
// so that a refusal leaves the folder as it found it. One holding frames stays.
void removeJournalsBegunSince(const Context& ctx, const QStringList& before) {
    for (const QString& journal : journalsPresent(ctx)) {
        if (before.contains(journal)) continue;
        if (journal.endsWith(QStringLiteral("-wal")) && QFileInfo(journal).size() > 0) continue;
        // One that will not go is only an index that the next open rebuilds.
        [[maybe_unused]] const bool removed = db::RemoveFile(journal);
    }
}

QString openFailure(Context& ctx) {
    const QString data = QDir::toNativeSeparators(ctx.paths.DataDbPath);
    // A folder with no free byte or inode makes no journal, and the open fails without a word
    // of room.
    if (ctx.DataDb.lastFailureLackedRoom() || ctx.WorkDb.lastFailureLackedRoom() ||
        disk::LackedRoom(0, ctx.paths.DataFolder, 1)) {
        DataFileVerdict noRoom;
        noRoom.state = DataFileState::NoRoom;
        noRoom.folder = ctx.paths.DataFolder;
        return DataFileRefusal(noRoom, ctx.paths.DataDbPath);
    }
    for (const ShopFile& file : shopFiles(ctx))
        if (!QFileInfo::exists(file.path))
            return QStringLiteral(
                       "%1 %2 を作れませんでした。データフォルダ %3 の空きと、書き込みが"
                       "許されているかを確認してから、もう一度起動してください。")
                .arg(file.kind, QDir::toNativeSeparators(file.path),
                     QDir::toNativeSeparators(ctx.paths.DataFolder));
    if (!ctx.WorkDb.isOpen())
        return QStringLiteral(
                   "作業ファイル %1 を開けません。このファイルを削除してから、もう一度"
                   "起動してください。")
            .arg(QDir::toNativeSeparators(ctx.paths.WorkDbPath));
    return QStringLiteral(
               "データファイル %1 を書き込み用に開けませんでした。データファイルは変更"
               "されていません。ほかのプログラムがこのファイルを使っていないか確認して"
               "から、もう一度起動してください。")
        .arg(data);
}

// A refused file stays as it was: the journal is not folded into it at the close.
void closeUnchanged(Context& ctx) {
    ctx.DataDb.closeWithoutCheckpoint();
    ctx.closeDatabases();
}

// Opens both files for writing once the data file is judged good (or is to be made).
bool openJudged(Context& ctx) {
    const QStringList before = journalsPresent(ctx);
    ctx.openDatabases();
    if (ctx.WorkDb.isOpen() && ctx.DataDb.isOpen()) {
        const DataFileVerdict opened = CheckDataFile(ctx.DataDb, false);
        if (opened.usable()) return true;
        closeUnchanged(ctx);
        tell(ctx, DataFileRefusal(opened, ctx.paths.DataDbPath));
        return false;
    }
    const QString why = openFailure(ctx);
    closeUnchanged(ctx);
    removeJournalsBegunSince(ctx, before);
    tell(ctx, why);
    return false;
}

}  // namespace

QString SetAsidePath(const QString& dataDbPath) { return dataDbPath + QStringLiteral(".old"); }

QStringList IncomingScratchNames() {
    return {QString::fromUtf16(kRestoreScratchName), QString::fromUtf16(kIncomingScratchName)};
}

bool OpenDataFilesAtStart(Context& ctx) {
    SweepScratch(ctx.paths);
    if (!TakeOverOldLayout(ctx)) return false;
    if (!recoverMissingDataFile(ctx)) return false;
    tellIfMovedAway(ctx);
    QDir().mkpath(ctx.paths.DataFolder);
    if (!SetAsideJournalsOfMissingFiles(ctx)) return false;
    // Judged before anything writes to it: a refused file and its journals stay as they are.
    const DataFileVerdict verdict = judge(ctx);
    if (!verdict.usable()) {
        tell(ctx, DataFileRefusal(verdict, ctx.paths.DataDbPath));
        return false;
    }
    return openJudged(ctx);
}

}  // namespace rivo::core
