#pragma once

#include <QString>

#include "core/datafile/datafilecheck.h"

namespace rivo::core {
class Context;
}

namespace rivo::maintenance {

// How taking a snapshot of the data file ended. Only the full check's own answer makes it
// Damaged; a copy that found no room is NoRoom.
enum class [[nodiscard]] Snapshot{Taken, Damaged, NoRoom, Failed};
// Writes a consistent copy of the data file at `dataDbPath` to `target`, what is still in its
// journal included, while the program keeps it open. Damaged, with nothing written, when the
// data file fails the full check: a damaged file is never copied over a good backup.
Snapshot TakeDataSnapshot(const QString& dataDbPath, const QString& target);
// The room a snapshot of the data file may take: the file and its journal.
qint64 SnapshotRoom(const QString& dataDbPath);

struct [[nodiscard]] ReplaceOutcome {
    enum Result { Replaced, Unusable, NoRoom, Failed } result = Failed;
    core::DataFileVerdict verdict;  // Unusable: what the check found
};

// Puts the file `newFile` in place of the data file: the new file is judged whole without
// being written to, then synced; both connections close (which folds the old file's journal
// in); the old file gets a second name (SetAsidePath) and the new one is renamed over it in
// one step, so that a power cut at any moment leaves the old or the new file under the data
// file's name, never neither; the connections open again and the second name is removed;
// then the schema is brought up to date and the company settings reloaded. On any other
// outcome than Replaced the data file and connections are as they were; NoRoom when the data
// folder lacked room to open the new file or keep the old one's second name. `newFile` is
// then left for the caller to remove.
[[nodiscard]] ReplaceOutcome ReplaceDataFile(core::Context& ctx, const QString& newFile);

// What the operator is told when a replace did not happen: `unusable` for a file that is no
// usable data file, the lack of room in the data folder, or that the file could not be put in
// place.
QString ReplaceFailureText(const core::Context& ctx, const ReplaceOutcome& outcome,
                           const QString& unusable);

}  // namespace rivo::maintenance
