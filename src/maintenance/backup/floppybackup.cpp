#include "maintenance/backup/floppybackup.h"

#include <QDir>
#include <QFile>

#include "core/context.h"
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

    bool ask(const QString& title, const QString& text) {
        return core::AskDisk(m_ctx, title, text);
    }
    void show(const QString& text) {
        if (m_message) m_message(text);
    }
    Disk writeDisk(int k);
    bool copyTo(const QString& folder, const QString& from, const QString& name);

    core::Context& m_ctx;
    archive::RemovableMedia& m_media;
    QString m_drive;
    const FddMessage& m_message;
    int m_disks = 0;
    QSet<QString> m_written;
};

bool BackupRun::run() {
    const QString folder = m_ctx.paths.DataFolder;
    const QString archive = folder + QString::fromUtf16(kSetArchiveName);
    const QString control = folder + QString::fromUtf16(kSetControlName);
    if (!CreateLzhFile(m_ctx, folder, QString::fromUtf16(kSetDataFileName),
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
    QFile::remove(archive);
    QFile::remove(control);
    core::ShowDiskNotice(m_ctx, kSave, QStringLiteral("保存が終了しました。"));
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
    const QString data = m_ctx.paths.DataFolder;
    show(QStringLiteral("%1/ %2 枚目のフロッピーディスクに保存中です･･･").arg(k).arg(n));
    bool ok = ClearSetFiles(target, m_written);
    if (ok && k == 1) ok = copyTo(target, data, QString::fromUtf16(kSetControlName));
    if (ok)
        ok =
            copyTo(target, data, m_disks == 1 ? QString::fromUtf16(kSetArchiveName) : PieceName(k));
    show(QString());
    if (ok) return Disk::Written;
    return ask(kCheck, QStringLiteral(
                           "%1 枚目のフロッピーディスクに書き込めませんでした。確認してください。")
                           .arg(k))
               ? Disk::Again
               : Disk::Cancelled;
}

bool BackupRun::copyTo(const QString& folder, const QString& from, const QString& name) {
    // A name on the disk in another letter case is the same file to the restore: replace it.
    const QString existing = FindInFolder(folder, name);
    if (!existing.isEmpty() && !m_written.contains(existing) && !QFile::remove(existing))
        return false;
    const QString to = folder + name;
    if (disk::WriteFileCopy(from + name, to) != disk::WriteResult::Written) return false;
    m_written.insert(to);
    return true;
}

}  // namespace

core::Told FDDBuckUp(core::Context& ctx, archive::RemovableMedia& media, const QString& drive,
                     const FddMessage& message) {
    return BackupRun(ctx, media, drive, message).run();
}

}  // namespace rivo::maintenance
