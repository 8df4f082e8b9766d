/*
 * Packs the data file into an LZH archive and brings it back from one. Packing goes through a
 * snapshot, so the archiver reads a copy that stands still while the program keeps the data file
 * open. Unpacking goes to a scratch file, which ReplaceDataFile then judges and puts in place, so
 * a bad archive does not touch the data. Both directions gather their outcome in a result whose
 * summary ends up in one archiver box, and both remove their scratch file with its journal.
 */
#include "maintenance/backup/lzhfiles.h"

#include <QFileInfo>

#include "core/context.h"
#include "core/datafile/datafilestart.h"
#include "core/messages/ownboxes.h"
#include "core/messages/showmsg.h"
#include "maintenance/backup/backupset.h"
#include "maintenance/backup/datafilereplace.h"
#include "maintenance/backup/noroomtexts.h"
#include "platform/archive/lhareader.h"
#include "platform/archive/lhawriter.h"
#include "platform/db/fileplace.h"
#include "platform/disk/diskroom.h"

namespace rivo::maintenance {

namespace {

constexpr char16_t kUnusable[] =
    u"読み込んだデータファイルが正しくありません。データは変更されていません。";

}  // namespace

// The snapshot is made in `folder`, beside the data file, while the archive goes to
// `archiveFolder`. Each way the snapshot can fail fills the summary and skips the archiver, so
// `made.ok` can only be set by LhaWriter.
bool CreateLzhFile(core::Context& ctx, const QString& folder, const QString& dataFileName,
                   const QString& archiveFolder, const QString& archiveName) {
    const QString archive = archiveFolder + archiveName;
    // FindInFolder gives an empty path when there is no such file; that counts as Failed below,
    // without trying a snapshot.
    const QString dataFile = FindInFolder(folder, dataFileName);
    const QString snapshot = folder + QStringLiteral("rivodata2K.snapshot");
    archive::ArchiveResult made;
    const Snapshot taken =
        dataFile.isEmpty() ? Snapshot::Failed : TakeDataSnapshot(dataFile, snapshot);
    if (taken == Snapshot::Damaged)
        made.summary =
            QStringLiteral("%1 が壊れているため、バックアップできません。").arg(dataFileName);
    else if (taken == Snapshot::NoRoom)
        made.summary = BackupNoRoomText(folder, SnapshotRoom(dataFile));
    else if (taken == Snapshot::Failed)
        made.summary = QStringLiteral("%1 を読み出せません。").arg(dataFileName);
    else
        made = archive::LhaWriter::create(snapshot, dataFileName, archive);
    if (made.noRoom) made.summary = BackupNoRoomText(folder, made.needed);
    // Scratch copies: one left behind is removed again before the next is made.
    (void)db::RemoveWithJournal(snapshot);
    core::ShowArchiverBox(
        ctx, made.ok ? QStringLiteral("[書庫ファイル ＯＫ]\r\n") + made.summary
                     : QStringLiteral("[書庫ファイル　作成エラー]\r\n") + made.summary);
    return made.ok;
}

// Success takes two steps: the member must unpack, then the result must pass as a data file. With
// a 4 MB archive and 10 MB needed to unpack, the lack-of-room text asks for 14 MB.
bool DefrostOrm(core::Context& ctx, const QString& folder, const QString& dataFileName,
                const QString& archiveName, const QString& shownAs) {
    const QString archive = FindInFolder(folder, archiveName);
    if (archive.isEmpty()) return false;
    const QString unpacked = folder + QString::fromUtf16(core::kRestoreScratchName);
    (void)db::RemoveWithJournal(unpacked);
    // What a damaged archive unpacks stops at the room left: it never fills the data's disk.
    auto result =
        archive::LhaReader::extract(archive, dataFileName, unpacked, disk::RoomIn(folder), shownAs);
    // The archive lies in the same folder until the step ends: the room asked for holds both.
    if (result.noRoom)
        result.summary = LoadNoRoomText(ctx, result.needed + QFileInfo(archive).size());
    core::ShowArchiverBox(ctx, result.ok
                                   ? QStringLiteral("[書庫解凍 ＯＫ]\r\n") + result.summary
                                   : QStringLiteral("[書庫解凍　エラー]\r\n") + result.summary);
    bool replaced = false;
    if (result.ok) {
        // When replaced, the scratch file has been renamed over the data file; on any other
        // outcome it still lies there, and the removal below takes it away.
        const ReplaceOutcome outcome = ReplaceDataFile(ctx, unpacked);
        replaced = outcome.result == ReplaceOutcome::Replaced;
        if (!replaced)
            core::ShowMsg(ctx, QStringLiteral("その他"), QStringLiteral("メッセージ"),
                          ReplaceFailureText(ctx, outcome, QString::fromUtf16(kUnusable)));
    }
    (void)db::RemoveWithJournal(unpacked);
    return replaced;
}

}  // namespace rivo::maintenance
