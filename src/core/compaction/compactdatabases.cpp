#include "core/compaction/compactdatabases.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "core/context.h"
#include "core/datafile/datafilecheck.h"
#include "core/datafile/noroom.h"
#include "core/messages/showmsg.h"
#include "platform/db/database.h"
#include "platform/db/fileplace.h"
#include "platform/disk/diskroom.h"

namespace rivo::core {

namespace {

constexpr char16_t kNoData[] = u"指定されたデータはありません。確認してください。";
constexpr char16_t kAsk[] = u"最適化を開始します。";
constexpr char16_t kDone[] = u"最適化を完了しました。";
constexpr char16_t kFailed[] = u"最適化できませんでした。データは変更されていません。";

// "RivoData2K.mdb" → "RivoData2KComp.mdb", beside it.
QString compactedPath(const QString& path) {
    const QFileInfo info(path);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("Comp.") +
           info.suffix();
}

enum class [[nodiscard]] Compacted{Done, NoRoom, Failed};

Compacted failedOn(const db::Database& db) {
    return db.lastFailureLackedRoom() ? Compacted::NoRoom : Compacted::Failed;
}

// Writes the compacted copy and checks that it opens and passes SQLite's integrity check.
Compacted writeCheckedCopy(const QString& source, const QString& copy) {
    {
        db::Database db;
        if (!db.open(source) || !db.vacuumInto(copy)) return failedOn(db);
    }
    db::Database check;
    if (!check.open(copy)) return failedOn(check);
    const auto verdict = check.scalar(QStringLiteral("PRAGMA integrity_check"));
    if (!verdict) return failedOn(check);
    // Fold the copy's own journal back in, so the file stands alone when it is moved.
    if (!check.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"))) return failedOn(check);
    return verdict->toString() == QStringLiteral("ok") ? Compacted::Done : Compacted::Failed;
}

// Puts the checked copy in place of the database in one rename. The old journal goes with
// the old file: everything in it is already in the copy, and replaying it onto the new file
// would corrupt it.
bool replaceWith(const QString& copy, const QString& target) {
    if (!db::RemoveJournal(copy) || !db::SyncFile(copy) || !db::RenameOver(copy, target))
        return false;
    return db::RemoveJournal(target);
}

Compacted compactFile(const QString& path) {
    const QString copy = compactedPath(path);
    Compacted done = writeCheckedCopy(path, copy);
    if (done == Compacted::Done && !replaceWith(copy, path)) done = Compacted::Failed;
    // A copy that cannot be removed is refused by the next run (see Exec最適化); a copy whose
    // journal stayed would have it replayed onto the next copy of that name.
    if (done != Compacted::Done) (void)db::RemoveWithJournal(copy);
    return done;
}

// The room a compacted copy of the file at `path` may take beside it: at most the file and
// what its journal holds.
qint64 copyRoom(const QString& path) {
    return QFileInfo(path).size() + QFileInfo(path + QStringLiteral("-wal")).size();
}

void tellNoRoom(Context& ctx, qint64 needed) {
    ShowMsg(ctx, QStringLiteral("その他"), QStringLiteral("メッセージ"),
            NoRoomMessage(ctx.paths.DataFolder, needed, QStringLiteral("最適化できません"),
                          QStringLiteral("もう一度実行してください")));
}

}  // namespace

Told Exec最適化(Context& ctx, const std::function<void()>& redraw) {
    const QString other = QStringLiteral("その他");
    if (!QFileInfo::exists(ctx.paths.DataDbPath)) {
        ShowMsg(ctx, other, QStringLiteral("メッセージ"), QString::fromUtf16(kNoData));
        return false;
    }
    const bool workExists = QFileInfo::exists(ctx.paths.WorkDbPath);
    if (!ShowMsg(ctx, other, QStringLiteral("確認"), QString::fromUtf16(kAsk))) return false;
    // A damaged file is left as it is: its compacted copy could lose what is still readable.
    const DataFileVerdict verdict = CheckDataFile(ctx.DataDb, true);
    if (verdict.state == DataFileState::Damaged) {
        ShowMsg(ctx, other, QStringLiteral("メッセージ"),
                QStringLiteral("データファイル %1 が壊れているため、最適化できません。データは"
                               "変更されていません。「保守」の読込でバックアップからデータを"
                               "戻してください。")
                    .arg(QDir::toNativeSeparators(ctx.paths.DataDbPath)));
        return false;
    }
    // Each copy is written beside its file: told before anything is closed when it cannot fit.
    const qint64 needed =
        std::max(copyRoom(ctx.paths.DataDbPath), workExists ? copyRoom(ctx.paths.WorkDbPath) : 0);
    if (verdict.state == DataFileState::NoRoom ||
        disk::LackedRoom(0, ctx.paths.DataFolder, needed)) {
        tellNoRoom(ctx, needed);
        return false;
    }

    ctx.closeDatabases();
    if (redraw) redraw();

    // A copy left by an interrupted run is never taken for this run's; one that cannot be
    // removed stops the run before anything is written.
    const bool cleared = db::RemoveWithJournal(compactedPath(ctx.paths.DataDbPath)) &&
                         db::RemoveWithJournal(compactedPath(ctx.paths.WorkDbPath));
    Compacted done = cleared ? compactFile(ctx.paths.DataDbPath) : Compacted::Failed;
    if (workExists && cleared) {
        const Compacted work = compactFile(ctx.paths.WorkDbPath);
        if (done == Compacted::Done) done = work;
    }

    if (done == Compacted::NoRoom)
        tellNoRoom(ctx, needed);
    else
        ShowMsg(ctx, other, QStringLiteral("メッセージ"),
                QString::fromUtf16(done == Compacted::Done ? kDone : kFailed));
    ctx.openDatabases();
    return done == Compacted::Done;
}

}  // namespace rivo::core
