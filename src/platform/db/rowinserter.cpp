/*
 * Runs one prepared statement again and again with new values. The constructor takes the statement
 * from the connection, or prepares it, and the destructor gives it back under the same SQL text.
 * In between, the bind methods fill places and run() executes and resets. A reset keeps the
 * bindings, so a place that is not bound again keeps the value of the run before. SQLite's errors
 * go through failed() to the Database.
 */
#include "platform/db/rowinserter.h"

#include <sqlite3.h>

#include <QByteArray>
#include <QSqlError>

#include "platform/db/database.h"
#include "platform/db/nativebind.h"
#include "platform/db/rowreader.h"

namespace rivo::db {

RowInserter::RowInserter(Database& db, const QString& sql) : m_db(db), m_sql(sql) {
    sqlite3* handle = db.nativeHandle();
    // Without a handle m_stmt stays null; ok() is then false and the binds and run() return false
    // at once.
    if (!handle) return;
    m_stmt = db.takeNative(sql);
    if (m_stmt) return;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v3(handle, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT,
                           &m_stmt, nullptr) != SQLITE_OK) {
        // Reported before the finalize, while the connection still holds the message of the failed
        // prepare.
        failed(sqlite3_extended_errcode(handle));
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
}

RowInserter::~RowInserter() {
    if (m_stmt) m_db.giveBackNative(m_sql, m_stmt);
}

bool RowInserter::insert(const QVariantList& values) {
    // The first value that cannot be bound ends the call before the statement runs.
    for (int i = 0; i < values.size(); ++i)
        if (!bind(i, values[i])) return false;
    return run();
}

bool RowInserter::bind(int index, const QVariant& value) {
    if (!m_stmt) return false;
    // Places count from 0 here but from 1 in SQLite, hence the + 1 in each bind method.
    const int bound = bindNative(m_stmt, index + 1, value);
    return bound == SQLITE_OK || failed(bound);
}

bool RowInserter::bindField(int index, const RowReader& row, int field) {
    if (!m_stmt || !row.m_ok) return false;
    const int bound =
        sqlite3_bind_value(m_stmt, index + 1, sqlite3_column_value(row.m_stmt, field));
    return bound == SQLITE_OK || failed(bound);
}

bool RowInserter::bindInt64(int index, qint64 value) {
    if (!m_stmt) return false;
    const int bound = sqlite3_bind_int64(m_stmt, index + 1, value);
    return bound == SQLITE_OK || failed(bound);
}

bool RowInserter::bindNull(int index) {
    if (!m_stmt) return false;
    const int bound = sqlite3_bind_null(m_stmt, index + 1);
    return bound == SQLITE_OK || failed(bound);
}

bool RowInserter::bindUtf8(int index, QByteArrayView text) {
    if (!m_stmt) return false;
    // SQLITE_TRANSIENT has SQLite copy the bytes at once, which is what lets bindText pass a
    // temporary array.
    const int bound = text.isNull() ? sqlite3_bind_null(m_stmt, index + 1)
                                    : sqlite3_bind_text(m_stmt, index + 1, text.data(),
                                                        int(text.size()), SQLITE_TRANSIENT);
    return bound == SQLITE_OK || failed(bound);
}

bool RowInserter::bindHeldUtf8(int index, const QByteArray& text) {
    if (!m_stmt) return false;
    // With SQLITE_STATIC SQLite keeps only the pointer, so `text` must not be changed or destroyed
    // before the run.
    const int bound = text.isNull() ? sqlite3_bind_null(m_stmt, index + 1)
                                    : sqlite3_bind_text(m_stmt, index + 1, text.constData(),
                                                        int(text.size()), SQLITE_STATIC);
    return bound == SQLITE_OK || failed(bound);
}

bool RowInserter::bindText(int index, const QString& text) {
    return bindUtf8(index, boundUtf8(text));
}

bool RowInserter::bindMoney(int index, const std::optional<Money>& amount) {
    if (!m_stmt) return false;
    int bound = SQLITE_OK;
    if (!amount)
        bound = sqlite3_bind_null(m_stmt, index + 1);
    else if (amount->isWhole())
        bound = sqlite3_bind_int64(m_stmt, index + 1, amount->wholeYen());
    else
        bound = bindNative(m_stmt, index + 1, amount->toVariant());
    return bound == SQLITE_OK || failed(bound);
}

bool RowInserter::run() {
    if (!m_stmt || !m_db.mayRun()) return false;
    const int stepped = sqlite3_step(m_stmt);
    // Reset at once, as SQLite refuses to bind to a statement that is still in progress. Resetting
    // after a failed step repeats that step's error, so the code read next still belongs to it.
    // Any result but SQLITE_DONE, a returned row included, counts as a failure.
    sqlite3_reset(m_stmt);
    return stepped == SQLITE_DONE || failed(sqlite3_extended_errcode(m_db.nativeHandle()));
}

bool RowInserter::failed(int code) {
    const QString message = QString::fromUtf8(sqlite3_errmsg(m_db.nativeHandle()));
    return m_db.fail(QSqlError(message, message, QSqlError::StatementError, QString::number(code)));
}

}  // namespace rivo::db
