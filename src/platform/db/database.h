#pragma once

#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>

#include "platform/db/sqlfunction.h"

struct sqlite3;
struct sqlite3_context;
struct sqlite3_stmt;
struct sqlite3_value;

// Which of the data layer's ways to a database to use when:
// - Database::exec, scalar and query: one statement, or one read walked once.
// - Statement: one statement run many times with new values inside a step (a balance walk, a
//   slip's lines), parsed once.
// - RecordSet: the few rows of one table a step edits or adds by field name, where older files
//   may lack a field (the upsert and replace patterns).
// - RowInserter and RowReader: a large batch written into or read out of a table (the
//   take-overs of earlier files), past Qt's driver for speed.
// - Database::defineFunction (SqlFunction): a C++ rule that a set-based statement calls, so a
//   step need not go row by row; defineNativeFunction for one called on every row of a large
//   set (the balance walk's UPDATE).
// - Transaction: around every step that writes more than one row.
// All of them bind values; none pastes a value into SQL text.

namespace rivo::db {

class Query;

struct ColumnInfo {
    QString name;
    QString declaredType;
};

// One open SQLite file: the data-access layer every subsystem reaches the three database
// files through. Every value from the operator travels as a bound parameter; statements
// that fail report false. Only a refused row (a constraint or type error) may be passed
// over; any other failure, and any statement after SQLite has ended a step's transaction by
// itself, marks the step as broken so that its guard rolls it back (see Transaction).
class Database {
public:
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens (creating when missing) the file; WAL journal and full sync, so a power cut
    // never leaves half a step on disk.
    [[nodiscard]] bool open(const QString& path);
    // As open(), but a path that names no file is an error, not a new empty database (for
    // connections to a file that another part of the program owns).
    [[nodiscard]] bool openExisting(const QString& path);
    // As openExisting(), for a file that holds only what the program can make again (the work
    // file): its commits are never flushed to the disk (synchronous OFF). The WAL journal keeps
    // the file whole when the program ends abruptly; after a power cut it may be damaged, and
    // its owner makes it again (see foundDamaged).
    [[nodiscard]] bool openScratch(const QString& path);
    // Opens an existing file for reading only (the postal dictionary): nothing is written to
    // it, not even the journal mode; false when it is missing or no database.
    [[nodiscard]] bool openReadOnly(const QString& path);
    // Opens an existing file as it lies on disk, to judge it before anything uses it: read
    // only, without locks, and with no journal beside it read, made or changed (SQLite's
    // immutable mode). Only for a file that no connection has open; a journal beside it is
    // not part of what this connection reads.
    [[nodiscard]] bool openImmutable(const QString& path);
    void close();
    // Closes without folding the journal into the file, as a close otherwise does when it is
    // the file's last connection: for a file that is refused and must stay as it was.
    void closeWithoutCheckpoint();
    [[nodiscard]] bool isOpen() const;
    QString path() const { return m_path; }

    [[nodiscard]] bool exec(const QString& sql, const QVariantList& params = {});
    // Runs a script of ";"-separated statements (schema files); stops at the first failure.
    [[nodiscard]] bool execScript(const QString& script);
    [[nodiscard]] Query query(const QString& sql, const QVariantList& params = {});
    // First column of the first row; nullopt when there is no row or the statement fails.
    [[nodiscard]] std::optional<QVariant> scalar(const QString& sql,
                                                 const QVariantList& params = {});
    // Rows changed by the last successful exec().
    int rowsAffected() const { return m_rowsAffected; }
    QString lastError() const { return m_lastError; }
    // True when the last failure, an open included, came from a write that found no room (a
    // full disk or quota, or the file-size limit), not from the file.
    bool lastFailureLackedRoom() const { return m_lackedRoom; }
    // True once a statement or the open found the file damaged or unreadable (SQLite's corrupt,
    // not-a-database or an I/O error other than lack of room), until the connection is opened
    // again. Such an error of a file attached to the connection leaves it false.
    bool foundDamaged() const { return m_damaged; }

    // Makes another file reachable as `schema`.table on this connection, once: the stand-in
    // for naming a file in an IN clause. The path is bound, so blanks, quotes and kanji are safe.
    [[nodiscard]] bool attach(const QString& schema, const QString& path);
    [[nodiscard]] bool detach(const QString& schema);
    // Detaches every schema attached on `path` (the file is about to be replaced); true when
    // none is left.
    [[nodiscard]] bool detachFile(const QString& path);

    // Makes a C++ rule callable from this connection's SQL as `name`, once per connection, so a
    // step can shape its rows in one set-based statement instead of row by row through the
    // driver (see SqlFunction). False when it cannot be registered.
    [[nodiscard]] bool defineFunction(const QString& name, int argCount, SqlFunction function);
    // The same for a rule written against SQLite's own interface, for a statement that calls it
    // on every row of a large set, where a QVariant per value would cost more than the row.
    using NativeFunction = void (*)(sqlite3_context*, int, sqlite3_value**);
    [[nodiscard]] bool defineNativeFunction(const QString& name, int argCount,
                                            NativeFunction function);

    QStringList tables();
    [[nodiscard]] bool hasTable(const QString& table);
    QList<ColumnInfo> columns(const QString& table);
    // Field names compare without regard to letter case, as the file format always did.
    [[nodiscard]] bool hasColumn(const QString& table, const QString& column);
    // Adds a field by its legacy type code; existing rows keep their values and the new
    // field is Null in them. False for an unknown code or a field already there.
    [[nodiscard]] bool addField(const QString& table, const QString& field, int typeCode,
                                int length);

    // Writes a compacted copy of the whole file to `target` (which must not exist).
    [[nodiscard]] bool vacuumInto(const QString& target);

    // Savepoint-based, so scopes may nest; used through Transaction. While one is open, a
    // statement finds the connection outside any transaction only when SQLite has rolled the
    // step back by itself (a full disk, an I/O error): it is refused rather than run on its
    // own, and so is a new savepoint.
    [[nodiscard]] bool beginSavepoint(const QString& name);
    // Asked before the outermost savepoint of a step: false refuses the step before it writes
    // (the shop's lock was found taken by another program).
    void setWriteCheck(std::function<bool()> check) { m_writeCheck = std::move(check); }
    [[nodiscard]] bool releaseSavepoint(const QString& name);
    // Undoes the savepoint's rows; where they cannot be undone alone, the whole transaction
    // goes, so nothing of the step stays either way.
    void rollbackSavepoint(const QString& name);
    // True while the connection holds an open transaction.
    [[nodiscard]] bool inTransaction() const;
    // How many statements failed with anything but a refused row of their own (a constraint
    // or type error): a full disk, I/O, busy, a lost transaction, SQL that does not prepare.
    // A step that passes over failed rows compares it before and after.
    quint64 faultCount() const { return m_faults; }

    QSqlDatabase& handle() { return m_db; }
    // The driver's SQLite connection (null while closed), for what Qt's layer does not offer,
    // such as registering an SQL function.
    sqlite3* nativeHandle() const { return m_sqlite; }

    // `sql` prepared on this connection. A statement run again (every slip registration runs
    // the same few dozen) comes from the connection's cache and is not parsed again; one that
    // is still being read elsewhere is prepared afresh. Reset when the last holder lets go, so
    // a cached SELECT never keeps the file locked. Null, with the error kept, when it does not
    // prepare.
    std::shared_ptr<QSqlQuery> prepared(const QString& sql);

private:
    friend class Query;
    friend class RowInserter;
    friend class RowReader;
    friend class Statement;

    // A statement of RowReader's cache, or null when `sql` has none free; given back reset.
    sqlite3_stmt* takeNative(const QString& sql);
    void giveBackNative(const QString& sql, sqlite3_stmt* stmt);

    void setError(const QString& message);
    // Keeps the error of a failed statement and counts it as a fault unless it only refused
    // its own row; always false.
    bool fail(const QSqlError& error);
    // Whether a damage-class error came from the connection's own file rather than one
    // attached to it (checked only while one is attached).
    [[nodiscard]] bool ownFileFails();
    // False, with a fault counted, when a statement must not run: a savepoint is open but
    // SQLite has ended its transaction.
    [[nodiscard]] bool mayRun();
    [[nodiscard]] bool execUncached(const QString& sql);
    // open() with the given PRAGMA synchronous level.
    [[nodiscard]] bool openSynced(const QString& path, const QString& sync);
    // The connection for `path` with `options`, or false with the error kept.
    [[nodiscard]] bool openConnection(const QString& name, const QString& options);
    // False, with the connection closed and the error kept, when the schema does not read.
    [[nodiscard]] bool readsSchema();
    // Closes after a failed open, keeping what the failure was.
    void closeKeepingError();
    [[nodiscard]] bool run(QSqlQuery& q, const QVariantList& params);

    QString m_connection;
    QString m_path;
    QSqlDatabase m_db;
    sqlite3* m_sqlite = nullptr;  // the driver's connection, for its transaction state
    QHash<QString, std::shared_ptr<QSqlQuery>> m_prepared;
    QHash<QString, sqlite3_stmt*> m_native;
    QList<std::pair<QString, QString>> m_attached;  // schema, file
    QSet<QString> m_functions;
    int m_rowsAffected = 0;
    QString m_lastError;
    int m_savepoints = 0;
    quint64 m_faults = 0;
    std::function<bool()> m_writeCheck;
    bool m_lackedRoom = false;
    bool m_damaged = false;
};

}  // namespace rivo::db
