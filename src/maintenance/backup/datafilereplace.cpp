#include "maintenance/backup/datafilereplace.h"

#include <QFileInfo>

#include "core/companysettings.h"
#include "core/context.h"
#include "core/datafile/datafilejudge.h"
#include "core/datafile/datafilestart.h"
#include "core/schemaupgrade.h"
#include "maintenance/backup/noroomtexts.h"
#include "platform/db/database.h"
#include "platform/db/fileplace.h"
#include "platform/disk/diskroom.h"
#include "platform/disk/filemode.h"

namespace rivo::maintenance {

namespace {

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

ReplaceOutcome outcome(ReplaceOutcome::Result result) {
    ReplaceOutcome done;
    done.result = result;
    return done;
}

}  // namespace

Snapshot TakeDataSnapshot(const QString& dataDbPath, const QString& target) {
    // A file or journal of that name that stays would be taken for, or replayed onto, the copy.
    if (!db::RemoveWithJournal(target)) return Snapshot::Failed;
    // Read only: the program's own connection keeps the file and its journal index open.
    db::Database source;
    if (!source.openReadOnly(dataDbPath))
        return source.lastFailureLackedRoom() ? Snapshot::NoRoom : Snapshot::Damaged;
    const core::DataFileState state = core::CheckDataFile(source, true).state;
    if (state == core::DataFileState::Damaged) return Snapshot::Damaged;
    if (state == core::DataFileState::NoRoom) return Snapshot::NoRoom;
    // VACUUM INTO reads in one read transaction, so the copy holds every committed step,
    // those still in the journal included, and none half.
    if (source.vacuumInto(target)) return Snapshot::Taken;
    return source.lastFailureLackedRoom() ? Snapshot::NoRoom : Snapshot::Failed;
}

qint64 SnapshotRoom(const QString& dataDbPath) {
    return QFileInfo(dataDbPath).size() + QFileInfo(dataDbPath + QStringLiteral("-wal")).size();
}

ReplaceOutcome ReplaceDataFile(core::Context& ctx, const QString& newFile) {
    ReplaceOutcome judged;
    judged.verdict = core::JudgeDataFile(newFile, true);
    if (!judged.verdict.usable()) {
        judged.result = judged.verdict.state == core::DataFileState::NoRoom
                            ? ReplaceOutcome::NoRoom
                            : ReplaceOutcome::Unusable;
        return judged;
    }
    const QString current = ctx.paths.DataDbPath;
    // The file put in place keeps the mode and owner of the one it replaces (a shop shared by
    // a group stays shared, a private one private); its journals take them from it.
    if (!db::RemoveJournal(newFile) ||
        (QFileInfo::exists(current) && !disk::TakeModeOf(current, newFile)) ||
        !db::SyncFile(newFile))
        return outcome(ReplaceOutcome::Failed);

    const QString setAside = core::SetAsidePath(current);
    if (!db::RemoveWithJournal(setAside)) return outcome(ReplaceOutcome::Failed);
    ctx.closeDatabases();
    // The old file keeps its name until the new one takes it in a single rename; the second
    // name only serves to go back should the new file not open here.
    if (!journalFolded(current) || !db::KeepSecondName(current, setAside)) {
        const bool full = disk::LackedRoom(0, ctx.paths.DataFolder, QFileInfo(current).size());
        ctx.openDatabases();
        return outcome(full ? ReplaceOutcome::NoRoom : ReplaceOutcome::Failed);
    }
    if (!db::RenameOver(newFile, current)) {
        // A second name left behind is removed by the next replace, before it takes one.
        (void)db::RemoveFile(setAside);
        ctx.openDatabases();
        return outcome(ReplaceOutcome::Failed);
    }
    if (!reopenedUsable(ctx)) {
        const bool full = ctx.DataDb.lastFailureLackedRoom() || ctx.WorkDb.lastFailureLackedRoom();
        ctx.closeDatabases();
        // Where the old file cannot be put back, it stays beside under its second name.
        if (db::RemoveJournal(current)) (void)db::RenameOver(setAside, current);
        ctx.openDatabases();
        return outcome(full ? ReplaceOutcome::NoRoom : ReplaceOutcome::Failed);
    }
    // The new file is in place, synced and open: the old one is never wanted again. A second
    // name that stays goes at the next start.
    (void)db::RemoveFile(setAside);
    core::CreateNewTable(ctx);
    core::LoadJisyaInfo(ctx);
    return outcome(ReplaceOutcome::Replaced);
}

QString ReplaceFailureText(const core::Context& ctx, const ReplaceOutcome& outcome,
                           const QString& unusable) {
    switch (outcome.result) {
        case ReplaceOutcome::Unusable:
            return unusable;
        case ReplaceOutcome::NoRoom:
            return LoadNoRoomText(ctx, 0);
        default:
            return QStringLiteral(
                "読み込んだデータファイルをデータフォルダに置けませんでした。データは変更されて"
                "いません。");
    }
}

}  // namespace rivo::maintenance
