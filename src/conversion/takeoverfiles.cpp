#include "conversion/takeoverfiles.h"

#include <QFileInfo>
#include <QUrl>
#include <atomic>

#include "platform/db/database.h"

namespace rivo::conversion {

namespace {

QString attachSql(const QString& schema) {
    return QStringLiteral("ATTACH DATABASE ? AS \"") + schema + u'"';
}

std::atomic<int> g_scratchNames{0};

}  // namespace

bool attachOldFile(db::Database& db, const QString& path) {
    const QString schema = QString::fromUtf16(kOldSchema);
    const QFileInfo file(path);
    if (!db.isOpen() || !file.isFile()) return false;
    // Probed: a file that cannot be attached is no failure of the step.
    if (!db.schemaFile(schema)) {
        // A URI opens the file read-only; blanks, kanji, "?" and "#" in the path are escaped.
        const QString uri =
            QUrl::fromLocalFile(file.absoluteFilePath()).toString(QUrl::FullyEncoded) +
            QStringLiteral("?mode=ro");
        if (!db.probe(attachSql(schema), uri)) return false;
    }
    // Where SQLite takes no URI the file would be another, and writable: not used.
    const QString at = db.schemaFile(schema).value_or(QString());
    return db.schemaReadOnly(schema) &&
           QFileInfo(at).canonicalFilePath() == file.canonicalFilePath();
}

bool attachScratch(db::Database& db) {
    const QString schema = QString::fromUtf16(kScratchSchema);
    if (!db.isOpen()) return false;
    // An empty name makes a file of its own that SQLite deletes when it lets go of it.
    return db.schemaFile(schema) || db.probe(attachSql(schema), QStringLiteral(""));
}

QString newScratchName(const QString& stem) {
    return stem + u'_' + QString::number(++g_scratchNames);
}

void releaseTakeOverFiles(db::Database& db) {
    if (!db.isOpen() || db.inTransaction()) return;
    for (const char16_t* schema : {kScratchSchema, kOldSchema}) {
        const QString name = QString::fromUtf16(schema);
        if (db.schemaFile(name)) (void)db.probe(u"DETACH DATABASE \"" + name + u'"');
    }
}

}  // namespace rivo::conversion
