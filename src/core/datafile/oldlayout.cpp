#include "core/datafile/oldlayout.h"

#include <sys/stat.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/context.h"
#include "core/datafile/datafilecheck.h"
#include "core/datafile/datafilejudge.h"
#include "core/datafile/datafilestart.h"
#include "core/datafile/shoplock.h"
#include "core/messages/showmsg.h"
#include "platform/db/database.h"
#include "platform/db/fileplace.h"
#include "platform/disk/filemode.h"
#include "platform/disk/folderlock.h"

namespace rivo::core {

namespace {

void tell(Context& ctx, const QString& text) {
    ShowMsg(ctx, QStringLiteral("その他"), QStringLiteral("メッセージ"), text);
}

QString shown(const QString& path) { return QDir::toNativeSeparators(QDir::cleanPath(path)); }

bool sameFolder(const QString& a, const QString& b) {
    const QFileInfo left(a), right(b);
    if (left.exists() && right.exists())
        return left.canonicalFilePath() == right.canonicalFilePath();
    return QDir::cleanPath(left.absoluteFilePath()) == QDir::cleanPath(right.absoluteFilePath());
}

// False when the file or its journal stays.
[[nodiscard]] bool removeWithJournal(const QString& path) {
    return db::RemoveFile(path) && db::RemoveJournal(path);
}

// Journals without their data file are no shop.
bool holdsDataFile(const QString& dataDbPath) {
    return QFileInfo::exists(dataDbPath) || QFileInfo::exists(SetAsidePath(dataDbPath));
}

// The copy is the shop's own to write, whatever the mode of the file it came from: it gets
// the mode of any file made new here.
bool copyWritable(const QString& from, const QString& copy) {
    return QFile::copy(from, copy) && disk::SetCreationMode(copy);
}

// The file and its journal, copied beside the new name under `copy`: the source is only read.
bool copyWithJournal(const QString& from, const QString& copy) {
    // A journal left from an earlier try would be taken for the copy's own.
    if (!removeWithJournal(copy)) return false;
    const QString wal = from + QStringLiteral("-wal");
    return copyWritable(from, copy) &&
           (!QFileInfo::exists(wal) || copyWritable(wal, copy + QStringLiteral("-wal")));
}

// Folds what the copy's journal holds into it, so it stands alone, and syncs it.
bool foldIn(const QString& copy) {
    {
        db::Database db;
        if (!db.openExisting(copy) || !db.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")))
            return false;
    }
    const QFileInfo left(copy + QStringLiteral("-wal"));
    return !(left.exists() && left.size() > 0) && db::RemoveJournal(copy) && db::SyncFile(copy);
}

QString copyName(const QString& to) { return to + QStringLiteral(".moving"); }

enum class [[nodiscard]] Copied{Ready, Refused, Failed};

// The data file, with its journal, copied beside its new name, checked before anything is
// written to the copy, and folded; `verdict` tells why one was refused. A copy that is not
// Ready is removed (the next start's sweep removes one a cut left).
Copied copyDataFile(const QString& from, const QString& to, DataFileVerdict& verdict) {
    const QString copy = copyName(to);
    Copied copied = Copied::Failed;
    if (copyWithJournal(from, copy)) {
        verdict = JudgeDataFile(copy, false);
        // The operator knows the journal by its own name, not the copy's.
        if (verdict.state == DataFileState::ForeignJournal)
            verdict.journal = from + QStringLiteral("-wal");
        if (!verdict.usable())
            copied = Copied::Refused;
        else if (foldIn(copy))
            copied = Copied::Ready;
    }
    if (copied != Copied::Ready) (void)removeWithJournal(copy);
    return copied;
}

// The work file as far as it goes: a new one can be made.
void moveWorkFile(const QString& from, const QString& to) {
    if (!QFileInfo(from).isFile() || QFileInfo::exists(to)) return;
    const QString copy = copyName(to);
    if (!copyWithJournal(from, copy) || !foldIn(copy) || !db::RenameOver(copy, to))
        (void)removeWithJournal(copy);
}

// What tells one copy of a file from another: its size, the time it was last written to the
// nanosecond and a digest of its first pages (the header, which every write moves on), or "-"
// when there is none. A program that opened the old copy after the move changed at least its
// journal or its time.
QByteArray fingerprint(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return QByteArrayLiteral("-");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QByteArrayLiteral("?");
    const qint64 written = qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    return QByteArray::number(qint64(st.st_size)) + ' ' + QByteArray::number(written) + ' ' +
           QCryptographicHash::hash(file.read(64 * 1024), QCryptographicHash::Sha256).toHex();
}

// The old data file as the move took it: its name in the old folder, then its fingerprint and
// its journal's.
QByteArray identity(const QString& source) {
    return QFileInfo(source).fileName().toUtf8() + ' ' + fingerprint(source) + ' ' +
           fingerprint(source + QStringLiteral("-wal"));
}

// Written whole and synced before the data file takes its new name.
bool leaveMarker(const QString& oldFolder, const QString& dataFolder, const QString& source) {
    const QString marker = oldFolder + QString::fromUtf16(kMovedMarkerName);
    const QString written = marker + QStringLiteral(".new");
    QFile file(written);
    const QByteArray text = QDir::cleanPath(dataFolder).toUtf8() + '\n' + identity(source) + '\n';
    const bool ok = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                    file.write(text) == text.size() && file.flush();
    file.close();
    if (ok && db::SyncFile(written) && db::RenameOver(written, marker)) return true;
    QFile::remove(written);
    return false;
}

// The identity of the moved copy as the note in `oldFolder` records it; empty when there is
// none (an earlier build's note).
QByteArray recordedIdentity(const QString& oldFolder) {
    QFile marker(oldFolder + QString::fromUtf16(kMovedMarkerName));
    if (!marker.open(QIODevice::ReadOnly)) return {};
    (void)marker.readLine(4096);
    return marker.readLine(4096).trimmed();
}

// The name the recorded identity begins with, when it is one of the files a move takes (the
// data file or the one a cut-off restore set aside); empty otherwise.
QString recordedName(const QByteArray& recorded) {
    const QString name = QString::fromUtf8(recorded.left(recorded.indexOf(' ')));
    const QString data = QString::fromUtf16(kDataDbName);
    return name == data || name == QFileInfo(SetAsidePath(data)).fileName() ? name : QString();
}

// The old data file the note says the move took, when it is still that very copy; empty when
// the note records none or the file there is another.
QString movedCopy(const QString& oldFolder) {
    const QByteArray recorded = recordedIdentity(oldFolder);
    const QString name = recordedName(recorded);
    if (name.isEmpty()) return {};
    const QString copy = oldFolder + name;
    return identity(copy) == recorded ? copy : QString();
}

// A cut after the moved copy went may leave its journal and the work file beside it: the
// journal goes only while it is still the one the move took; the work file holds nothing
// posted and has no data file beside it any more.
void removeLeftovers(const QString& oldFolder) {
    const QByteArray recorded = recordedIdentity(oldFolder);
    const QString name = recordedName(recorded);
    const QByteArray journal = fingerprint(oldFolder + name + QStringLiteral("-wal"));
    if (!name.isEmpty() && journal != "-" && recorded.endsWith(QByteArray(' ' + journal)))
        (void)db::RemoveJournal(oldFolder + name);
    (void)removeWithJournal(oldFolder + QString::fromUtf16(kWorkDbName));
}

// What stays of the shop in the old folder once it stands in the new one: only the very copy
// that moved, with its journal and the work file beside it. An old file that stays is never
// moved over it: the note names where the shop went.
void removeOldShop(const QString& copy, const QString& oldFolder) {
    (void)removeWithJournal(copy);
    (void)removeWithJournal(oldFolder + QString::fromUtf16(kWorkDbName));
}

void tellBothFolders(Context& ctx, const QString& from, const QString& to) {
    tell(ctx, QStringLiteral("以前のデータフォルダ %1 にもデータファイルが残っています。"
                             "このプログラムが使うのはデータフォルダ %2 のデータで、%1 の"
                             "データは使いません。%1 のデータを使う場合は、%2 の %3 を別の"
                             "場所へ移してから起動し直すと、%1 のデータが %2 へ移ります。"
                             "使わない場合は %1 の %3 を削除してください。")
                  .arg(from, to, QString::fromUtf16(kDataDbName)));
}

bool failed(Context& ctx, const QString& cannot, const QString& from, const QString& to) {
    tell(ctx, cannot + QStringLiteral("データフォルダ %1 に書き込めるか、空きが足りているかを確か"
                                      "めてから、もう一度起動してください。データは %2 に残って"
                                      "います。")
                           .arg(to, from));
    return false;
}

void tellMoved(Context& ctx, const QString& from, const QString& to) {
    tell(ctx, QStringLiteral("データの置き場所が変わりました。以前のデータフォルダ %1 のデータを、"
                             "データフォルダ %2 へ移しました。これからは %2 のデータを使います。")
                  .arg(from, to));
}

}  // namespace

QString OldLayoutDataFolder(const QString& programFolder) {
    return QDir::cleanPath(programFolder) + QStringLiteral("/data/");
}

QString MovedShopFolder(const QString& folder) {
    QFile marker(QDir(folder).filePath(QString::fromUtf16(kMovedMarkerName)));
    if (!marker.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(marker.readLine(4096)).trimmed();
}

bool TakeOverOldLayout(Context& ctx) {
    const AppPaths& paths = ctx.paths;
    const QString oldFolder = OldLayoutDataFolder(paths.ProgramFolder);
    const QString oldData = oldFolder + QString::fromUtf16(kDataDbName);
    if (sameFolder(oldFolder, paths.DataFolder)) return true;
    // A restore cut short left only the set-aside file: that is the shop.
    QString source = oldData;
    if (!QFileInfo(source).isFile()) source = SetAsidePath(oldData);
    const bool oldShop = QFileInfo(source).isFile();
    // The note names this folder and the shop stands here: the move happened, and a cut may
    // have left some of the old files.
    const QString note = MovedShopFolder(oldFolder);
    const bool moved = QFileInfo::exists(paths.DataDbPath) && !note.isEmpty() &&
                       sameFolder(note, paths.DataFolder);
    if (!oldShop && !moved) return true;

    const QString from = shown(oldFolder), to = shown(paths.DataFolder);
    disk::FolderLock oldLock;
    // A folder that cannot be locked cannot be written either: no program runs a shop there.
    const disk::FolderLock::State locked = oldLock.take(oldFolder, source);
    if (locked == disk::FolderLock::State::Denied) {
        tell(ctx, QStringLiteral("以前のデータフォルダ %1 のロックファイル %2 はユーザー %3 の"
                                 "もので、このユーザーでは開けないため、データをデータフォルダ "
                                 "%4 へ移せません。")
                      .arg(from, disk::FolderLock::fileName(), oldLock.owner(), to));
        return false;
    }
    if (locked == disk::FolderLock::State::Held) {
        tell(ctx, QStringLiteral("以前のデータフォルダ %1 のデータは、%2 が使っているため、"
                                 "データフォルダ %3 へ移せません。そのプログラムを終了してから、"
                                 "もう一度起動してください。")
                      .arg(from, HolderText(oldLock.holder()), to));
        return false;
    }
    if (moved && oldShop) {
        // A cut move left the very copy it moved: it goes, the operator told first. Any other
        // data file there (used after the move, or put there since) is a shop of its own.
        const QString copy = movedCopy(oldFolder);
        if (copy.isEmpty()) {
            tellBothFolders(ctx, from, to);
            return true;
        }
        tellMoved(ctx, from, to);
        removeOldShop(copy, oldFolder);
        return true;
    }
    if (moved) {
        removeLeftovers(oldFolder);
        return true;
    }
    if (holdsDataFile(paths.DataDbPath)) {
        tellBothFolders(ctx, from, to);
        return true;
    }

    const QString cannot =
        QStringLiteral("以前のデータフォルダ %1 のデータを、データフォルダ %2 へ移せませんでした。")
            .arg(from, to);
    if (!QDir().mkpath(paths.DataFolder)) return failed(ctx, cannot, from, to);
    // Journals here without their file would be replayed into the shop moved in.
    if (!SetAsideJournalsOfMissingFiles(ctx)) return false;
    DataFileVerdict verdict;
    const Copied copied = copyDataFile(source, paths.DataDbPath, verdict);
    if (copied == Copied::Refused) {
        tell(ctx, cannot + DataFileRefusal(verdict, source));
        return false;
    }
    if (copied == Copied::Failed) return failed(ctx, cannot, from, to);
    moveWorkFile(oldFolder + QString::fromUtf16(kWorkDbName), paths.WorkDbPath);
    // The note stands before the shop does, so that every moment after the shop stands in
    // the new folder the old one says where it went.
    if (!leaveMarker(oldFolder, paths.DataFolder, source) ||
        !db::RenameOver(copyName(paths.DataDbPath), paths.DataDbPath)) {
        (void)removeWithJournal(copyName(paths.DataDbPath));
        return failed(ctx, cannot, from, to);
    }
    tellMoved(ctx, from, to);
    // Still the copy that moved: the old folder's lock kept every program out meanwhile.
    if (const QString copy = movedCopy(oldFolder); !copy.isEmpty()) removeOldShop(copy, oldFolder);
    return true;
}

}  // namespace rivo::core
