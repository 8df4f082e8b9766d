#pragma once

#include <QString>

namespace rivo::core {
class Context;
}

namespace rivo::maintenance {

// True when `path` is a data file the program can take: it opens, passes SQLite's quick
// check and holds the settings row table and the customer ledger.
bool IsUsableDataFile(const QString& path);

// Writes a consistent copy of the data file at `dataDbPath` to `target`, what is still in its
// journal included, while the program keeps it open. False when no copy could be made.
bool TakeDataSnapshot(const QString& dataDbPath, const QString& target);

// Puts the file `newFile` in place of the data file, as the compaction replaces it: the new
// file is checked first; both connections close, the old file and its journal are set aside,
// the new one is renamed in, the connections open again, the schema is brought up to date
// and the company settings reloaded; only then is the old file removed. False, with the data
// file and connections as they were, when the file fails the check or cannot be put in place;
// `newFile` is then left for the caller to remove.
bool ReplaceDataFile(core::Context& ctx, const QString& newFile);

}  // namespace rivo::maintenance
