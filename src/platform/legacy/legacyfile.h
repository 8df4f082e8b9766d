#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "platform/legacy/legacytable.h"

namespace rivo::legacy {

// The outcome of reading one table: a missing table or field is told, not fatal.
struct TableRead {
    // Unreadable: the reader gave up on the file (it ran past its time or memory limit, or
    // failed as a damaged file makes it fail); the file is not to be taken over at all.
    enum class Status { Ok, NoTable, NoField, Failed, Unreadable };
    Status status = Status::Failed;
    QString missing;  // the table or field that was not there
    LegacyTable table;
    [[nodiscard]] bool ok() const { return status == Status::Ok; }
};

// Takes one batch of a table's rows; false stops the read.
using RowBatch = std::function<bool(const LegacyTable& batch)>;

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
    // True once a read was Unreadable.
    [[nodiscard]] bool unreadable() const { return m_unreadable; }

protected:
    // As readInBatches, for one kind of file.
    virtual TableRead readBatches(const QString& table, int rows, const RowBatch& batch) = 0;

private:
    bool m_unreadable = false;
};

}  // namespace rivo::legacy
