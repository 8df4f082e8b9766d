/*
 * Takes the data folder's lock for this run and turns each way of not getting it into a message
 * for the operator. LockDataFolder makes the folder, asks the lock for it and switches on the
 * state that comes back. A held folder goes first to raised, and only when no try brings the
 * holder forward is the operator told, with HolderText naming it. Every refusal is told before it
 * is returned, so the caller has only to end the run.
 */
#include "core/datafile/shoplock.h"

#include <QDir>
#include <QThread>

#include "core/context.h"
#include "core/messages/showmsg.h"

namespace rivo::core {

namespace {

// A holder that is just starting takes a moment before it answers.
constexpr int kRaiseTries = 3;
constexpr int kRaisePauseMs = 300;

// An empty function ends the loop before the first try, which counts as not raised. The pause
// falls only between tries, so three failed tries add 2 x 300 = 600 ms to the time the calls
// themselves take, and the calling thread is blocked throughout.
bool raised(const std::function<bool()>& raiseHolder) {
    for (int i = 0; i < kRaiseTries && raiseHolder; ++i) {
        if (i > 0) QThread::msleep(kRaisePauseMs);
        if (raiseHolder()) return true;
    }
    return false;
}

void tell(Context& ctx, const QString& text) {
    ShowMsg(ctx, QStringLiteral("その他"), QStringLiteral("メッセージ"), text);
}

}  // namespace

// Without a program name the general phrase stands in, so the sentence built around it still
// reads. The four values go in with one arg call: chained calls would take a "%1" inside a path or
// user name for a placeholder.
QString HolderText(const disk::FolderLock::Holder& holder) {
    if (holder.program.isEmpty()) return QStringLiteral("ほかのプログラム");
    return QStringLiteral("コンピュータ %1 でユーザー %2 が起動した %3（プロセス番号 %4）")
        .arg(holder.computer, holder.user, QDir::toNativeSeparators(holder.program),
             holder.process);
}

ShopLock LockDataFolder(Context& ctx, disk::FolderLock& lock,
                        const std::function<bool()>& raiseHolder) {
    const QString folder = ctx.paths.DataFolder;
    const QString shown = QDir::toNativeSeparators(QDir::cleanPath(folder));
    const QString file =
        QDir::toNativeSeparators(QDir(folder).filePath(disk::FolderLock::fileName()));
    // The lock file's place is inside this folder, so the folder has to be there before the lock
    // is tried.
    QDir().mkpath(folder);
    const QString again = QStringLiteral("もう一度起動してください。");
    switch (lock.take(folder, ctx.paths.DataDbPath)) {
        case disk::FolderLock::State::Taken:
            // The context keeps only a pointer to the caller's lock, so the lock must live as long
            // as anything reads it through the context.
            ctx.shopLock = &lock;
            return ShopLock::Taken;
        case disk::FolderLock::State::Held:
            if (raised(raiseHolder)) return ShopLock::Raised;
            tell(ctx,
                 QStringLiteral("データフォルダ %1 のデータは、%2 が使っています。一つのデータを"
                                "二つのプログラムで同時に使うことはできません。そのプログラム"
                                "を終了してから、もう一度起動してください。")
                     .arg(shown, HolderText(lock.holder())));
            return ShopLock::Refused;
        case disk::FolderLock::State::Foreign:
            tell(ctx, QStringLiteral("データフォルダ %1 の %2 は、このプログラムのロックファイル"
                                     "ではありません（%3）。このプログラムはこれを変更しません。"
                                     "%2 を別の場所へ移すか削除してから、%4")
                          .arg(shown, file, lock.foreignKind(), again));
            return ShopLock::Refused;
        case disk::FolderLock::State::Denied:
            tell(ctx, QStringLiteral("データフォルダ %1 のロックファイル %2 はユーザー %3 の"
                                     "もので、このユーザーでは開けません（書き込みが許されて"
                                     "いません）。%3 のプログラムが使っている場合は終了を待ち、"
                                     "使っていない場合は %3 に %2 を削除してもらってから、%4")
                          .arg(shown, file, lock.owner(), again));
            return ShopLock::Refused;
        case disk::FolderLock::State::NoRoom:
            tell(ctx, QStringLiteral("データフォルダ %1 のディスクに空きがないため（容量または"
                                     "ファイル数の上限）、ロックファイル %2 を作れませんでした。"
                                     "ディスクの空きを作ってから、%3")
                          .arg(shown, file, again));
            return ShopLock::Refused;
        // The one state that leaves the switch, for the general message below. A state added
        // without a case of its own would end there too, as a refusal.
        case disk::FolderLock::State::Unavailable:
            break;
    }
    tell(ctx, QStringLiteral("データフォルダ %1 に、ほかのプログラムと同時に使わないための"
                             "ファイル %2 を作れないか、ロックできませんでした。データフォルダが"
                             "あり、書き込める状態か確認してから、もう一度起動してください。")
                  .arg(shown, disk::FolderLock::fileName()));
    return ShopLock::Refused;
}

}  // namespace rivo::core
