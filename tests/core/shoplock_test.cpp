#include "core/datafile/shoplock.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "platform/db/transaction.h"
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

namespace {

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

ino_t inodeOf(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// A data folder any account may enter, with a shop file in it.
struct SharedFolder {
    SharedFolder() {
        ::chmod(QFile::encodeName(dir.path()).constData(), 0777);
        writeFile(data, QByteArray(8192, 's'));
        ::chmod(QFile::encodeName(data).constData(), 0666);
    }
    QTemporaryDir dir;
    QString data = dir.path() + QStringLiteral("/RivoData2K.mdb");
    QString lock = lockFile(dir.path());
};

// What `body` returns, run in a child as another, unprivileged account (nobody) in the given
// group, with the given umask: so the cases hold when the tests run as root.
int asAnotherAccount(gid_t group, mode_t mask, const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(group) != 0 || ::setuid(65534) != 0)
            ::_exit(100);
        ::umask(mask);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct ScopedUmask {
    explicit ScopedUmask(mode_t mask) : old(::umask(mask)) {}
    ~ScopedUmask() { ::umask(old); }
    mode_t old;
};

}  // namespace

// Whatever stands at the lock's name that is no plain file of its own is refused and left as
// it is: the shop's file and a file elsewhere keep every byte, and nothing waits.
TEST(ShopLock, anything_but_a_plain_lock_file_at_its_name_is_refused_and_left_alone) {
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(QStringLiteral("outside.txt"));
    writeFile(outside, "outside bytes");
    const struct {
        const char* what;
        std::function<bool(const QString& lock, const QString& data)> make;
    } cases[] = {
        {"a link to the shop's file", [](auto& l, auto& d) { return QFile::link(d, l); }},
        {"a link to a file elsewhere", [&](auto& l, auto&) { return QFile::link(outside, l); }},
        {"a link to nowhere",
         [&](auto& l, auto&) {
             return QFile::link(elsewhere.filePath(QStringLiteral("none")), l);
         }},
        {"a second name of the shop's file",
         [](auto& l, auto& d) {
             return ::link(QFile::encodeName(d).constData(), QFile::encodeName(l).constData()) == 0;
         }},
        {"a FIFO",
         [](auto& l, auto&) { return ::mkfifo(QFile::encodeName(l).constData(), 0666) == 0; }},
        {"a folder", [](auto& l, auto&) { return QDir().mkdir(l); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SharedFolder shop;
        ASSERT_TRUE(c.make(shop.lock, shop.data));
        const QByteArray data = bytesOf(shop.data);
        const ino_t there = inodeOf(shop.lock);

        test::TestContext t(false);
        t->paths = core::AppPaths::forFolders(t.programFolder(), shop.dir.path());
        FolderLock lock;
        EXPECT_EQ(core::LockDataFolder(t.ctx(), lock, {}), core::ShopLock::Refused);
        ASSERT_EQ(t.messages().shown.size(), 1);
        EXPECT_TRUE(t.messages().shown.last().text.contains(QDir::toNativeSeparators(shop.lock)))
            << t.messages().shown.last().text.toStdString();
        EXPECT_FALSE(lock.held());
        lock.release();
        EXPECT_EQ(bytesOf(shop.data), data);
        EXPECT_EQ(bytesOf(outside), "outside bytes");
        EXPECT_EQ(inodeOf(shop.lock), there);
    }
}

// Two accounts on one folder: the second never takes the first one's live lock for a
// crashed program's leftover. In a shared folder (one group, umask 002) it is told who holds
// the shop; where it may not open the lock file (umask 077, or the file's mode taken away)
// it is told whose the file is, and the file stays.
TEST(ShopLock, a_second_account_never_removes_a_lock_it_cannot_open) {
    const struct {
        const char* what;
        mode_t mask;
        gid_t group;  // the second account's
        bool takeModeAway;
        FolderLock::State seen;
    } cases[] = {
        {"shared folder, umask 002", 002, 0, false, FolderLock::State::Held},
        {"umask 077", 077, 65534, false, FolderLock::State::Denied},
        {"lock file's mode taken away", 002, 0, true, FolderLock::State::Denied},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SharedFolder shop;
        FolderLock first;
        {
            ScopedUmask mask(c.mask);
            ASSERT_EQ(first.take(shop.dir.path(), shop.data), FolderLock::State::Taken);
        }
        if (c.takeModeAway) ASSERT_EQ(::chmod(QFile::encodeName(shop.lock).constData(), 0), 0);
        const ino_t lockInode = inodeOf(shop.lock);
        const QByteArray data = bytesOf(shop.data);
        const int seen = asAnotherAccount(c.group, c.mask, [&] {
            FolderLock second;
            const FolderLock::State state = second.take(shop.dir.path(), shop.data);
            if (state == FolderLock::State::Held &&
                second.holder().process != QString::number(::getppid()))
                return 90;
            if (state == FolderLock::State::Denied && second.owner() != QStringLiteral("root"))
                return 91;
            return int(state);
        });
        EXPECT_EQ(seen, int(c.seen));
        EXPECT_EQ(inodeOf(shop.lock), lockInode);
        EXPECT_EQ(bytesOf(shop.data), data);
        EXPECT_TRUE(first.intact());
    }
}

// The lock file deleted, renamed or replaced while its holder runs: a second program is still
// refused (the shop's file itself is guarded), and leaves nothing of its own behind. The
// holder puts its note back before its next write.
TEST(ShopLock, a_lock_file_pulled_away_lets_no_second_program_in) {
    const struct {
        const char* what;
        std::function<void(const QString& lock)> pull;
    } cases[] = {
        {"deleted", [](const QString& l) { QFile::remove(l); }},
        {"renamed", [](const QString& l) { QFile::rename(l, l + QStringLiteral(".x")); }},
        {"replaced",
         [](const QString& l) {
             QFile::remove(l);
             writeFile(l, "placed here");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SharedFolder shop;
        FolderLock holder;
        ASSERT_EQ(holder.take(shop.dir.path(), shop.data), FolderLock::State::Taken);
        c.pull(shop.lock);
        const QByteArray placed = bytesOf(shop.lock);
        EXPECT_FALSE(holder.intact());

        FolderLock second;
        EXPECT_EQ(second.take(shop.dir.path(), shop.data), FolderLock::State::Held);
        EXPECT_FALSE(second.held());
        // What stood at the name stays as it was; nothing the second one made stays.
        EXPECT_EQ(QFileInfo::exists(shop.lock), !placed.isEmpty());
        EXPECT_EQ(bytesOf(shop.lock), placed);

        ASSERT_TRUE(holder.renew());
        EXPECT_TRUE(holder.intact());
        EXPECT_EQ(second.take(shop.dir.path(), shop.data), FolderLock::State::Held);
        EXPECT_EQ(second.holder().process, QString::number(QCoreApplication::applicationPid()));
    }
}

// A holder that lets go removes the lock file only when the name is still its own file.
TEST(ShopLock, letting_go_removes_only_the_holders_own_file) {
    SharedFolder shop;
    FolderLock first, second, third;
    ASSERT_EQ(first.take(shop.dir.path()), FolderLock::State::Taken);
    QFile::remove(shop.lock);
    ASSERT_EQ(second.take(shop.dir.path()), FolderLock::State::Taken);
    EXPECT_FALSE(first.renew());  // another holds the lock now
    first.release();
    EXPECT_TRUE(QFileInfo::exists(shop.lock));
    EXPECT_EQ(third.take(shop.dir.path()), FolderLock::State::Held);
}

// The socket that brings the running program forward and the lock name the same account,
// whatever USER says.
TEST(ShopLock, the_account_comes_from_the_password_database) {
    const QByteArray user = qgetenv("USER");
    qputenv("USER", "someone-else");
    const QString named = disk::AccountName();
    if (user.isNull())
        qunsetenv("USER");
    else
        qputenv("USER", user);
    const passwd* account = ::getpwuid(::geteuid());
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(named, QString::fromLocal8Bit(account->pw_name));
}

// A file system with no free inode: the lock file cannot be made, and the operator is told
// of the lack of room, not of a folder that cannot be written.
TEST(ShopLock, no_free_inode_is_told_as_lack_of_room) {
    QTemporaryDir dir;
    const QByteArray mountPoint = QFile::encodeName(dir.path());
    if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=1m,nr_inodes=8") != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here";
    struct Unmount {
        QByteArray at;
        ~Unmount() { ::umount2(at.constData(), MNT_DETACH); }
    } unmount{mountPoint};
    for (int i = 0; i < 16; ++i)
        QFile(dir.filePath(QStringLiteral("f%1").arg(i))).open(QIODevice::WriteOnly);

    test::TestContext t(false);
    t->paths = core::AppPaths::forFolders(t.programFolder(), dir.path());
    FolderLock lock;
    EXPECT_EQ(core::LockDataFolder(t.ctx(), lock, {}), core::ShopLock::Refused);
    ASSERT_EQ(t.messages().shown.size(), 1);
    EXPECT_TRUE(t.messages().shown.last().text.contains(QStringLiteral("空き")))
        << t.messages().shown.last().text.toStdString();
}

// The holder's steps find the lock file before they write: one that was deleted is put back;
// when another program has taken the lock meanwhile, the step writes nothing and the operator
// is told.
TEST(ShopLock, a_step_writes_only_while_its_program_still_holds_the_shop) {
    FolderLock lock;
    test::TestContext t(false);
    ASSERT_EQ(core::LockDataFolder(t.ctx(), lock, {}), core::ShopLock::Taken);
    t->openDatabases();
    ASSERT_TRUE(t->DataDb.isOpen());
    const QString file = lockFile(t->paths.DataFolder);

    ASSERT_TRUE(QFile::remove(file));
    {
        db::Transaction step(t->DataDb);
        EXPECT_TRUE(step.active());
        EXPECT_TRUE(step.commit());
    }
    EXPECT_TRUE(lock.intact());
    EXPECT_TRUE(
        bytesOf(file).contains(QString::number(QCoreApplication::applicationPid()).toUtf8()));
    EXPECT_TRUE(t.messages().shown.isEmpty());

    ASSERT_TRUE(QFile::remove(file));
    FolderLock other;
    ASSERT_EQ(other.take(t->paths.DataFolder), FolderLock::State::Taken);
    {
        db::Transaction step(t->DataDb);
        EXPECT_FALSE(step.active());
    }
    ASSERT_EQ(t.messages().shown.size(), 1);
    EXPECT_TRUE(t.messages().shown.last().text.contains(FolderLock::fileName()));
    t->closeDatabases();
}
