#pragma once

#include <QByteArrayView>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <optional>

#include "platform/types/money.h"

struct sqlite3_stmt;

namespace rivo::db {

class Database;

// The rows of one SELECT read through SQLite's own interface, for a step that reads a whole
// large table: Qt's driver takes several times as long per value. Values read as Query gives
// them: Null as an invalid QVariant, "" as a non-null empty text, whole numbers as qlonglong,
// reals as double. A failed read counts as the connection's failed statements do. The
// statement, with `params` bound in order, comes from the connection's own cache when the same
// SQL ran before (a balance walk runs the same two reads for each billing target).
class RowReader {
public:
    RowReader(Database& db, const QString& sql, const QVariantList& params = {});
    ~RowReader();
    RowReader(const RowReader&) = delete;
    RowReader& operator=(const RowReader&) = delete;

    // False when the statement did not prepare or a row could not be read.
    [[nodiscard]] bool ok() const { return m_ok; }
    // The next row; false at the end or on a failed read.
    bool next();
    int fieldCount() const { return m_fields; }
    // The place of the field named `name` (letter case ignored, as Query reads by name); -1
    // when the statement has none.
    int indexOf(QByteArrayView name) const;
    QVariant value(int index) const;
    // The field without a QVariant, for a read whose every row counts: Null, the field as a
    // whole number (SQLite's conversion), and its UTF-8 text (valid until the next row).
    [[nodiscard]] bool isNull(int index) const;
    qint64 int64(int index) const;
    // The field as a real number, as CAST(… AS REAL) gives it (Null as 0).
    double real(int index) const;
    QByteArrayView utf8(int index) const;
    // The field as value(index).toString() gives it, a text without the UTF-16 copy SQLite
    // would make: a null QString for Null, a non-null one for the empty text.
    QString text(int index) const;
    // The field as Money::fromVariant(value(index)) reads it, without the QVariant.
    std::optional<Money> money(int index) const;
    // How the field is stored in this row.
    enum class Storage { Null, Integer, Real, Text, Blob };
    Storage storage(int index) const;

private:
    friend class RowInserter;

    Database& m_db;
    QString m_sql;
    sqlite3_stmt* m_stmt = nullptr;
    int m_fields = 0;
    bool m_ok = false;
};

}  // namespace rivo::db
