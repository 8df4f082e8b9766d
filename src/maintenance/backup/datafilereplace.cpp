#include "maintenance/backup/datafilereplace.h"

#include <QFileInfo>

#include "core/companysettings.h"
#include "core/context.h"
#include "core/datafile/datafilecheck.h"
#include "core/datafile/datafilestart.h"
#include "core/schemaupgrade.h"
#include "platform/db/database.h"
#include "platform/db/fileplace.h"

namespace rivo::maintenance {

namespace {

// False when the file or its journal stays: a new file of that name would take the journal.
bool removeWithJournal(const QString& path) {
    return db::RemoveFile(path) && db::RemoveJournal(path);
}

// A journal left beside the closed data file would be replayed onto the file put in its
// place. The last connection to close folds it back and removes it; one still holding
// frames means another connection has the file open.
bool journalFolded(const QString& path) {
    const QFileInfo wal(path + QStringLiteral("-wal"));
    return !(wal.exists() && wal.size() > 0) && db::RemoveJournal(path);
}

bool reopenedUsable(core::Context& ctx) {
    ctx.openDatabases();
    return ctx.WorkDb.isOpen() && core::CheckDataFile(ctx.DataDb, false).usable();
}

}  // namespace

Snapshot TakeDataSnapshot(const QString& dataDbPath, const QString& target) {
    if (!removeWithJournal(target)) return Snapshot::Failed;
    db::Database source;
    if (!source.openExisting(dataDbPath)) return Snapshot::Damaged;
    if (core::CheckDataFile(source, true).state == core::DataFileState::Damaged)
        return Snapshot::Damaged;
    // VACUUM INTO reads in one read transaction, so the copy holds every committed step,
    // those still in the journal included, and none half.
    return source.vacuumInto(target) ? Snapshot::Taken : Snapshot::Failed;
}

bool ReplaceDataFile(core::Context& ctx, const QString& newFile) {
    if (!core::CheckDataFileAt(newFile, true).usable()) return false;
    // The check's connection is closed: the file stands alone without a journal of its own.
    if (!db::RemoveJournal(newFile) || !db::SyncFile(newFile)) return false;

    const QString current = ctx.paths.DataDbPath;
    const QString setAside = core::SetAsidePath(current);
    if (!removeWithJournal(setAside)) return false;
    ctx.closeDatabases();
    // The old file keeps its name until the new one takes it in a single rename; the second
    // name only serves to go back should the new file not open here.
    if (!journalFolded(current) || !db::KeepSecondName(current, setAside)) {
        ctx.openDatabases();
        return false;
    }
    if (!db::RenameOver(newFile, current)) {
        // A second name left behind is removed by the next replace, before it takes one.
        (void)db::RemoveFile(setAside);
        ctx.openDatabases();
        return false;
    }
    if (!reopenedUsable(ctx)) {
        ctx.closeDatabases();
        // Where the old file cannot be put back, it stays beside under its second name.
        if (db::RemoveJournal(current)) (void)db::RenameOver(setAside, current);
        ctx.openDatabases();
        return false;
    }
    core::CreateNewTable(ctx);
    core::LoadJisyaInfo(ctx);
    // The new file is in place; a second name left behind goes at the next replace.
    (void)db::RemoveFile(setAside);
    return true;
}

}  // namespace rivo::maintenance
