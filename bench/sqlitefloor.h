#pragma once

#include <sqlite3.h>

#include <QHash>
#include <QString>
#include <QStringList>

namespace rivo::bench {

// The floor a step is measured against: a connection of SQLite's own C interface to the same
// file, with prepared statements and no layer between, as a program written for the one task
// would run it. Its own connection, so nothing it does shares the program's caches.
class SqliteFloor {
public:
    // WAL, with the sync given (the data file's FULL; NORMAL for a scratch table's refill), and
    // the files of `attached` reachable by their names.
    SqliteFloor(const QString& path, const char* synchronous, const QStringList& attached = {});
    ~SqliteFloor();
    SqliteFloor(const SqliteFloor&) = delete;
    SqliteFloor& operator=(const SqliteFloor&) = delete;

    sqlite3* db() const { return m_db; }
    // Runs statements without values; aborts on failure (a floor that fails measures nothing).
    void exec(const char* sql);
    // The statement of `sql`, prepared at its first use and kept for the next.
    sqlite3_stmt* prepare(const QString& sql);
    // Steps a statement to its end and resets it.
    void run(sqlite3_stmt* stmt);
    // Binds text.
    static void bind(sqlite3_stmt* stmt, int index, const QString& text);

private:
    sqlite3* m_db = nullptr;
    QHash<QString, sqlite3_stmt*> m_statements;
};

}  // namespace rivo::bench
