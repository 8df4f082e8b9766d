#pragma once

#include <QString>

namespace rivo::db {
class Database;
}

namespace rivo::core {

// Whether a data file can be used: what start-up, a restore and a copy-back ask before the
// program works on a file.
enum class DataFileState {
    Usable,
    Damaged,      // does not open, or its tables or settings row do not read
    Newer,        // marked by a later version of the program
    NotWritable,  // the file or its folder cannot be written
};

struct DataFileVerdict {
    DataFileState state = DataFileState::Damaged;
    QString version;  // the settings row's mark, when it read
    [[nodiscard]] bool usable() const { return state == DataFileState::Usable; }
};

// Checks an open connection. The quick check reads the schema, the settings row and the
// first and last row of every table (a few pages each, so a start keeps its speed): a file
// cut short or with an overwritten header fails it. `full` adds SQLite's quick_check over
// every page, for the steps that copy the file over something else (backup, copy,
// compaction). Reads only.
DataFileVerdict CheckDataFile(db::Database& db, bool full);
// The same on the file at `path`, through a connection of its own.
DataFileVerdict CheckDataFileAt(const QString& path, bool full);

// True when `mark` names a version after this program's ("99.00" against "2.28"). An empty
// or unreadable mark is not newer.
[[nodiscard]] bool IsNewerVersion(const QString& mark);

// The message naming `path` and what the operator can do, for a file that is not usable.
QString DataFileRefusal(const DataFileVerdict& verdict, const QString& path);

}  // namespace rivo::core
