#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace rivo::db {

// The file operations that put a whole database file in place, each one durable before the
// next begins, so that a power cut between any two leaves either the file that was there or
// the new one, never neither and never half of one.

// Writes the file's data to the disk (fsync); false when it cannot be opened or synced.
[[nodiscard]] bool SyncFile(const QString& path);
// Moves `from` onto `to` in one step, replacing whatever `to` was, then syncs the folder so
// the new name survives a power cut. False, with both names as they were, on failure.
[[nodiscard]] bool RenameOver(const QString& from, const QString& to);
// Makes `link` a second name of `path` (a hard link, or a synced copy where the file system
// has none), then syncs the folder. Replaces nothing: false when `link` exists.
[[nodiscard]] bool KeepSecondName(const QString& path, const QString& link);
// Removes the file and the folder entry durably; true when it is gone (also when it was not
// there).
[[nodiscard]] bool RemoveFile(const QString& path);

// The journal files SQLite keeps beside a database in WAL mode ("-wal", "-shm").
const QStringList& JournalSuffixes();
// Removes the journal files of the database at `path` as RemoveFile does; true when both are
// gone. A journal left beside a file that another takes the place of would be replayed onto it.
[[nodiscard]] bool RemoveJournal(const QString& path);
// Removes a scratch database file and its journal files as RemoveFile does; true when all are
// gone.
[[nodiscard]] bool RemoveWithJournal(const QString& path);

// The journals SQLite would replay into the database at `path` when it next opens it (a
// "-wal" with frames, a "-journal" with content), those there.
[[nodiscard]] QStringList ReplayedJournals(const QString& path);

// Tests stop a step at each of the operations above in turn, as a power cut would: the hook
// runs before each one with its name and the path it acts on. Process-wide; empty in the
// program.
using FileStepHook = std::function<void(const char* step, const QString& path)>;
void SetFileStepHook(FileStepHook hook);

}  // namespace rivo::db
