/*
 * Copies the data file out to, or in from, a file the operator picks, going through a scratch file
 * in the data folder both ways. Saving takes a snapshot first and copies that; loading copies the
 * chosen file in and hands the copy to ReplaceDataFile, which judges it before anything is
 * replaced. Scratch files are removed after use, and a copy the operator stops ends without a
 * message.
 */
#include "maintenance/backup/datafilecopy.h"

#include <QDir>
#include <QFileInfo>

#include "core/context.h"
#include "core/datafile/datafilestart.h"
#include "core/messages/showmsg.h"
#include "maintenance/backup/datafilereplace.h"
#include "maintenance/backup/noroomtexts.h"
#include "platform/db/fileplace.h"
#include "platform/shell/dialogseam.h"
#include "platform/shell/filecopy.h"

namespace rivo::maintenance {

namespace {

constexpr char16_t kOntoItself[] =
    u"使用中のデータファイルそのものは指定できません。別のファイルを指定してください。";
constexpr char16_t kNotCopied[] = u"データファイルをコピーできませんでした。";
constexpr char16_t kNotLoaded[] =
    u"データファイルとして読み込めないファイルです。データは変更されていません。";

shell::FileDialogInfo dialogInfo(const QString& title) {
    shell::FileDialogInfo info;
    info.Title = title;
    info.Filter = QStringLiteral("MDB ファイル(*.mdb)|*.mdb|");
    info.FilterIndex = 1;
    info.InitialDir = QStringLiteral("c:\\");
    info.DefaultName = QStringLiteral("Rivodata2K.mdb");
    return info;
}

// Canonical paths resolve links and relative parts, so another route to the data file is
// recognised too. The existence test comes first because a missing file has an empty canonical
// path, and two empty paths would compare equal.
bool isDataFile(const core::Context& ctx, const QString& path) {
    const QFileInfo chosen(path);
    return chosen.exists() &&
           chosen.canonicalFilePath() == QFileInfo(ctx.paths.DataDbPath).canonicalFilePath();
}

void tell(core::Context& ctx, const QString& text) {
    core::ShowMsg(ctx, QStringLiteral("その他"), QStringLiteral("メッセージ"), text);
}

void tell(core::Context& ctx, const char16_t* text) { tell(ctx, QString::fromUtf16(text)); }

}  // namespace

void SaveDataFileToHdd(core::Context& ctx) {
    auto info = dialogInfo(QStringLiteral("ファイルの保存..."));
    if (!ctx.dialogs || !ctx.dialogs->saveFile(info)) return;
    const QString chosen = info.FilePath;
    if (isDataFile(ctx, chosen)) return tell(ctx, kOntoItself);

    // The data file is open in this program and may have committed steps still in its journal, so
    // a plain copy of it could be incomplete; the snapshot is a closed file that holds them.
    const QString snapshot = ctx.paths.DataFolder + QStringLiteral("rivodata2K.snapshot");
    const Snapshot taken = TakeDataSnapshot(ctx.paths.DataDbPath, snapshot);
    // The snapshot is a scratch copy; one left behind is removed before the next is taken.
    if (taken != Snapshot::Taken) {
        (void)db::RemoveWithJournal(snapshot);
        if (taken == Snapshot::Damaged)
            return tell(ctx, QStringLiteral("データファイル %1 が壊れているため、コピーできません。"
                                            "保存先のファイルは変更されていません。")
                                 .arg(QDir::toNativeSeparators(ctx.paths.DataDbPath)));
        // The room reported is the data file plus its journal: 10,000,000 bytes with a journal of
        // 2,000,000 asks for 12,000,000.
        if (taken == Snapshot::NoRoom)
            return tell(ctx,
                        CopyNoRoomText(ctx.paths.DataFolder, SnapshotRoom(ctx.paths.DataDbPath)));
        return tell(ctx, kNotCopied);
    }
    // Taken now because the snapshot is gone by the time the no-room text needs its size.
    const qint64 size = QFileInfo(snapshot).size();
    const auto copied = shell::CopyFileWithProgress(ctx.dialogs, snapshot, chosen);
    (void)db::RemoveWithJournal(snapshot);
    if (copied == shell::CopyResult::Copied)
        core::ShowMsg(ctx, QStringLiteral("その他"), QStringLiteral("コピー完了"),
                      chosen + QStringLiteral(" に"));
    else if (copied == shell::CopyResult::NoRoom)
        tell(ctx, CopyNoRoomText(QFileInfo(chosen).absolutePath(), size));
    else if (copied == shell::CopyResult::WriteFailed || copied == shell::CopyResult::NoSource)
        tell(ctx, kNotCopied);
}

bool ReadDataFileFromHdd(core::Context& ctx) {
    auto info = dialogInfo(QStringLiteral("ファイルの読込..."));
    if (!ctx.dialogs || !ctx.dialogs->openFile(info)) return false;
    const QString chosen = info.FilePath;
    // Loading the data file onto itself is refused before the replace question is asked.
    if (isDataFile(ctx, chosen)) {
        tell(ctx, kOntoItself);
        return false;
    }
    // The data file is always there, so the replace question always comes.
    if (!ctx.dialogs->confirmReplace(ctx.paths.DataDbPath)) return false;

    const QString incoming = ctx.paths.DataFolder + QString::fromUtf16(core::kIncomingScratchName);
    // A journal left from an earlier load could be replayed onto the new copy, so the load stops
    // if the old scratch files cannot be removed.
    if (!db::RemoveWithJournal(incoming)) {
        tell(ctx, kNotLoaded);
        return false;
    }
    const auto copied = shell::CopyFileWithProgress(ctx.dialogs, chosen, incoming);
    bool replaced = false;
    if (copied == shell::CopyResult::Copied) {
        // Closes and reopens the program's databases once the copy passes its checks, so no query
        // on them may be held across this call. On success the scratch file has been renamed into
        // place, and the removal below finds at most leftovers.
        const ReplaceOutcome outcome = ReplaceDataFile(ctx, incoming);
        replaced = outcome.result == ReplaceOutcome::Replaced;
        if (replaced)
            core::ShowMsg(ctx, QStringLiteral("その他"), QStringLiteral("読込み完了"),
                          ctx.paths.DataDbPath + QStringLiteral(" に"));
        else
            tell(ctx, ReplaceFailureText(ctx, outcome, QString::fromUtf16(kNotLoaded)));
    } else if (copied == shell::CopyResult::NoRoom) {
        // Here the copy into the data folder ran out of room, so the size of the chosen file is
        // passed on; a shortage during the replace is reported through ReplaceFailureText instead.
        tell(ctx, LoadNoRoomText(ctx, QFileInfo(chosen).size()));
    } else if (copied != shell::CopyResult::Stopped) {
        tell(ctx, kNotLoaded);
    }
    // A scratch copy left behind is removed by the next load, before it copies.
    (void)db::RemoveWithJournal(incoming);
    return replaced;
}

}  // namespace rivo::maintenance
