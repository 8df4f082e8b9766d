#pragma once

#include <QByteArrayView>
#include <QString>
#include <QVariantList>
#include <optional>

#include "platform/types/money.h"

struct sqlite3_stmt;

namespace rivo::db {

class Database;
class RowReader;

// One INSERT run for many rows through SQLite's own interface, for a step that writes many
// rows (a take-over staging its rows, a slip its lines), or any other statement that returns
// no rows: Qt's driver takes several times as long to bind and run each row. The statement stays
// prepared on the connection for the next run of the same SQL. Values are bound as the rest of this
// layer binds them; a failed row counts as the connection's failed statements do (Database::fail).
class RowInserter {
public:
    RowInserter(Database& db, const QString& sql);
    ~RowInserter();
    RowInserter(const RowInserter&) = delete;
    RowInserter& operator=(const RowInserter&) = delete;

    // False when the statement did not prepare.
    [[nodiscard]] bool ok() const { return m_stmt != nullptr; }
    // Runs once with `values` bound in order; false when it failed.
    [[nodiscard]] bool insert(const QVariantList& values);
    // The same in steps, for values the caller holds in several places: each value bound by
    // its place (from 0), then one run.
    [[nodiscard]] bool bind(int index, const QVariant& value);
    // A field of the row `row` stands on, bound as it is stored (its kind kept as SQLite holds
    // it), with no copy through a QVariant.
    [[nodiscard]] bool bindField(int index, const RowReader& row, int field);
    // A whole number or Null, bound without a QVariant.
    [[nodiscard]] bool bindInt64(int index, qint64 value);
    [[nodiscard]] bool bindNull(int index);
    // A text already in UTF-8 (see boundUtf8), bound without a conversion; a null view binds
    // Null.
    [[nodiscard]] bool bindUtf8(int index, QByteArrayView text);
    // The same without a copy, for bytes the caller holds unchanged until run() has returned
    // (a text every row of a slip repeats).
    [[nodiscard]] bool bindHeldUtf8(int index, const QByteArray& text);
    // A text as bind() binds it, passed to SQLite as UTF-8, which the file stores, rather than
    // through a QVariant: Null for a null text, the empty text for an empty one.
    [[nodiscard]] bool bindText(int index, const QString& text);
    // An amount as bind(amount.toVariant()) binds it; none binds Null.
    [[nodiscard]] bool bindMoney(int index, const std::optional<Money>& amount);
    [[nodiscard]] bool run();

private:
    bool failed(int code);

    Database& m_db;
    QString m_sql;
    sqlite3_stmt* m_stmt = nullptr;
};

}  // namespace rivo::db
