#pragma once

#include <QString>
#include <QStringList>

#include "platform/legacy/legacytable.h"

namespace rivo::legacy {

// The outcome of reading one table: a missing table or field is told, not fatal.
struct TableRead {
    enum class Status { Ok, NoTable, NoField, Failed };
    Status status = Status::Failed;
    QString missing;  // the table or field that was not there
    LegacyTable table;
    bool ok() const { return status == Status::Ok; }
};

// An old desktop-database file opened for reading: the predecessor products' files and the
// previous version's file. Nothing is ever written to it.
class LegacyFile {
public:
    virtual ~LegacyFile() = default;
    // All rows of `table`, sorted ascending by `order` (Null first). Every field of `order`
    // must exist, or the read reports NoField.
    TableRead read(const QString& table, const QStringList& order = {});

protected:
    virtual TableRead readAll(const QString& table) = 0;
};

}  // namespace rivo::legacy
