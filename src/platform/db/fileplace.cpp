/*
 * Links, renames, removes and syncs files, with the containing folder synced after a change so
 * that the changed name reaches the disk as well as the data. An operation tells the process-wide
 * hook its name and path, then acts, then syncs the folder. The journal helpers are built on
 * RemoveFile and add the suffixes to the database path.
 */
#include "platform/db/fileplace.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace rivo::db {

namespace {

// A static inside the function is built at first use, so no start-up order matters. The reference
// lets SetFileStepHook assign to the same object that step() calls.
FileStepHook& hook() {
    static FileStepHook h;
    return h;
}

void step(const char* name, const QString& path) {
    if (hook()) hook()(name, path);
}

bool syncPath(const QString& path, int flags) {
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool syncFolderOf(const QString& path) {
    return syncPath(QFileInfo(path).absolutePath(), O_RDONLY | O_DIRECTORY);
}

}  // namespace

bool SyncFile(const QString& path) {
    step("sync", path);
    return syncPath(path, O_RDONLY);
}

bool RenameOver(const QString& from, const QString& to) {
    step("rename", to);
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return false;
    syncFolderOf(to);
    return true;
}

bool KeepSecondName(const QString& path, const QString& link) {
    step("link", link);
    // Answered before link() is tried, as its failure on an existing name would lead into the copy
    // below.
    if (QFileInfo::exists(link)) return false;
    if (::link(QFile::encodeName(path).constData(), QFile::encodeName(link).constData()) != 0) {
        if (!QFile::copy(path, link)) return false;
        // A hard link shares the data already there, but a copy is new data and needs its own
        // sync. A copy that cannot be synced is removed, so that `link` does not name a file that
        // may be incomplete.
        if (!syncPath(link, O_RDONLY)) {
            QFile::remove(link);
            return false;
        }
    }
    syncFolderOf(link);
    return true;
}

bool RemoveFile(const QString& path) {
    // A missing file counts as removed: the hook does not run and no folder is synced.
    if (!QFileInfo::exists(path)) return true;
    step("remove", path);
    if (!QFile::remove(path)) return false;
    syncFolderOf(path);
    return true;
}

const QStringList& JournalSuffixes() {
    static const QStringList suffixes{QStringLiteral("-wal"), QStringLiteral("-shm")};
    return suffixes;
}

bool RemoveJournal(const QString& path) {
    bool gone = true;
    // RemoveFile stands left of `&&` so that "-shm" is still tried after "-wal" has failed.
    for (const QString& suffix : JournalSuffixes()) gone = RemoveFile(path + suffix) && gone;
    return gone;
}

bool RemoveWithJournal(const QString& path) {
    // The journal goes first, so a stop between the two leaves a database without its journal, not
    // a journal waiting for the next file of that name.
    const bool journalGone = RemoveJournal(path);
    return RemoveFile(path) && journalGone;
}

QStringList ReplayedJournals(const QString& path) {
    QStringList found;
    // A missing file has size 0, so missing and empty journals both drop out here. "-shm" is not
    // asked about, as it holds only an index into the "-wal".
    for (const QString& suffix : {QStringLiteral("-wal"), QStringLiteral("-journal")})
        if (QFileInfo(path + suffix).size() > 0) found << path + suffix;
    return found;
}

void SetFileStepHook(FileStepHook h) { hook() = std::move(h); }

}  // namespace rivo::db
