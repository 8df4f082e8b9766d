#include "maintenance/backup/lzhfiles.h"

#include <QFile>
#include <QStorageInfo>

#include "core/context.h"
#include "core/datafile/datafilestart.h"
#include "core/messages/ownboxes.h"
#include "core/messages/showmsg.h"
#include "maintenance/backup/backupset.h"
#include "maintenance/backup/datafilereplace.h"
#include "platform/archive/lhareader.h"
#include "platform/archive/lhawriter.h"

namespace rivo::maintenance {

namespace {

constexpr char16_t kUnusable[] =
    u"読み込んだデータファイルが正しくありません。データは変更されていません。";

void removeScratch(const QString& path) {
    for (const auto& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(path + suffix);
}

}  // namespace

bool CreateLzhFile(core::Context& ctx, const QString& folder, const QString& dataFileName,
                   const QString& archiveName) {
    const QString archive = folder + archiveName;
    const QString dataFile = FindInFolder(folder, dataFileName);
    const QString snapshot = folder + QStringLiteral("rivodata2K.snapshot");
    archive::ArchiveResult made;
    const Snapshot taken =
        dataFile.isEmpty() ? Snapshot::Failed : TakeDataSnapshot(dataFile, snapshot);
    if (taken == Snapshot::Damaged)
        made.summary =
            QStringLiteral("%1 が壊れているため、バックアップできません。").arg(dataFileName);
    else if (taken == Snapshot::Failed)
        made.summary = QStringLiteral("%1 を読み出せません。").arg(dataFileName);
    else
        made = archive::LhaWriter::create(snapshot, dataFileName, archive);
    removeScratch(snapshot);
    core::ShowArchiverBox(
        ctx, made.ok ? QStringLiteral("[書庫ファイル ＯＫ]\r\n") + made.summary
                     : QStringLiteral("[書庫ファイル　作成エラー]\r\n") + made.summary);
    return made.ok;
}

bool DefrostOrm(core::Context& ctx, const QString& folder, const QString& dataFileName,
                const QString& archiveName) {
    const QString archive = FindInFolder(folder, archiveName);
    if (archive.isEmpty()) return false;
    const QString unpacked = folder + QString::fromUtf16(core::kRestoreScratchName);
    removeScratch(unpacked);
    // What a damaged archive unpacks stops at the free space: it never fills the data's disk.
    const auto result = archive::LhaReader::extract(archive, dataFileName, unpacked,
                                                    QStorageInfo(folder).bytesAvailable());
    core::ShowArchiverBox(ctx, result.ok
                                   ? QStringLiteral("[書庫解凍 ＯＫ]\r\n") + result.summary
                                   : QStringLiteral("[書庫解凍　エラー]\r\n") + result.summary);
    bool replaced = false;
    if (result.ok) {
        replaced = ReplaceDataFile(ctx, unpacked);
        if (!replaced)
            core::ShowMsg(ctx, QStringLiteral("その他"), QStringLiteral("メッセージ"),
                          QString::fromUtf16(kUnusable));
    }
    removeScratch(unpacked);
    return replaced;
}

}  // namespace rivo::maintenance
