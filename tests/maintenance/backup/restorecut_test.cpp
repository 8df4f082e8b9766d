#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <functional>

#include "backupfixture.h"
#include "core/compaction/compactdatabases.h"
#include "core/datafile/datafilestart.h"
#include "maintenance/backup/datafilecopy.h"
#include "maintenance/backup/floppybackup.h"
#include "maintenance/backup/floppyrestore.h"
#include "platform/db/fileplace.h"

using namespace rivo;
using namespace rivo::maintenance;

namespace {

class RestoreCutTest : public test::BackupTest {
protected:
    // Backs the shop up, then changes it: the restored and the old shop differ.
    void backUpThenWork() {
        backUp();
        hooked.okAll = true;
        m_restored = test::dumpTables(ctx().DataDb);
        ASSERT_TRUE(
            ctx().DataDb.exec(QStringLiteral("DELETE FROM \"顧客元帳\" WHERE \"伝票番号\" > 10")));
        ASSERT_TRUE(
            ctx().DataDb.exec(QStringLiteral("UPDATE \"自社情報\" SET \"自社名\" = '別の店'")));
        m_old = test::dumpTables(ctx().DataDb);
        ASSERT_FALSE(m_old == m_restored);
    }

    // The data folder as it is now, put back before each cut run.
    void keepDataFolder() {
        ctx().closeDatabases();
        for (const QString& name : QDir(ctx().paths.DataFolder).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(dataPath(name), m_kept.filePath(name)));
    }
    void putDataFolderBack() {
        QDir(ctx().paths.DataFolder).removeRecursively();
        QDir().mkpath(ctx().paths.DataFolder);
        for (const QString& name : QDir(m_kept.path()).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(m_kept.filePath(name), dataPath(name)));
    }

    // Runs `step` in a child process that dies, as at a power cut, just before its file step
    // number `cut` (none when past the last). The number of steps the run reached.
    int cutAt(int cut, const std::function<void()>& step) {
        int fds[2];
        if (::pipe(fds) != 0) return -1;
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(fds[0]);
            int steps = 0;
            db::SetFileStepHook([&](const char*, const QString&) {
                if (steps++ == cut) ::_exit(0);
                ::write(fds[1], "s", 1);
            });
            ctx().openDatabases();
            step();
            ::_exit(0);
        }
        ::close(fds[1]);
        int steps = 0;
        char c;
        while (::read(fds[0], &c, 1) == 1) ++steps;
        ::close(fds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        return steps;
    }
    // Runs `step` in a child process that is killed after `us` microseconds (never when
    // negative).
    void killedAfter(qint64 us, const std::function<void()>& step) {
        const pid_t child = ::fork();
        if (child == 0) {
            ctx().openDatabases();
            step();
            ::_exit(0);
        }
        if (us >= 0) {
            ::usleep(useconds_t(us));
            ::kill(child, SIGKILL);
        }
        ::waitpid(child, nullptr, 0);
    }
    static constexpr int kKills = 12;

    int restoreCutAt(int cut) {
        return cutAt(cut, [this] { (void)restore(); });
    }

    // After a start: the shop's files with their journals, and nothing a step made on the way.
    void expectOnlyTheShop() {
        static const QRegularExpression shopFile(
            QStringLiteral("^(RivoData2K|RivoWork2K|yubin2000)\\.mdb(-wal|-shm)?$"));
        for (const QString& name : QDir(ctx().paths.DataFolder)
                                       .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
            EXPECT_TRUE(shopFile.match(name).hasMatch()) << "left behind: " << name.toStdString();
    }

    QStringList m_restored;
    QStringList m_old;
    QTemporaryDir m_kept;
};

}  // namespace

TEST_F(RestoreCutTest, a_restore_cut_at_any_file_step_leaves_the_old_or_the_restored_shop) {
    backUpThenWork();
    keepDataFolder();
    const int steps = restoreCutAt(1 << 30);
    ASSERT_GT(steps, 3);
    int old = 0;
    int restored = 0;
    for (int cut = 0; cut <= steps; ++cut) {
        SCOPED_TRACE(cut);
        putDataFolderBack();
        restoreCutAt(cut);
        // The next start.
        messages().shown.clear();
        ASSERT_TRUE(core::OpenDataFilesAtStart(ctx()));
        const QStringList now = test::dumpTables(ctx().DataDb);
        if (now == m_old)
            ++old;
        else if (now == m_restored)
            ++restored;
        else
            ADD_FAILURE() << "neither the old nor the restored shop";
        expectOnlyTheShop();
        ctx().closeDatabases();
    }
    EXPECT_GT(old, 0);
    EXPECT_GT(restored, 0);
}

// Every step that writes files in the data folder, killed before and after each of its file
// operations: the next start opens one whole shop, the old or the new, and leaves no scratch.
TEST_F(RestoreCutTest, every_file_step_killed_anywhere_leaves_a_whole_shop_and_no_scratch) {
    const QString saved = m_disks.filePath(QStringLiteral("保存.mdb"));
    m_test.dialogs().files.enqueue(saved);
    SaveDataFileToHdd(ctx());
    backUpThenWork();
    keepDataFolder();
    auto& dialogs = m_test.dialogs();
    const struct {
        const char* what;
        std::function<void()> step;
    } steps[] = {
        {"restore", [this] { (void)restore(); }},
        {"copy-back",
         [&] {
             dialogs.files.enqueue(saved);
             dialogs.replaces.enqueue(true);
             (void)ReadDataFileFromHdd(ctx());
         }},
        {"save-copy",
         [&] {
             dialogs.files.enqueue(m_disks.filePath(QStringLiteral("写し.mdb")));
             SaveDataFileToHdd(ctx());
         }},
        {"compaction", [this] { (void)core::Exec最適化(ctx(), {}); }},
        {"floppy backup",
         [this] { (void)FDDBuckUp(ctx(), media, QStringLiteral("A:"), showProgress); }},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        putDataFolderBack();
        const int count = cutAt(1 << 30, s.step);
        ASSERT_GT(count, 0);
        QElapsedTimer whole;
        whole.start();
        killedAfter(-1, s.step);
        const qint64 wholeUs = std::max<qint64>(whole.nsecsElapsed() / 1000, 1000);
        // Each file operation cut in turn, then kills spread over the whole run (inside a
        // copy or a write).
        for (int run = 0; run <= count + kKills; ++run) {
            SCOPED_TRACE(run);
            putDataFolderBack();
            if (run <= count)
                cutAt(run, s.step);
            else
                killedAfter(wholeUs * (run - count) / (kKills + 1), s.step);
            messages().shown.clear();
            ASSERT_TRUE(core::OpenDataFilesAtStart(ctx()));
            const QStringList now = test::dumpTables(ctx().DataDb);
            EXPECT_TRUE(now == m_old || now == m_restored) << "neither the old nor the new shop";
            expectOnlyTheShop();
            ctx().closeDatabases();
        }
    }
}

// A one-disk set kept in the data folder, and that folder named as the disk.
TEST_F(RestoreCutTest, a_set_in_the_data_folder_is_only_read_by_its_restore) {
    backUpThenWork();
    for (const QString& name : {QStringLiteral("rivodata2K.lzh"), QStringLiteral("ormanctl")})
        ASSERT_TRUE(QFile::copy(diskPath(name), dataPath(name)));
    QFile archive(dataPath(QStringLiteral("rivodata2K.lzh")));
    ASSERT_TRUE(archive.open(QIODevice::ReadOnly));
    const QByteArray set = archive.readAll();
    archive.close();
    media.disk = ctx().paths.DataFolder;

    messages().shown.clear();
    ASSERT_TRUE(restore());
    EXPECT_TRUE(test::dumpTables(ctx().DataDb) == m_restored);
    ASSERT_TRUE(archive.open(QIODevice::ReadOnly));
    EXPECT_EQ(archive.readAll(), set);
}
