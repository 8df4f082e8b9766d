#pragma once

#include <QString>

namespace rivo::db {
class Database;
}

namespace rivo::conversion {

// The files a take-over reaches through the data file's connection besides the data file: the
// old SQLite file, read by SQL, and a scratch file for the staged rows, which goes with all it
// holds when it is let go rather than being emptied row by row. Both are attached inside the
// run's transaction and let go after it (SQLite lets go of a file only outside a transaction).
inline constexpr char16_t kOldSchema[] = u"takeover_old";
inline constexpr char16_t kScratchSchema[] = u"takeover_scratch";

// Attaches the SQLite file at `path` read-only as kOldSchema, once; false when it cannot be, or
// another file is attached there. A failure here is no failure of the run.
[[nodiscard]] bool attachOldFile(db::Database& db, const QString& path);
// Attaches a new empty scratch file as kScratchSchema, once; false when it cannot be.
[[nodiscard]] bool attachScratch(db::Database& db);
// A name for a staging table of the scratch file, new to it.
QString newScratchName(const QString& stem);
// Lets go of both, outside any transaction; the scratch file is deleted.
void releaseTakeOverFiles(db::Database& db);

}  // namespace rivo::conversion
