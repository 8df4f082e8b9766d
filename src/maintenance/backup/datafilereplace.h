#pragma once

#include <QString>

namespace rivo::core {
class Context;
}

namespace rivo::maintenance {

enum class Snapshot { Taken, Damaged, Failed };
// Writes a consistent copy of the data file at `dataDbPath` to `target`, what is still in its
// journal included, while the program keeps it open. Damaged, with nothing written, when the
// data file fails the full check: a damaged file is never copied over a good backup.
Snapshot TakeDataSnapshot(const QString& dataDbPath, const QString& target);

// Puts the file `newFile` in place of the data file: the new file is checked whole and
// synced; both connections close (which folds the old file's journal in); the old file gets a
// second name (SetAsidePath) and the new one is renamed over it in one step, so that a power
// cut at any moment leaves the old or the new file under the data file's name, never
// neither; the connections open again, the schema is brought up to date and the company
// settings reloaded; only then is the second name removed. False, with the data file and
// connections as they were, when the file fails the check or cannot be put in place;
// `newFile` is then left for the caller to remove.
[[nodiscard]] bool ReplaceDataFile(core::Context& ctx, const QString& newFile);

}  // namespace rivo::maintenance
