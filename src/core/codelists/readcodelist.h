#pragma once

#include <QString>
#include <QStringList>

namespace rivo::db {
class Database;
}

namespace rivo::core {

// The values of one code kind of "コードマスタ" for a pick list, in slot (`code`) order, free
// slots left out. An empty text is a value of its own and a value held in two slots is
// listed twice. Empty when the kind has no values or the read fails.
QStringList ReadCodeList(db::Database& dataDb, const QString& kind);

// Replaces the rows of a drop-down work table (one text field `sname`) with `values`, in
// order, in one step: a failure leaves the table as it was. `table` is one of our own
// work tables, never operator input.
[[nodiscard]] bool FillCodeWorkTable(db::Database& workDb, const QString& table,
                                     const QStringList& values);

}  // namespace rivo::core
