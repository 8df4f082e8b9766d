#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "platform/legacy/legacytable.h"

namespace rivo::legacy {

// The outcome of reading one table: a missing table or field is told, not fatal.
struct [[nodiscard]] TableRead {
    // Unreadable: the reader gave up on the file (it ran past its time or memory limit, or
    // failed as a damaged file makes it fail); the file is not to be taken over at all.
    // Stopped: the file's watch asked to stop (LegacyFile::setWatch).
    enum class Status { Ok, NoTable, NoField, Failed, Unreadable, Stopped };
    Status status = Status::Failed;
    QString missing;  // the table or field that was not there
    LegacyTable table;
    [[nodiscard]] bool ok() const { return status == Status::Ok; }
    // Whether a take-over must end here rather than pass the table over.
    [[nodiscard]] bool endsRun() const {
        return status == Status::Unreadable || status == Status::Stopped;
    }
};

// Takes one batch of a table's rows; false stops the read.
using RowBatch = std::function<bool(const LegacyTable& batch)>;
// Told while a file is read: the table (empty while the file is opened) and the rows read of it
// so far; false stops the read, and every later read of the file.
using ReadWatch = std::function<bool(const QString& table, qint64 rows)>;

// How an old file is read, besides its path.
struct ReadSetup {
    ReadWatch watch;  // told from the opening on (LegacyFile::setWatch)
    // Where a reader that runs an outside library puts what that library prints (see
    // ChildLimits::logPath): emptied when the file is opened, and bounded.
    QString logPath;
};

// An old desktop-database file opened for reading: the predecessor products' files and the
// previous version's file. Nothing is ever written to it.
class LegacyFile {
public:
    virtual ~LegacyFile() = default;
    // All rows of `table`, sorted ascending by `order` (Null first). Every field of `order`
    // must exist, or the read reports NoField.
    TableRead read(const QString& table, const QStringList& order = {});
    // All rows of `table` in the file's order, handed to `batch` up to `rows` at a time, so
    // that a large table is never held whole. Each batch has the table's fields; the result
    // has them too, without rows. Failed when `batch` stopped the read.
    TableRead readInBatches(const QString& table, int rows, const RowBatch& batch);
    // The names of the file's tables.
    virtual QStringList tableNames() = 0;
    // The file's path when it is an SQLite file, which SQL may read directly; empty otherwise.
    virtual QString sqlitePath() const { return {}; }
    // True once a read was Unreadable.
    [[nodiscard]] bool unreadable() const { return m_unreadable; }

    // The watch told as each read starts, after each batch and, while a reader waits for its
    // outside library, at least every few tenths of a second.
    void setWatch(ReadWatch watch) { m_watch = std::move(watch); }
    // True once the watch asked to stop: every read is Stopped from then on.
    [[nodiscard]] bool stopped() const { return m_stopped; }
    // For a table read outside the reader (SQL on an SQLite file): tells the watch how many of
    // its rows are read; false once it asked to stop.
    [[nodiscard]] bool tellRead(const QString& table, qint64 rows);

protected:
    // As readInBatches, for one kind of file.
    virtual TableRead readBatches(const QString& table, int rows, const RowBatch& batch) = 0;
    // For a reader that waits: tells the watch how far the read in hand is; false to stop.
    [[nodiscard]] bool stillWanted();

private:
    ReadWatch m_watch;
    QString m_reading;
    qint64 m_rowsRead = 0;
    bool m_unreadable = false;
    bool m_stopped = false;
};

}  // namespace rivo::legacy
