/*
 * Runs SQL on one SQLite connection and aborts with SQLite's message when opening, preparing or
 * running fails. The constructor attaches further files through the same prepare, bind and run
 * sequence that callers use. Statements are cached by SQL text and stay owned by the object.
 */
#include "sqlitefloor.h"

#include <cstdio>
#include <cstdlib>

namespace rivo::bench {

namespace {
[[noreturn]] void die(sqlite3* db, const char* what) {
    std::fprintf(stderr, "floor: %s: %s\n", what, sqlite3_errmsg(db));
    std::abort();
}
}  // namespace

SqliteFloor::SqliteFloor(const QString& path, const char* synchronous,
                         const QStringList& attached) {
    if (sqlite3_open(path.toUtf8().constData(), &m_db) != SQLITE_OK) die(m_db, "open");
    sqlite3_busy_timeout(m_db, 5000);
    exec("PRAGMA journal_mode=WAL");
    exec(QStringLiteral("PRAGMA synchronous=%1")
             .arg(QLatin1String(synchronous))
             .toUtf8()
             .constData());
    // Entries come in pairs, path then schema name: four entries attach two files, and an unpaired
    // fifth is ignored.
    for (int i = 0; i + 1 < attached.size(); i += 2) {
        sqlite3_stmt* a = prepare(QStringLiteral("ATTACH ? AS ") + attached[i + 1]);
        bind(a, 1, attached[i]);
        run(a);
    }
}

SqliteFloor::~SqliteFloor() {
    // Finalized first, because sqlite3_close refuses with SQLITE_BUSY while statements remain.
    for (sqlite3_stmt* s : m_statements) sqlite3_finalize(s);
    sqlite3_close(m_db);
}

void SqliteFloor::exec(const char* sql) {
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) die(m_db, sql);
}

sqlite3_stmt* SqliteFloor::prepare(const QString& sql) {
    // Equal text yields the same statement, so its users share bindings and position.
    sqlite3_stmt* s = m_statements.value(sql);
    if (s) return s;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &s, nullptr) != SQLITE_OK)
        die(m_db, text.constData());
    m_statements.insert(sql, s);
    return s;
}

void SqliteFloor::run(sqlite3_stmt* stmt) {
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) die(m_db, sqlite3_sql(stmt));
    // Reset allows rebinding but keeps the old values bound.
    sqlite3_reset(stmt);
}

void SqliteFloor::bind(sqlite3_stmt* stmt, int index, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since utf8 dies on return.
    sqlite3_bind_text(stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

}  // namespace rivo::bench
