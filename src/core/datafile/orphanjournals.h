#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace rivo::core {

// Before a database file is made where there is none, the journals of that name go out of the
// way: SQLite would replay them into the new file, pages of a file that was moved or deleted
// (or of another copy) mixed into an empty one. Each journal SQLite would replay ("-wal",
// "-journal"), and the "-shm" with them, is renamed beside it to a name of its own,
// "<journal>.orphan" (".orphan2", ".orphan3", … when taken), bytes unchanged. Nothing is done
// while `dbPath` exists. The journals set aside, empty when there were none; nullopt when one
// could not be renamed: then no file may be made under that name.
struct SetAsideJournal {
    QString from;
    QString to;
};
[[nodiscard]] std::optional<QList<SetAsideJournal>> SetAsideOrphanJournals(const QString& dbPath);

}  // namespace rivo::core
