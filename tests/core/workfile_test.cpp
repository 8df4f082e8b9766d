#include "core/workfile.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdlib>

#include "core/datafile/datafilestart.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "support/filebytes.h"
#include "support/testcontext.h"

using rivo::test::bytesOf;
using rivo::test::TestContext;
namespace core = rivo::core;
namespace db = rivo::db;

namespace {

const QString kScratchTable = QStringLiteral("w退避");

// The work file as a run killed after writing a scratch table leaves it: the table's rows still
// in the journal beside the file.
void leaveOpen(const QString& path) {
    QTemporaryDir kept;
    const QString copy = kept.filePath(QStringLiteral("copy"));
    {
        db::Database raw;
        ASSERT_TRUE(raw.openScratch(path));
        ASSERT_TRUE(raw.exec(QStringLiteral("PRAGMA wal_autocheckpoint=0")));
        ASSERT_TRUE(raw.exec(QStringLiteral("CREATE TABLE \"%1\" (x)").arg(kScratchTable)));
        for (const QString& suffix : {QString(), QStringLiteral("-wal")})
            ASSERT_TRUE(QFile::copy(path + suffix, copy + suffix));
    }
    for (const QString& suffix : {QString(), QStringLiteral("-wal")}) {
        QFile::remove(path + suffix);
        ASSERT_TRUE(QFile::copy(copy + suffix, path + suffix));
    }
}

void overwrite(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.write(QByteArray(f.size(), 'z'));
}

// A work file in one of these states is made again at start; the data file is not touched and
// nothing is told.
TEST(WorkFileAtStart, one_left_open_or_not_a_database_is_made_again_from_its_template) {
    const struct {
        const char* what;
        void (*befall)(const QString& path);
    } cases[] = {{"left open by a killed run", &leaveOpen}, {"not a database", &overwrite}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestContext t;
        t->closeDatabases();
        c.befall(t->paths.WorkDbPath);
        const QByteArray data = bytesOf(t->paths.DataDbPath);

        ASSERT_TRUE(core::OpenDataFilesAtStart(t.ctx()));
        EXPECT_TRUE(t.messages().shown.isEmpty());
        EXPECT_EQ(t->WorkDb.scalar(QStringLiteral("PRAGMA integrity_check"))->toString(),
                  QStringLiteral("ok"));
        EXPECT_TRUE(t->WorkDb.hasTable(QStringLiteral("専用伝票")));
        EXPECT_FALSE(t->WorkDb.hasTable(kScratchTable));
        t->closeDatabases();
        EXPECT_EQ(bytesOf(t->paths.DataDbPath), data);
    }
}

// What the work file holds can be made again: no write to it waits for the disk, and a file
// closed cleanly is opened as it is.
TEST(WorkFileAtStart, a_cleanly_closed_work_file_keeps_its_tables_and_syncs_nothing) {
    TestContext t;
    ASSERT_TRUE(t->WorkDb.exec(QStringLiteral("CREATE TABLE \"%1\" (x)").arg(kScratchTable)));
    EXPECT_EQ(t->WorkDb.scalar(QStringLiteral("PRAGMA synchronous"))->toInt(), 0);
    t->closeDatabases();
    ASSERT_FALSE(QFileInfo::exists(t->paths.WorkDbPath + QStringLiteral("-wal")));
    ASSERT_TRUE(core::OpenDataFilesAtStart(t.ctx()));
    EXPECT_TRUE(t->WorkDb.hasTable(kScratchTable));
    EXPECT_EQ(t->WorkDb.scalar(QStringLiteral("PRAGMA synchronous"))->toInt(), 0);
    EXPECT_EQ(t->DataDb.scalar(QStringLiteral("PRAGMA synchronous"))->toInt(), 2);
}

}  // namespace

namespace {

// The work file as the data file's connection reads it (as the remark and hint steps do).
void attachWork(TestContext& t) {
    ASSERT_TRUE(t->DataDb.attach(QStringLiteral("rivo_work"), t->paths.WorkDbPath));
}

}  // namespace

TEST(WorkFileRebuild, counts_each_time_the_file_is_made_again_and_what_lost_it_is_seen_at_once) {
    TestContext t;
    attachWork(t);
    EXPECT_FALSE(core::WorkFileLost(t.ctx()));
    // Cut short or written over, the file is lost before any statement reads it.
    for (const QByteArray& left : {QByteArray(), QByteArray(4096, 'z')}) {
        QFile f(t->paths.WorkDbPath);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(0));
        f.write(left);
        f.close();
        EXPECT_TRUE(core::WorkFileLost(t.ctx()));
        const quint64 before = t->workFileGeneration;
        ASSERT_TRUE(core::RebuildWorkFile(t.ctx()));
        EXPECT_EQ(t->workFileGeneration, before + 1);
        EXPECT_FALSE(core::WorkFileLost(t.ctx()));
        attachWork(t);
    }
}

TEST(WorkFileRebuild, fails_while_the_data_file_connection_cannot_let_go_of_the_old_file) {
    TestContext t;
    attachWork(t);
    ASSERT_TRUE(t->DataDb.exec(QStringLiteral("CREATE TABLE rivo_work.\"w退避\" (x)")));
    ASSERT_TRUE(t->DataDb.exec(QStringLiteral("INSERT INTO rivo_work.\"w退避\" VALUES (1)")));
    const quint64 before = t->workFileGeneration;
    {
        // No file is detached while a statement still reads it.
        db::Query reading =
            t->DataDb.query(QStringLiteral("SELECT x FROM rivo_work.\"w退避\" ORDER BY rowid"));
        ASSERT_TRUE(reading.next());
        EXPECT_FALSE(core::RebuildWorkFile(t.ctx()));
    }
    EXPECT_EQ(t->workFileGeneration, before) << "the screens' rows are still there";
    EXPECT_EQ(t->WorkDb.scalar(QStringLiteral("SELECT COUNT(*) FROM \"w退避\"")).value_or(-1), 1);
    ASSERT_TRUE(core::RebuildWorkFile(t.ctx()));
    EXPECT_EQ(t->workFileGeneration, before + 1);
}

// A work file this account may not write (left read-only between runs) would open read-only
// and fail every step that fills it: it is made again. Run as an unprivileged account, since
// the super-user writes any file.
TEST(WorkFileAtStart, one_this_account_cannot_write_is_made_again) {
    TestContext t;
    t->closeDatabases();
    const QString folder = QFileInfo(QDir::cleanPath(t->paths.DataFolder)).absolutePath();
    ASSERT_EQ(::system(QStringLiteral("chown -R 65534:65534 '%1'").arg(folder).toLocal8Bit()), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(10);
        if (::chmod(QFile::encodeName(t->paths.WorkDbPath).constData(), 0444) != 0)
            ::_exit(20 + errno % 40);
        if (!core::OpenDataFilesAtStart(t.ctx())) ::_exit(12);
        ::_exit(t->WorkDb.exec(QStringLiteral("CREATE TABLE w書ける (x)")) ? 0 : 13);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
