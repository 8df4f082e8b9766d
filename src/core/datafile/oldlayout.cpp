#include "core/datafile/oldlayout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/context.h"
#include "core/datafile/datafilecheck.h"
#include "core/datafile/datafilejudge.h"
#include "core/datafile/datafilestart.h"
#include "core/messages/showmsg.h"
#include "platform/db/database.h"
#include "platform/db/fileplace.h"

namespace rivo::core {

namespace {

void tell(Context& ctx, const QString& text) {
    ShowMsg(ctx, QStringLiteral("その他"), QStringLiteral("メッセージ"), text);
}

QString shown(const QString& path) { return QDir::toNativeSeparators(QDir::cleanPath(path)); }

bool sameFolder(const QString& a, const QString& b) {
    const QFileInfo left(a), right(b);
    if (left.exists() && right.exists())
        return left.canonicalFilePath() == right.canonicalFilePath();
    return QDir::cleanPath(left.absoluteFilePath()) == QDir::cleanPath(right.absoluteFilePath());
}

// False when the file or its journal stays.
[[nodiscard]] bool removeWithJournal(const QString& path) {
    return db::RemoveFile(path) && db::RemoveJournal(path);
}

bool holdsDataFile(const QString& dataDbPath) {
    if (QFileInfo::exists(dataDbPath) || QFileInfo::exists(SetAsidePath(dataDbPath))) return true;
    for (const QString& suffix : db::JournalSuffixes())
        if (QFileInfo::exists(dataDbPath + suffix)) return true;
    return false;
}

// The file and its journal, copied beside the new name under `copy`: the source is only read.
bool copyWithJournal(const QString& from, const QString& copy) {
    // A journal left from an earlier try would be taken for the copy's own.
    if (!removeWithJournal(copy)) return false;
    const QString wal = from + QStringLiteral("-wal");
    return QFile::copy(from, copy) &&
           (!QFileInfo::exists(wal) || QFile::copy(wal, copy + QStringLiteral("-wal")));
}

// Folds what the copy's journal holds into it, so it stands alone, the shop's to write, and
// synced.
bool foldIn(const QString& copy) {
    {
        db::Database db;
        if (!db.openExisting(copy) || !db.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")))
            return false;
    }
    const QFileInfo left(copy + QStringLiteral("-wal"));
    return !(left.exists() && left.size() > 0) && db::RemoveJournal(copy) &&
           QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner) && db::SyncFile(copy);
}

enum class [[nodiscard]] Moved{Done, Refused, Failed};

// One file of the shop into its new name. A data file (`verdict` given) is checked, with its
// journal, before anything is written to the copy; `verdict` tells why one was refused.
Moved moveFile(const QString& from, const QString& to, DataFileVerdict* verdict) {
    const QString copy = to + QStringLiteral(".moving");
    Moved moved = Moved::Failed;
    if (copyWithJournal(from, copy)) {
        if (verdict) {
            *verdict = JudgeDataFile(copy, false);
            // The operator knows the journal by its own name, not the copy's.
            if (verdict->state == DataFileState::ForeignJournal)
                verdict->journal = from + QStringLiteral("-wal");
        }
        if (verdict && !verdict->usable())
            moved = Moved::Refused;
        else if (foldIn(copy) && !QFileInfo::exists(to) && db::RenameOver(copy, to))
            moved = Moved::Done;
    }
    if (moved != Moved::Done) {
        // A copy left behind is removed by the next try before it copies.
        (void)removeWithJournal(copy);
        return moved;
    }
    // The data file first: once it is gone the old folder holds no shop. The shop is in its
    // new place either way; an old file that stays is never moved over it.
    (void)removeWithJournal(from);
    return Moved::Done;
}

bool failed(Context& ctx, const QString& cannot, const QString& from, const QString& to) {
    tell(ctx, cannot + QStringLiteral("データフォルダ %1 に書き込めるか、空きが足りているかを確か"
                                      "めてから、もう一度起動してください。データは %2 に残って"
                                      "います。")
                           .arg(to, from));
    return false;
}

}  // namespace

QString OldLayoutDataFolder(const QString& programFolder) {
    return QDir::cleanPath(programFolder) + QStringLiteral("/data/");
}

bool TakeOverOldLayout(Context& ctx) {
    const AppPaths& paths = ctx.paths;
    const QString oldFolder = OldLayoutDataFolder(paths.ProgramFolder);
    const QString oldData = oldFolder + QString::fromUtf16(kDataDbName);
    // A restore cut short left only the set-aside file: that is the shop.
    QString source = oldData;
    if (!QFileInfo(source).isFile()) source = SetAsidePath(oldData);
    if (!QFileInfo(source).isFile() || sameFolder(oldFolder, paths.DataFolder)) return true;

    const QString from = shown(oldFolder), to = shown(paths.DataFolder);
    if (holdsDataFile(paths.DataDbPath)) {
        tell(ctx, QStringLiteral("以前のデータフォルダ %1 にもデータファイルが残っています。"
                                 "このプログラムが使うのはデータフォルダ %2 のデータで、%1 の"
                                 "データは使いません。%1 のデータを使う場合は、%2 の %3 を別の"
                                 "場所へ移してから起動し直すと、%1 のデータが %2 へ移ります。"
                                 "使わない場合は %1 の %3 を削除してください。")
                      .arg(from, to, QString::fromUtf16(kDataDbName)));
        return true;
    }

    const QString cannot =
        QStringLiteral("以前のデータフォルダ %1 のデータを、データフォルダ %2 へ移せませんでした。")
            .arg(from, to);
    if (!QDir().mkpath(paths.DataFolder)) return failed(ctx, cannot, from, to);
    // The work file first, as far as it goes (a new one can be made): the data file's arrival
    // is what makes the move done.
    const QString oldWork = oldFolder + QString::fromUtf16(kWorkDbName);
    if (QFileInfo(oldWork).isFile() && !QFileInfo::exists(paths.WorkDbPath))
        (void)moveFile(oldWork, paths.WorkDbPath, nullptr);
    DataFileVerdict verdict;
    const Moved moved = moveFile(source, paths.DataDbPath, &verdict);
    if (moved == Moved::Refused) {
        tell(ctx, cannot + DataFileRefusal(verdict, source));
        return false;
    }
    if (moved == Moved::Failed) return failed(ctx, cannot, from, to);
    // What a finished restore left beside the data file is never used again.
    (void)removeWithJournal(SetAsidePath(oldData));
    tell(ctx, QStringLiteral("データの置き場所が変わりました。以前のデータフォルダ %1 のデータを、"
                             "データフォルダ %2 へ移しました。これからは %2 のデータを使います。")
                  .arg(from, to));
    return true;
}

}  // namespace rivo::core
