#include "conversion/takeoverfiles.h"

#include <sqlite3.h>

#include <QFileInfo>
#include <QUrl>
#include <atomic>

#include "platform/db/database.h"

namespace rivo::conversion {

namespace {

// Statements on SQLite's own interface: a file that cannot be attached is no failure of the
// step, which the data layer would count it as.
bool run(sqlite3* c, const QByteArray& sql, const QByteArray& bound = {}) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(c, sql.constData(), -1, &s, nullptr) != SQLITE_OK) return false;
    if (!bound.isNull())
        sqlite3_bind_text(s, 1, bound.constData(), int(bound.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(s);
    sqlite3_finalize(s);
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

bool attached(sqlite3* c, const QString& schema) {
    return sqlite3_db_filename(c, schema.toUtf8().constData()) != nullptr;
}

QByteArray attachSql(const QString& schema) {
    return "ATTACH DATABASE ? AS \"" + schema.toUtf8() + '"';
}

std::atomic<int> g_scratchNames{0};

}  // namespace

bool attachOldFile(db::Database& db, const QString& path) {
    sqlite3* c = db.nativeHandle();
    const QString schema = QString::fromUtf16(kOldSchema);
    const QFileInfo file(path);
    if (!c || !file.isFile()) return false;
    if (!attached(c, schema)) {
        // A URI opens the file read-only; blanks, kanji, "?" and "#" in the path are escaped.
        const QString uri =
            QUrl::fromLocalFile(file.absoluteFilePath()).toString(QUrl::FullyEncoded) +
            QStringLiteral("?mode=ro");
        if (!run(c, attachSql(schema), uri.toUtf8())) return false;
    }
    // Where SQLite takes no URI the file would be another, and writable: not used.
    const QString at = QString::fromUtf8(sqlite3_db_filename(c, schema.toUtf8().constData()));
    return sqlite3_db_readonly(c, schema.toUtf8().constData()) == 1 &&
           QFileInfo(at).canonicalFilePath() == file.canonicalFilePath();
}

bool attachScratch(db::Database& db) {
    sqlite3* c = db.nativeHandle();
    const QString schema = QString::fromUtf16(kScratchSchema);
    if (!c) return false;
    // An empty name makes a file of its own that SQLite deletes when it lets go of it.
    return attached(c, schema) || run(c, attachSql(schema), QByteArray(""));
}

QString newScratchName(const QString& stem) {
    return stem + u'_' + QString::number(++g_scratchNames);
}

void releaseTakeOverFiles(db::Database& db) {
    sqlite3* c = db.nativeHandle();
    if (!c || !sqlite3_get_autocommit(c)) return;
    for (const char16_t* schema : {kScratchSchema, kOldSchema}) {
        const QString name = QString::fromUtf16(schema);
        if (attached(c, name)) (void)run(c, "DETACH DATABASE \"" + name.toUtf8() + '"');
    }
}

}  // namespace rivo::conversion
