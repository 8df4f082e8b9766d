#include "core/compaction/compactdatabases.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/context.h"
#include "core/datafile/datafilecheck.h"
#include "core/messages/showmsg.h"
#include "platform/db/database.h"
#include "platform/db/fileplace.h"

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

// A copy whose journal stays would have it replayed onto the next copy of that name.
bool removeWithJournal(const QString& path) {
    QFile::remove(path);
    return db::RemoveJournal(path) && !QFileInfo::exists(path);
}

// Writes the compacted copy and checks that it opens and passes SQLite's integrity check.
bool writeCheckedCopy(const QString& source, const QString& copy) {
    {
        db::Database db;
        if (!db.open(source) || !db.vacuumInto(copy)) return false;
    }
    db::Database check;
    if (!check.open(copy)) return false;
    const auto verdict = check.scalar(QStringLiteral("PRAGMA integrity_check"));
    const bool ok = verdict && verdict->toString() == QStringLiteral("ok");
    // Fold the copy's own journal back in, so the file stands alone when it is moved.
    return ok && check.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
}

// Puts the checked copy in place of the database in one rename. The old journal goes with
// the old file: everything in it is already in the copy, and replaying it onto the new file
// would corrupt it.
bool replaceWith(const QString& copy, const QString& target) {
    if (!db::RemoveJournal(copy) || !db::SyncFile(copy) || !db::RenameOver(copy, target))
        return false;
    return db::RemoveJournal(target);
}

bool compactFile(const QString& path) {
    const QString copy = compactedPath(path);
    const bool ok = writeCheckedCopy(path, copy) && replaceWith(copy, path);
    // A copy that cannot be removed is refused by the next run (see Exec最適化).
    if (!ok) (void)removeWithJournal(copy);
    return ok;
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
    if (CheckDataFile(ctx.DataDb, true).state == DataFileState::Damaged) {
        ShowMsg(ctx, other, QStringLiteral("メッセージ"),
                QStringLiteral("データファイル %1 が壊れているため、最適化できません。データは"
                               "変更されていません。「保守」の読込でバックアップからデータを"
                               "戻してください。")
                    .arg(QDir::toNativeSeparators(ctx.paths.DataDbPath)));
        return false;
    }

    ctx.closeDatabases();
    if (redraw) redraw();

    // A copy left by an interrupted run is never taken for this run's; one that cannot be
    // removed stops the run before anything is written.
    const bool cleared = removeWithJournal(compactedPath(ctx.paths.DataDbPath)) &&
                         removeWithJournal(compactedPath(ctx.paths.WorkDbPath));
    bool ok = cleared && compactFile(ctx.paths.DataDbPath);
    if (workExists && cleared) ok = compactFile(ctx.paths.WorkDbPath) && ok;

    ShowMsg(ctx, other, QStringLiteral("メッセージ"), QString::fromUtf16(ok ? kDone : kFailed));
    ctx.openDatabases();
    return ok;
}

}  // namespace rivo::core
