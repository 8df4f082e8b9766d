#include "platform/db/database.h"

#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <cerrno>

#include "platform/db/fieldtype.h"
#include "platform/db/query.h"
#include "platform/db/rowreader.h"
#include "platform/disk/diskroom.h"

namespace rivo::db {

namespace {
std::atomic<int> g_connectionSerial{0};

// Enough for every statement of the slip steps and the screens around them; past it the
// statements not in use are dropped and prepared again when next run.
constexpr qsizetype kPreparedCacheSize = 128;

sqlite3* sqliteOf(const QSqlDatabase& db) {
    const QVariant h = db.driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(h.constData());
}

// RIVO_REVERSE_UNORDERED_SELECTS=1 makes SQLite hand back every select without ORDER BY in
// reverse, so a test run finds any read that leans on an order it never asked for.
bool reversesUnorderedSelects() {
    return qEnvironmentVariableIntValue("RIVO_REVERSE_UNORDERED_SELECTS") == 1;
}

// A constraint or type error refuses the statement's own row; SQLite has undone that
// statement and nothing else.
bool refusedRow(const QSqlError& error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    return ok && (code == SQLITE_CONSTRAINT || code == SQLITE_MISMATCH);
}
}  // namespace

// Qt keeps connection names process-wide, and each lookup library carries its own copy of this
// layer (and of the serial); the object's address keeps the names of live connections apart.
Database::Database()
    : m_connection(QStringLiteral("rivo-db-%1-%2")
                       .arg(++g_connectionSerial)
                       .arg(reinterpret_cast<quintptr>(this), 0, 16)) {}

Database::~Database() { close(); }

bool Database::openConnection(const QString& name, const QString& options) {
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    m_db.setDatabaseName(name);
    m_db.setConnectOptions(options);
    if (!m_db.open()) {
        // The driver has already let go of SQLite's handle: the system's own error is all
        // that tells a file that could not be made for lack of room.
        m_lackedRoom = disk::IsNoRoomError(errno);
        setError(m_db.lastError().text());
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connection);
        return false;
    }
    m_sqlite = sqliteOf(m_db);
    if (reversesUnorderedSelects() && sqlite3_exec(m_sqlite, "PRAGMA reverse_unordered_selects=1",
                                                   nullptr, nullptr, nullptr) != SQLITE_OK) {
        setError(QStringLiteral("cannot set the row order of the connection"));
        closeKeepingError();
        return false;
    }
    return true;
}

bool Database::open(const QString& path) { return openSynced(path, QStringLiteral("FULL")); }

bool Database::openSynced(const QString& path, const QString& sync) {
    close();
    m_path = path;
    if (!openConnection(path, QString())) return false;
    // Fail at once on a file that is not a database, rather than at the first statement. The
    // sync level first: turning a file to WAL is itself a write that syncs by it.
    if (!exec(QStringLiteral("PRAGMA synchronous=") + sync) ||
        !exec(QStringLiteral("PRAGMA journal_mode=WAL")) ||
        !scalar(QStringLiteral("SELECT count(*) FROM sqlite_master")) ||
        !exec(QStringLiteral("PRAGMA busy_timeout=5000"))) {
        closeKeepingError();
        return false;
    }
    return true;
}

bool Database::openExisting(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        close();
        setError(QStringLiteral("no database file: ") + path);
        return false;
    }
    return open(path);
}

bool Database::openScratch(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        close();
        setError(QStringLiteral("no database file: ") + path);
        return false;
    }
    return openSynced(path, QStringLiteral("OFF"));
}

bool Database::openReadOnly(const QString& path) {
    close();
    m_path = path;
    if (!QFile::exists(path)) {
        setError(QStringLiteral("no database file: ") + path);
        return false;
    }
    return openConnection(path, QStringLiteral("QSQLITE_OPEN_READONLY")) && readsSchema();
}

bool Database::openImmutable(const QString& path) {
    close();
    m_path = path;
    if (!QFileInfo(path).isFile()) {
        setError(QStringLiteral("no database file: ") + path);
        return false;
    }
    // A URI names the file, so blanks, kanji, "?" and "#" in the path are escaped.
    const QString uri =
        QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded) +
        QStringLiteral("?mode=ro&immutable=1");
    return openConnection(uri, QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI")) &&
           readsSchema();
}

bool Database::readsSchema() {
    if (scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"))) return true;
    closeKeepingError();
    return false;
}

void Database::closeKeepingError() {
    const QString error = m_lastError;
    const bool lackedRoom = m_lackedRoom;
    const bool damaged = m_damaged;
    close();
    setError(error);
    m_lackedRoom = lackedRoom;
    m_damaged = damaged;
}

void Database::closeWithoutCheckpoint() {
    if (m_sqlite) (void)sqlite3_db_config(m_sqlite, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    close();
}

void Database::close() {
    m_lackedRoom = false;
    m_damaged = false;
    m_prepared.clear();
    for (sqlite3_stmt* stmt : std::as_const(m_native)) sqlite3_finalize(stmt);
    m_native.clear();
    m_sqlite = nullptr;
    m_savepoints = 0;
    if (m_db.isValid()) {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connection);
    }
    m_attached.clear();
    m_functions.clear();
}

bool Database::isOpen() const { return m_db.isValid() && m_db.isOpen(); }

void Database::setError(const QString& message) { m_lastError = message; }

bool Database::fail(const QSqlError& error) {
    m_lastError = error.text();
    bool numbered = false;
    const int code = error.nativeErrorCode().toInt(&numbered) & 0xff;
    // An I/O error is a lack of room when the write under it found none.
    m_lackedRoom = numbered && (code == SQLITE_FULL ||
                                ((code == SQLITE_IOERR || code == SQLITE_CANTOPEN) && m_sqlite &&
                                 disk::IsNoRoomError(sqlite3_system_errno(m_sqlite))));
    m_damaged =
        m_damaged || (numbered && !m_lackedRoom &&
                      (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_IOERR) &&
                      ownFileFails());
    // After a full disk or an I/O error SQLite may have rolled the whole transaction back,
    // whatever the statement's own error says.
    if (!refusedRow(error) || (m_savepoints > 0 && !inTransaction())) ++m_faults;
    return false;
}

bool Database::ownFileFails() {
    // Alone, the connection's own file is the one that failed.
    if (m_attached.isEmpty() || !m_sqlite) return true;
    // An attached file may have failed instead: the error names no file, so this one is
    // checked. Only on a failure, so the check's cost is no concern of the steps.
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(m_sqlite, "PRAGMA main.quick_check(1)", -1, &check, nullptr) !=
        SQLITE_OK) {
        sqlite3_finalize(check);
        return true;
    }
    const bool sound = sqlite3_step(check) == SQLITE_ROW &&
                       QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) ==
                           QByteArrayLiteral("ok");
    sqlite3_finalize(check);
    return !sound;
}

bool Database::mayRun() {
    if (!isOpen()) {
        ++m_faults;
        setError(QStringLiteral("database not open"));
        return false;
    }
    if (m_savepoints == 0 || inTransaction()) return true;
    // Run now, the statement would commit on its own, outside the step it belongs to.
    ++m_faults;
    setError(QStringLiteral("the transaction of the step has ended"));
    return false;
}

sqlite3_stmt* Database::takeNative(const QString& sql) { return m_native.take(sql); }

void Database::giveBackNative(const QString& sql, sqlite3_stmt* stmt) {
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    // A reader of the same SQL still open elsewhere, or a full cache: this one goes.
    if (!m_sqlite || m_native.contains(sql) || m_native.size() >= kPreparedCacheSize) {
        sqlite3_finalize(stmt);
        return;
    }
    m_native.insert(sql, stmt);
}

bool Database::defineNativeFunction(const QString& name, int argCount, NativeFunction function) {
    if (m_functions.contains(name)) return true;
    // Called only from this connection's own statements, never from a trigger or a view.
    if (!m_sqlite || sqlite3_create_function_v2(m_sqlite, name.toUtf8().constData(), argCount,
                                                SQLITE_UTF8 | SQLITE_DIRECTONLY, nullptr, function,
                                                nullptr, nullptr, nullptr) != SQLITE_OK) {
        setError(QStringLiteral("cannot define the SQL function ") + name);
        return false;
    }
    m_functions.insert(name);
    return true;
}

bool Database::inTransaction() const { return m_sqlite && sqlite3_get_autocommit(m_sqlite) == 0; }

std::shared_ptr<QSqlQuery> Database::prepared(const QString& sql) {
    if (!isOpen()) {
        ++m_faults;
        setError(QStringLiteral("database not open"));
        return nullptr;
    }
    std::shared_ptr<QSqlQuery> entry = m_prepared.value(sql);
    // Held only by the cache: free to run. Otherwise a fresh one that is not kept.
    const bool cached = entry && entry.use_count() == 2;
    if (!cached) {
        entry = std::make_shared<QSqlQuery>(m_db);
        entry->setForwardOnly(true);
        if (!entry->prepare(sql)) {
            fail(entry->lastError());
            return nullptr;
        }
        if (!m_prepared.contains(sql)) {
            if (m_prepared.size() >= kPreparedCacheSize)
                m_prepared.removeIf([](const auto& e) { return e.value().use_count() == 1; });
            m_prepared.insert(sql, entry);
        }
    }
    // The holder's copy resets the statement when the last holder lets go of it.
    return std::shared_ptr<QSqlQuery>(entry.get(), [entry](QSqlQuery* q) { q->finish(); });
}

bool Database::exec(const QString& sql, const QVariantList& params) {
    m_rowsAffected = 0;
    const std::shared_ptr<QSqlQuery> q = prepared(sql);
    return q && run(*q, params);
}

bool Database::execUncached(const QString& sql) {
    m_rowsAffected = 0;
    if (!mayRun()) return false;
    QSqlQuery q(m_db);
    if (!q.prepare(sql)) return fail(q.lastError());
    return run(q, {});
}

bool Database::run(QSqlQuery& q, const QVariantList& params) {
    if (!mayRun()) return false;
    bindParameters(q, params);
    if (!q.exec()) return fail(q.lastError());
    m_rowsAffected = q.numRowsAffected();
    return true;
}

bool Database::execScript(const QString& script) {
    // Statements end with ";" at the end of a line; "--" lines are comments. Each runs once,
    // so none is kept prepared.
    QString statement;
    const QStringList lines = script.split(u'\n');
    for (const QString& line : lines) {
        const QString t = line.trimmed();
        if (t.isEmpty() || t.startsWith(QLatin1String("--"))) continue;
        statement += line + u'\n';
        if (t.endsWith(u';')) {
            if (!execUncached(statement.trimmed())) return false;
            statement.clear();
        }
    }
    return statement.trimmed().isEmpty() || execUncached(statement.trimmed());
}

Query Database::query(const QString& sql, const QVariantList& params) {
    std::shared_ptr<QSqlQuery> q = prepared(sql);
    if (!q || !mayRun()) return Query();
    bindParameters(*q, params);
    const bool ok = q->exec();
    if (!ok) fail(q->lastError());
    return Query(std::move(q), ok, this);
}

std::optional<QVariant> Database::scalar(const QString& sql, const QVariantList& params) {
    // Through SQLite's own interface: one value does not need the driver's row of fields.
    RowReader q(*this, sql, params);
    if (!q.next()) return std::nullopt;
    return q.value(0);
}

namespace {
bool sameSchema(const std::pair<QString, QString>& attached, const QString& schema) {
    return attached.first.compare(schema, Qt::CaseInsensitive) == 0;
}
}  // namespace

bool Database::attach(const QString& schema, const QString& path) {
    if (std::any_of(m_attached.cbegin(), m_attached.cend(),
                    [&](const auto& a) { return sameSchema(a, schema); }))
        return true;
    if (!exec(QStringLiteral("ATTACH DATABASE ? AS ") + quoteIdent(schema), {path})) return false;
    m_attached.append({schema, path});
    return true;
}

bool Database::defineFunction(const QString& name, int argCount, SqlFunction function) {
    if (m_functions.contains(name)) return true;
    if (!registerSqlFunction(m_sqlite, name, argCount, std::move(function))) {
        setError(QStringLiteral("cannot define the SQL function ") + name);
        return false;
    }
    m_functions.insert(name);
    return true;
}

bool Database::detach(const QString& schema) {
    if (std::none_of(m_attached.cbegin(), m_attached.cend(),
                     [&](const auto& a) { return sameSchema(a, schema); }))
        return true;
    if (!exec(QStringLiteral("DETACH DATABASE ") + quoteIdent(schema))) return false;
    m_attached.removeIf([&](const auto& a) { return sameSchema(a, schema); });
    return true;
}

bool Database::detachFile(const QString& path) {
    const QString file = QFileInfo(path).absoluteFilePath();
    QStringList schemas;
    for (const auto& [schema, attachedPath] : std::as_const(m_attached))
        if (QFileInfo(attachedPath).absoluteFilePath() == file) schemas << schema;
    bool ok = true;
    for (const QString& schema : schemas) ok = detach(schema) && ok;
    return ok;
}

QStringList Database::tables() {
    QStringList names;
    Query q = query(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%' "
        "ORDER BY name"));
    while (q.next()) names << q.value(0).toString();
    return names;
}

bool Database::hasTable(const QString& table) {
    const auto n = scalar(
        QStringLiteral(
            "SELECT count(*) FROM sqlite_master WHERE type='table' AND name = ? COLLATE NOCASE"),
        {table});
    return n && n->toInt() > 0;
}

QList<ColumnInfo> Database::columns(const QString& table) {
    QList<ColumnInfo> cols;
    Query q =
        query(QStringLiteral("SELECT name, type FROM pragma_table_info(?) ORDER BY cid"), {table});
    while (q.next()) cols.append({q.value(0).toString(), q.value(1).toString()});
    return cols;
}

bool Database::hasColumn(const QString& table, const QString& column) {
    for (const ColumnInfo& c : columns(table))
        if (c.name.compare(column, Qt::CaseInsensitive) == 0) return true;
    return false;
}

bool Database::addField(const QString& table, const QString& field, int typeCode, int length) {
    const auto type = declaredType(typeCode, length);
    if (!type) {
        setError(QStringLiteral("unknown field type %1").arg(typeCode));
        return false;
    }
    if (!hasTable(table) || hasColumn(table, field)) return false;
    return exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                    .arg(quoteIdent(table), quoteIdent(field), *type));
}

bool Database::vacuumInto(const QString& target) {
    if (QFile::exists(target)) {
        setError(QStringLiteral("target exists"));
        return false;
    }
    return exec(QStringLiteral("VACUUM INTO ?"), {target});
}

// Savepoint names are new for every step, so their statements are not kept prepared.
bool Database::beginSavepoint(const QString& name) {
    if (m_savepoints == 0 && m_writeCheck && !m_writeCheck()) {
        setError(QStringLiteral("the data folder is held by another program"));
        ++m_faults;
        return false;
    }
    if (!execUncached(QStringLiteral("SAVEPOINT ") + quoteIdent(name))) return false;
    ++m_savepoints;
    return true;
}

bool Database::releaseSavepoint(const QString& name) {
    if (!execUncached(QStringLiteral("RELEASE SAVEPOINT ") + quoteIdent(name))) return false;
    --m_savepoints;
    return true;
}

void Database::rollbackSavepoint(const QString& name) {
    // ROLLBACK TO leaves the savepoint open; release it so the outer state is clean. Both are
    // refused when SQLite has already rolled the transaction back: nothing is left to undo.
    const bool ok = execUncached(QStringLiteral("ROLLBACK TO SAVEPOINT ") + quoteIdent(name)) &&
                    execUncached(QStringLiteral("RELEASE SAVEPOINT ") + quoteIdent(name));
    // Nothing of the step may stay: when its savepoint cannot be undone, the whole transaction
    // goes, and an enclosing step then finds it lost.
    // A refused ROLLBACK leaves nothing more to try; the step reports its own failure.
    if (!ok && inTransaction()) (void)execUncached(QStringLiteral("ROLLBACK"));
    if (m_savepoints > 0) --m_savepoints;
}

}  // namespace rivo::db
