#include "maintenance/backup/floppyrestore.h"

#include <QDir>
#include <QFile>
#include <cerrno>

#include "core/companysettings.h"
#include "core/context.h"
#include "core/messages/ownboxes.h"
#include "core/messages/showmsg.h"
#include "maintenance/backup/diskfiles.h"
#include "maintenance/backup/lzhfiles.h"
#include "maintenance/backup/nodisk.h"
#include "maintenance/backup/noroomtexts.h"
#include "platform/archive/lhareader.h"
#include "platform/archive/removablemedia.h"
#include "platform/disk/diskroom.h"
#include "platform/disk/wholefile.h"

namespace rivo::maintenance {

namespace {

const QString kRead = QString::fromUtf16(core::kFloppyReadTitle);
const QString kCheck = QString::fromUtf16(core::kFloppyCheckTitle);

// A scratch file that is removed when it goes out of scope, however the step ends.
struct ScratchFile {
    explicit ScratchFile(QString file) : path(std::move(file)) {}
    ~ScratchFile() { QFile::remove(path); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    const QString path;
};

class RestoreRun {
public:
    RestoreRun(core::Context& ctx, archive::RemovableMedia& media, QString drive,
               const FddMessage& message)
        : m_ctx(ctx), m_media(media), m_drive(std::move(drive)), m_message(message) {}

    bool run();

private:
    enum class Disk { Read, Again, Cancelled, NoRoom };

    bool ask(const QString& title, const QString& text) {
        return core::AskDisk(m_ctx, title, text);
    }
    void show(const QString& text) {
        if (m_message) m_message(text);
    }
    bool readCount();
    Disk readDisk(int k, QFile& joined);
    bool pieceFits(int k, qint64 size) const;
    qint64 roomNeeded(int k) const;

    core::Context& m_ctx;
    archive::RemovableMedia& m_media;
    QString m_drive;
    const FddMessage& m_message;
    int m_disks = 0;
    qint64 m_lastPiece = 0;
    qint64 m_unpacked = 0;  // the data file's length in the archive; 0 while not known
};

// Waits for the first disk of a set and takes its disk count.
bool RestoreRun::readCount() {
    while (!m_media.goodDrive(m_drive))
        if (!ask(kCheck, NoDiskText(m_media, m_drive))) return false;
    for (;;) {
        QFile control(FindInFolder(m_media.folder(m_drive), QString::fromUtf16(kSetControlName)));
        // A count that is missing or not above 0 makes it the wrong disk as well.
        if (control.open(QIODevice::ReadOnly)) {
            if (const auto count = ParseControlText(control.read(100))) {
                m_disks = *count;
                return true;
            }
        }
        if (!ask(kCheck, QStringLiteral("フロッピーディスクが違います。確認してください。")))
            return false;
    }
}

bool RestoreRun::run() {
    if (!ask(kRead,
             QStringLiteral("RIVO販売Sellora") +
                 QStringLiteral("をバックアップしたフロッピーディスクの「1」をセットしてださい。")))
        return false;
    if (!readCount()) return false;
    if (!ask(kCheck,
             QStringLiteral("フロッピーディスクは %1 枚です。よろしいですか。").arg(m_disks)))
        return false;

    // The pieces are joined under a name no set file has: the disk may be the data folder
    // itself, and a source is only ever read. The joined file goes on every way out.
    const QString joinedName = QStringLiteral("rivodata2K.joined");
    const ScratchFile joinedFile(m_ctx.paths.DataFolder + joinedName);
    QFile joined(joinedFile.path);
    errno = 0;
    if (!joined.open(QIODevice::ReadWrite | QIODevice::Truncate)) {
        core::ShowMsg(m_ctx, QStringLiteral("その他"), QStringLiteral("メッセージ"),
                      disk::IsNoRoomError(errno)
                          ? LoadNoRoomText(m_ctx, 0)
                          : QStringLiteral("データフォルダ %1 に書き込めないため、データを読み"
                                           "込めません。データは変更されていません。")
                                .arg(QDir::toNativeSeparators(m_ctx.paths.DataFolder)));
        return false;
    }
    for (int k = 1; k <= m_disks;) {
        const Disk disk = readDisk(k, joined);
        if (disk == Disk::Cancelled) return false;
        if (disk == Disk::NoRoom) {
            core::ShowMsg(m_ctx, QStringLiteral("その他"), QStringLiteral("メッセージ"),
                          LoadNoRoomText(m_ctx, roomNeeded(k)));
            return false;
        }
        if (disk == Disk::Read) ++k;
    }
    joined.close();
    const bool replaced =
        DefrostOrm(m_ctx, m_ctx.paths.DataFolder, QString::fromUtf16(kSetDataFileName), joinedName,
                   QStringLiteral("%1 のフロッピーディスク").arg(m_drive));
    if (replaced) core::ShowDiskNotice(m_ctx, kRead, QStringLiteral("読込が終了しました。"));
    return replaced;
}

// What the restore writes in the data folder at once: the joined archive (every piece but the
// last fills its disk; the last is known once its disk is read, a whole disk until then) and
// the data file unpacked from it.
qint64 RestoreRun::roomNeeded(int k) const {
    const qint64 joined = m_disks == 1 ? m_lastPiece
                                       : qint64(m_disks - 1) * FddPieceSize +
                                             (k == m_disks ? m_lastPiece : FddPieceSize);
    return joined + m_unpacked;
}

// Every piece but the last fills its disk exactly; the last holds the rest.
bool RestoreRun::pieceFits(int k, qint64 size) const {
    if (m_disks == 1) return size > 0;
    return k < m_disks ? size == FddPieceSize : size > 0 && size <= FddPieceSize;
}

RestoreRun::Disk RestoreRun::readDisk(int k, QFile& joined) {
    const QString n = QString::number(m_disks);
    if (!ask(kRead,
             QStringLiteral("%1/ %2枚目のフロッピーディスクをセットしてください。").arg(k).arg(n)))
        return Disk::Cancelled;
    if (!m_media.goodDrive(m_drive))
        return ask(kCheck, NoDiskText(m_media, m_drive)) ? Disk::Again : Disk::Cancelled;
    const QString name = m_disks == 1 ? QString::fromUtf16(kSetArchiveName) : PieceName(k);
    const QString piece = FindInFolder(m_media.folder(m_drive), name);
    if (piece.isEmpty())
        return ask(kCheck,
                   QStringLiteral(
                       "これは %1 枚目のフロッピーディスクではありません。確認してください。")
                       .arg(k))
                   ? Disk::Again
                   : Disk::Cancelled;

    show(QStringLiteral("%1/ %2 枚目のフロッピーディスクを読込中です･･･").arg(k).arg(n));
    m_lastPiece = QFile(piece).size();
    if (k == 1) {
        // The first disk tells the whole need before anything is joined.
        m_unpacked = archive::LhaReader::memberLength(piece, QString::fromUtf16(kSetDataFileName))
                         .value_or(0);
        const qint64 room = disk::RoomIn(m_ctx.paths.DataFolder);
        if (room >= 0 && room < roomNeeded(k)) {
            show(QString());
            return Disk::NoRoom;
        }
    }
    const auto appended = pieceFits(k, m_lastPiece) ? disk::AppendWholeFile(piece, joined)
                                                    : disk::WriteResult::Failed;
    show(QString());
    if (appended == disk::WriteResult::Written) return Disk::Read;
    if (appended == disk::WriteResult::NoRoom) return Disk::NoRoom;
    return ask(kCheck, QStringLiteral(
                           "%1 枚目のフロッピーディスクを読み込めませんでした。確認してください。")
                           .arg(k))
               ? Disk::Again
               : Disk::Cancelled;
}

}  // namespace

core::Told RestoreOrm(core::Context& ctx, archive::RemovableMedia& media, const QString& drive,
                      const FddMessage& message) {
    return RestoreRun(ctx, media, drive, message).run();
}

core::Told RunFloppyRestore(core::Context& ctx, archive::RemovableMedia& media,
                            const QString& drive, const FddMessage& message) {
    const bool replaced = RestoreOrm(ctx, media, drive, message);
    core::LoadJisyaInfo(ctx);
    return replaced;
}

}  // namespace rivo::maintenance
