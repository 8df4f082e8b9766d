#include "core/context.h"

#include <QDir>

#include "core/messages/showmsg.h"
#include "core/shippedfiles.h"
#include "core/workfile.h"

namespace rivo::core {

Context::Context(const QString& programFolder, const QString& dataFolder)
    : paths(AppPaths::forFolders(programFolder, dataFolder)) {}

void Context::openDatabases() {
    // What cannot be made or opened stays closed, and each connection says so (isOpen): the
    // start-up check and every step find it there. A file that could not be made is not
    // replaced by an empty database of that name.
    // The work file first, so a damaged one is made again before the others are laid out.
    (void)OpenWorkFile(*this);
    (void)createMissingDatabases(paths);
    // Guarded before SQLite opens it: a file another program guards is not opened at all.
    if (shopLock && !shopLock->guard(paths.DataDbPath)) {
        DataDb.close();
        return;
    }
    (void)DataDb.openExisting(paths.DataDbPath);
    if (shopLock) DataDb.setWriteCheck([this] { return stillHoldsShop(); });
}

bool Context::stillHoldsShop() {
    if (shopLock->renew()) return true;
    ShowMsg(*this, QStringLiteral("その他"), QStringLiteral("メッセージ"),
            QStringLiteral("データフォルダ %1 のロックファイル %2 が消されたか置き換えられ、"
                           "ほかのプログラムがこのデータを使い始めています。データを守るため、"
                           "このプログラムでは書き込みません。このプログラムを終了してください。")
                .arg(QDir::toNativeSeparators(QDir::cleanPath(paths.DataFolder)),
                     disk::FolderLock::fileName()));
    return false;
}

void Context::closeDatabases() {
    DataDb.close();
    WorkDb.close();
}

}  // namespace rivo::core
