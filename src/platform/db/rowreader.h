#pragma once

#include <QString>
#include <QVariant>

struct sqlite3_stmt;

namespace rivo::db {

class Database;

// The rows of one SELECT read through SQLite's own interface, for a step that reads a whole
// large table: Qt's driver takes several times as long per value. Values read as Query gives
// them: Null as an invalid QVariant, "" as a non-null empty text, whole numbers as qlonglong,
// reals as double. A failed read counts as the connection's failed statements do.
class RowReader {
public:
    RowReader(Database& db, const QString& sql);
    ~RowReader();
    RowReader(const RowReader&) = delete;
    RowReader& operator=(const RowReader&) = delete;

    // False when the statement did not prepare or a row could not be read.
    bool ok() const { return m_ok; }
    // The next row; false at the end or on a failed read.
    bool next();
    int fieldCount() const { return m_fields; }
    QVariant value(int index) const;

private:
    Database& m_db;
    sqlite3_stmt* m_stmt = nullptr;
    int m_fields = 0;
    bool m_ok = false;
};

}  // namespace rivo::db
