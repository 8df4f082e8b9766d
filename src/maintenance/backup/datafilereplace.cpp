#include "maintenance/backup/datafilereplace.h"

#include <QFile>
#include <filesystem>

#include "core/companysettings.h"
#include "core/context.h"
#include "core/schemaupgrade.h"
#include "platform/db/database.h"

namespace rivo::maintenance {

namespace {

const QStringList kJournalSuffixes = {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")};

bool rename(const QString& from, const QString& to) {
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()),
                            std::filesystem::path(to.toStdU16String()), ec);
    return !ec;
}

// Moves a database file and whichever journal files it has; on a failure the ones already
// moved go back.
bool moveWithJournal(const QString& from, const QString& to) {
    QStringList moved;
    for (const auto& suffix : kJournalSuffixes) {
        if (!QFile::exists(from + suffix)) continue;
        if (!rename(from + suffix, to + suffix)) {
            for (const auto& done : moved) rename(to + done, from + done);
            return false;
        }
        moved << suffix;
    }
    return true;
}

void removeWithJournal(const QString& path) {
    for (const auto& suffix : kJournalSuffixes) QFile::remove(path + suffix);
}

}  // namespace

bool IsUsableDataFile(const QString& path) {
    db::Database check;
    if (!check.openExisting(path)) return false;
    const auto verdict = check.scalar(QStringLiteral("PRAGMA quick_check"));
    return verdict && verdict->toString() == QStringLiteral("ok") &&
           check.hasTable(QStringLiteral("自社情報")) && check.hasTable(QStringLiteral("顧客元帳"));
}

bool TakeDataSnapshot(const QString& dataDbPath, const QString& target) {
    removeWithJournal(target);
    db::Database source;
    // VACUUM INTO reads in one read transaction, so the copy holds every committed step,
    // those still in the journal included, and none half.
    return source.openExisting(dataDbPath) && source.vacuumInto(target);
}

bool ReplaceDataFile(core::Context& ctx, const QString& newFile) {
    if (!IsUsableDataFile(newFile)) return false;
    // The check's connection is closed: the file stands alone without a journal of its own.
    QFile::remove(newFile + QStringLiteral("-wal"));
    QFile::remove(newFile + QStringLiteral("-shm"));

    const QString current = ctx.paths.DataDbPath;
    const QString setAside = current + QStringLiteral(".old");
    removeWithJournal(setAside);
    ctx.closeDatabases();
    if (!moveWithJournal(current, setAside)) {
        ctx.openDatabases();
        return false;
    }
    if (!rename(newFile, current)) {
        moveWithJournal(setAside, current);
        ctx.openDatabases();
        return false;
    }
    ctx.openDatabases();
    if (!ctx.DataDb.isOpen()) {
        ctx.closeDatabases();
        removeWithJournal(current);
        moveWithJournal(setAside, current);
        ctx.openDatabases();
        return false;
    }
    core::CreateNewTable(ctx);
    core::LoadJisyaInfo(ctx);
    removeWithJournal(setAside);
    return true;
}

}  // namespace rivo::maintenance
