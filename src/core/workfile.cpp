#include "core/workfile.h"

#include <unistd.h>

#include <QFile>
#include <QFileInfo>

#include "core/context.h"
#include "core/shippedfiles.h"
#include "platform/db/fileplace.h"
#include "platform/db/query.h"

namespace rivo::core {

namespace {

// Not waited for on the disk: should the removal be lost to a power cut, the file comes back
// with its journal and is made again at the next start.
bool removeWorkFile(const QString& path) {
    bool gone = true;
    for (const QString& suffix : db::JournalSuffixes())
        gone = (QFile::remove(path + suffix) || !QFileInfo::exists(path + suffix)) && gone;
    return (QFile::remove(path) || !QFileInfo::exists(path)) && gone;
}

// A file cut short or written over shows no database header, before any statement reads it.
bool hasDatabaseHeader(const QString& path) {
    QFile file(path);
    static const QByteArray header("SQLite format 3", 16);
    return file.open(QIODevice::ReadOnly) && file.read(header.size()) == header;
}

// A work file this account may not write (left read-only, or another account's) would open
// read-only without a word and fail every step that fills it.
bool unwritable(const QString& path) {
    return QFileInfo::exists(path) && ::access(QFile::encodeName(path).constData(), W_OK) != 0;
}

bool leftOpen(const QString& path) {
    return QFileInfo::exists(path) && QFileInfo::exists(path + QStringLiteral("-wal"));
}

struct SchemaItem {
    QString type, name, sql;
};

// The tables and indexes the connection knows of, tables first; none when they do not read.
QList<SchemaItem> schemaOf(db::Database& work) {
    QList<SchemaItem> items;
    db::Query q = work.query(QStringLiteral(
        "SELECT type, name, sql FROM sqlite_master WHERE type IN ('table', 'index') AND sql IS "
        "NOT NULL AND name NOT LIKE 'sqlite_%' ORDER BY type DESC, rowid"));
    while (q.next())
        items.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString()});
    if (!q.ok()) items.clear();
    return items;
}

bool has(db::Database& work, const SchemaItem& item) {
    return work
        .scalar(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = ? AND name = ?"),
                {item.type, item.name})
        .has_value();
}

}  // namespace

bool OpenWorkFile(Context& ctx) {
    const QString path = ctx.paths.WorkDbPath;
    if (leftOpen(path) || unwritable(path)) (void)removeWorkFile(path);
    if (!createMissingWorkDatabase(ctx.paths)) return false;
    // One that stays unwritable is not opened: the start names it.
    if (unwritable(path)) return false;
    if (ctx.WorkDb.openScratch(path)) return true;
    // Lack of room or a folder that cannot be written is the start's to tell.
    if (!ctx.WorkDb.foundDamaged() || !removeWorkFile(path)) return false;
    return createMissingWorkDatabase(ctx.paths) && ctx.WorkDb.openScratch(path);
}

bool WorkFileLost(const Context& ctx) {
    return ctx.WorkDb.isOpen() &&
           (ctx.WorkDb.foundDamaged() || !hasDatabaseHeader(ctx.paths.WorkDbPath));
}

bool RebuildWorkFile(Context& ctx) {
    const QString path = ctx.paths.WorkDbPath;
    // The screens' own scratch tables are made when a screen first needs them; an open screen
    // finds them again, empty.
    const QList<SchemaItem> made = schemaOf(ctx.WorkDb);
    // Still attached, the data file's connection would go on reading the old file.
    if (!ctx.DataDb.detachFile(path)) return false;
    ++ctx.workFileGeneration;
    ctx.WorkDb.close();
    if (!removeWorkFile(path) || !createMissingWorkDatabase(ctx.paths) ||
        !ctx.WorkDb.openScratch(path))
        return false;
    for (const SchemaItem& item : made)
        if (!has(ctx.WorkDb, item)) (void)ctx.WorkDb.exec(item.sql);
    return true;
}

bool RefillWorkTables(Context& ctx, const std::function<bool()>& fill) {
    if (WorkFileLost(ctx) && !RebuildWorkFile(ctx)) return false;
    if (fill()) return true;
    if (!WorkFileLost(ctx) || !RebuildWorkFile(ctx)) return false;
    return fill();
}

}  // namespace rivo::core
