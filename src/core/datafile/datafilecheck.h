#pragma once

#include <QString>

namespace rivo::db {
class Database;
}

namespace rivo::core {

// Whether a data file can be used: what start-up, a restore and a copy-back ask before the
// program works on a file.
enum class [[nodiscard]] DataFileState{
    Usable,
    Damaged,         // does not open, or its tables or settings row do not read, or SQLite's
                     // quick check finds fault with it
    Newer,           // marked by a later version of the program
    UnknownMark,     // marked with something that is no version number
    NotWritable,     // the file or its folder cannot be written
    NoRoom,          // the check itself could not write what it needs: no judgement on the file
    ForeignJournal,  // sound alone, but not with the journal beside it
    NoSettings,      // the settings table holds no row: nothing says what the shop is
};

struct [[nodiscard]] DataFileVerdict {
    DataFileState state = DataFileState::Damaged;
    QString version;    // the settings row's mark, when it read
    QString folder;     // NoRoom: the folder that lacked room
    qint64 needed = 0;  // NoRoom: the bytes wanted there, 0 when not known
    QString journal;    // ForeignJournal: the journal file
    [[nodiscard]] bool usable() const { return state == DataFileState::Usable; }
};

// Checks an open connection. The quick check reads the schema, the settings row and the
// first and last row of every table (a few pages each, so a start keeps its speed): a file
// cut short or with an overwritten header fails it. `full` adds SQLite's quick_check over
// every page, for the steps that copy the file over something else (backup, copy,
// compaction). Reads only. A read that fails for lack of room (a journal index that cannot
// grow) is NoRoom, never Damaged.
DataFileVerdict CheckDataFile(db::Database& db, bool full);

// The message naming `path` and what the operator can do, for a file that is not usable.
QString DataFileRefusal(const DataFileVerdict& verdict, const QString& path);

}  // namespace rivo::core
