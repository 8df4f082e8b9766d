#include "maintenance/backup/floppybackup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/context.h"
#include "core/datafile/scratchsweep.h"
#include "core/messages/ownboxes.h"
#include "core/messages/showmsg.h"
#include "maintenance/backup/diskfiles.h"
#include "maintenance/backup/lzhfiles.h"
#include "maintenance/backup/nodisk.h"
#include "maintenance/backup/noroomtexts.h"
#include "platform/archive/removablemedia.h"
#include "platform/disk/wholefile.h"

namespace rivo::maintenance {

namespace {

const QString kSave = QString::fromUtf16(core::kFloppySaveTitle);
const QString kCheck = QString::fromUtf16(core::kFloppyCheckTitle);

class BackupRun {
public:
    BackupRun(core::Context& ctx, archive::RemovableMedia& media, QString drive,
              const FddMessage& message)
        : m_ctx(ctx), m_media(media), m_drive(std::move(drive)), m_message(message) {}

    bool run();

private:
    enum class Disk { Written, Again, Cancelled };

    bool runSteps();
    // The archive, control file and pieces this run made in the data folder go however the
    // run ends, unless a disk of the set is the data folder itself and took one of them.
    void removeOwnFiles();

    bool ask(const QString& title, const QString& text) {
        return core::AskDisk(m_ctx, title, text);
    }
    void show(const QString& text) {
        if (m_message) m_message(text);
    }
    Disk writeDisk(int k);
    disk::WriteResult copyTo(const QString& folder, const QString& from, const QString& name);

    core::Context& m_ctx;
    archive::RemovableMedia& m_media;
    QString m_drive;
    const FddMessage& m_message;
    int m_disks = 0;
    QSet<QString> m_written;
    QString m_setFolder;  // where the set is made, ending with a slash
};

bool BackupRun::run() {
    const bool written = runSteps();
    removeOwnFiles();
    if (written) core::ShowDiskNotice(m_ctx, kSave, QStringLiteral("保存が終了しました。"));
    return written;
}

void BackupRun::removeOwnFiles() {
    const QString folder = m_setFolder;
    if (folder.isEmpty()) return;
    const QString archive = folder + QString::fromUtf16(kSetArchiveName);
    QStringList own = {archive, folder + QString::fromUtf16(kSetControlName)};
    for (int k = 1, n = DiskCount(QFile(archive).size()); n > 1 && k <= n; ++k)
        own << folder + PieceName(k);
    for (const QString& path : own)
        if (!m_written.contains(QFileInfo(path).absoluteFilePath())) QFile::remove(path);
    QDir().rmdir(folder);
}

bool BackupRun::runSteps() {
    // The set is made apart from the data folder's own files: a set the operator keeps there
    // under the same names stays as it is.
    m_setFolder = core::MakeBackupScratchFolder(m_ctx.paths);
    if (m_setFolder.isEmpty()) {
        core::ShowMsg(
            m_ctx, QStringLiteral("その他"), QStringLiteral("メッセージ"),
            QStringLiteral("作業フォルダ %1 を作れませんでした。")
                .arg(QDir::toNativeSeparators(m_ctx.paths.DataFolder +
                                              QString::fromUtf16(core::kBackupScratchFolder))));
        return false;
    }
    const QString folder = m_setFolder;
    const QString archive = folder + QString::fromUtf16(kSetArchiveName);
    if (!CreateLzhFile(m_ctx, m_ctx.paths.DataFolder, QString::fromUtf16(kSetDataFileName), folder,
                       QString::fromUtf16(kSetArchiveName)))
        return false;
    const qint64 archiveSize = QFile(archive).size();
    if (archiveSize <= 0) return false;
    const PreparedSet set = PrepareSetFiles(folder);
    m_disks = set.disks;
    if (m_disks == 0) {
        core::ShowMsg(m_ctx, QStringLiteral("その他"), QStringLiteral("メッセージ"),
                      set.written == disk::WriteResult::NoRoom
                          ? BackupNoRoomText(folder, archiveSize)
                          : QStringLiteral("作業ファイルを書き込めませんでした。"));
        return false;
    }
    if (!ask(kSave, QStringLiteral("%1 枚のフロッピーディスクを準備してださい。").arg(m_disks)))
        return false;
    for (int k = 1; k <= m_disks;) {
        const Disk disk = writeDisk(k);
        if (disk == Disk::Cancelled) return false;
        if (disk == Disk::Written) ++k;
    }
    return true;
}

BackupRun::Disk BackupRun::writeDisk(int k) {
    const QString n = QString::number(m_disks);
    if (!ask(kSave,
             QStringLiteral("%1/ %2枚目のフロッピーディスクをセットしてください。").arg(k).arg(n)))
        return Disk::Cancelled;
    if (!m_media.goodDrive(m_drive))
        return ask(kCheck, NoDiskText(m_media, m_drive)) ? Disk::Again : Disk::Cancelled;
    if (!m_media.writeTest(m_drive))
        return ask(kCheck,
                   QStringLiteral(
                       "フロッピーディスクが書き込み可能ではありません。確認してください。"))
                   ? Disk::Again
                   : Disk::Cancelled;

    const QString target = QDir(m_media.folder(m_drive)).absolutePath() + QLatin1Char('/');
    const QString data = m_setFolder;
    // A disk that is the data folder is no backup: it goes with the shop. One that is the
    // set's own scratch folder would clear the set it is to take.
    const QString at = QFileInfo(target).canonicalFilePath();
    if (at == QFileInfo(m_ctx.paths.DataFolder).canonicalFilePath() ||
        at == QFileInfo(data).canonicalFilePath())
        return ask(kCheck, QStringLiteral("%1 はデータフォルダです。バックアップは別のフォルダ"
                                          "かディスクに保存してください。")
                               .arg(QDir::toNativeSeparators(QDir::cleanPath(target))))
                   ? Disk::Again
                   : Disk::Cancelled;
    const QString piece = m_disks == 1 ? QString::fromUtf16(kSetArchiveName) : PieceName(k);
    show(QStringLiteral("%1/ %2 枚目のフロッピーディスクに保存中です･･･").arg(k).arg(n));
    disk::WriteResult written =
        ClearSetFiles(target, m_written) ? disk::WriteResult::Written : disk::WriteResult::Failed;
    if (written == disk::WriteResult::Written && k == 1)
        written = copyTo(target, data, QString::fromUtf16(kSetControlName));
    if (written == disk::WriteResult::Written) written = copyTo(target, data, piece);
    show(QString());
    if (written == disk::WriteResult::Written) return Disk::Written;
    if (written == disk::WriteResult::NoRoom) {
        // A disk too full for its piece takes no other try: the operator makes room first.
        qint64 needed = QFile(data + piece).size();
        if (k == 1) needed += QFile(data + QString::fromUtf16(kSetControlName)).size();
        core::ShowMsg(m_ctx, QStringLiteral("その他"), QStringLiteral("メッセージ"),
                      BackupNoRoomText(target, needed));
        return Disk::Cancelled;
    }
    return ask(kCheck, QStringLiteral(
                           "%1 枚目のフロッピーディスクに書き込めませんでした。確認してください。")
                           .arg(k))
               ? Disk::Again
               : Disk::Cancelled;
}

disk::WriteResult BackupRun::copyTo(const QString& folder, const QString& from,
                                    const QString& name) {
    // A name on the disk in another letter case is the same file to the restore: replace it.
    const QString existing = FindInFolder(folder, name);
    if (!existing.isEmpty() && !m_written.contains(existing) && !QFile::remove(existing))
        return disk::WriteResult::Failed;
    const QString to = folder + name;
    const disk::WriteResult written = disk::WriteFileCopy(from + name, to);
    if (written == disk::WriteResult::Written) m_written.insert(to);
    return written;
}

}  // namespace

core::Told FDDBuckUp(core::Context& ctx, archive::RemovableMedia& media, const QString& drive,
                     const FddMessage& message) {
    return BackupRun(ctx, media, drive, message).run();
}

}  // namespace rivo::maintenance
