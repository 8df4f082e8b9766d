#include "core/datafile/shoplock.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/disk/folderlock.h"
#include "support/testcontext.h"

using namespace rivo;
using disk::FolderLock;

namespace {

QString lockFile(const QString& folder) { return folder + u'/' + FolderLock::fileName(); }

}  // namespace

TEST(ShopLock, one_holder_per_folder_named_to_the_next_and_the_file_goes_with_the_holder) {
    QTemporaryDir dir;
    FolderLock first, second;
    // A program started without USER (a desktop entry, root's shell) still names its account.
    const QByteArray user = qgetenv("USER");
    qunsetenv("USER");
    ASSERT_EQ(first.take(dir.path()), FolderLock::State::Taken);
    if (!user.isNull()) qputenv("USER", user);
    // The lock belongs to the open file: even this process cannot take it twice.
    ASSERT_EQ(second.take(dir.path() + QStringLiteral("/.")), FolderLock::State::Held);
    EXPECT_EQ(second.holder().process, QString::number(QCoreApplication::applicationPid()));
    EXPECT_EQ(second.holder().program, QCoreApplication::applicationFilePath());
    const passwd* account = ::getpwuid(::geteuid());
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(second.holder().user, QString::fromLocal8Bit(account->pw_name));
    EXPECT_FALSE(second.held());

    first.release();
    EXPECT_FALSE(QFileInfo::exists(lockFile(dir.path())));
    EXPECT_EQ(second.take(dir.path()), FolderLock::State::Taken);
}

// A program that dies holding the lock frees it; the file it leaves is taken over.
TEST(ShopLock, a_killed_holder_frees_the_shop) {
    QTemporaryDir dir;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        FolderLock lock;
        const char taken = lock.take(dir.path()) == FolderLock::State::Taken ? 'y' : 'n';
        (void)::write(ready[1], &taken, 1);
        ::pause();
        ::_exit(0);
    }
    char taken = 0;
    ASSERT_EQ(::read(ready[0], &taken, 1), 1);
    ASSERT_EQ(taken, 'y');
    FolderLock lock;
    EXPECT_EQ(lock.take(dir.path()), FolderLock::State::Held);
    EXPECT_EQ(lock.holder().process, QString::number(child));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_TRUE(QFileInfo::exists(lockFile(dir.path())));
    EXPECT_EQ(lock.take(dir.path()), FolderLock::State::Taken);
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(ShopLock, a_start_on_a_held_shop_raises_the_holder_or_says_who_holds_it) {
    test::TestContext t(false);
    const QString folder = t->paths.DataFolder;
    FolderLock holder;
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(holder.take(folder), FolderLock::State::Taken);

    FolderLock lock;
    int knocks = 0;
    EXPECT_EQ(core::LockDataFolder(t.ctx(), lock, [&] { return ++knocks == 2; }),
              core::ShopLock::Raised);
    EXPECT_TRUE(t.messages().shown.isEmpty());

    EXPECT_EQ(core::LockDataFolder(t.ctx(), lock, [] { return false; }), core::ShopLock::Refused);
    ASSERT_EQ(t.messages().shown.size(), 1);
    const QString told = t.messages().shown.last().text;
    EXPECT_TRUE(told.contains(QDir::toNativeSeparators(QDir::cleanPath(folder))))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QString::number(QCoreApplication::applicationPid())))
        << told.toStdString();
    EXPECT_FALSE(lock.held());

    holder.release();
    EXPECT_EQ(core::LockDataFolder(t.ctx(), lock, {}), core::ShopLock::Taken);
    EXPECT_TRUE(lock.held());
}

// The folder is made when missing; one that cannot be made is told, naming the lock's file.
TEST(ShopLock, a_data_folder_that_cannot_be_made_is_told) {
    test::TestContext t(false);
    QDir(t->paths.DataFolder).removeRecursively();
    FolderLock lock;
    EXPECT_EQ(core::LockDataFolder(t.ctx(), lock, {}), core::ShopLock::Taken);
    EXPECT_TRUE(QFileInfo(t->paths.DataFolder).isDir());
    lock.release();

    QFile blocker(t.programFolder() + QStringLiteral("/ファイル"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    t->paths =
        core::AppPaths::forFolders(t.programFolder(), blocker.fileName() + QStringLiteral("/店"));
    EXPECT_EQ(core::LockDataFolder(t.ctx(), lock, {}), core::ShopLock::Refused);
    ASSERT_FALSE(t.messages().shown.isEmpty());
    EXPECT_TRUE(t.messages().shown.last().text.contains(FolderLock::fileName()));
}
