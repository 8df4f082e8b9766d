#include "core/datafile/oldlayout.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "core/datafile/datafilestart.h"
#include "core/shippedfiles.h"
#include "platform/db/database.h"
#include "platform/db/fileplace.h"
#include "platform/disk/folderlock.h"
#include "support/damagedfile.h"
#include "support/filebytes.h"
#include "support/testcontext.h"

using namespace rivo;

namespace {

const QString kMark = QStringLiteral("旧フォルダの店");
const QString kMarker = QString::fromUtf16(core::kMovedMarkerName);

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A program whose shop is still in "data" beside it, as earlier builds kept it, with its last
// steps only in the data file's journal (as a run that ended without folding it leaves it),
// and a data folder of its own that does not exist yet.
class OldLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(oldFolder));
        ASSERT_TRUE(core::createWorkDatabase(oldFolder + QStringLiteral("RivoWork2K.mdb")));
        const QString made = m_scratch.path() + QStringLiteral("/RivoData2K.mdb");
        ASSERT_TRUE(core::createDataDatabase(made));
        db::Database db;
        ASSERT_TRUE(db.open(made));
        ASSERT_TRUE(db.exec(QStringLiteral("PRAGMA wal_autocheckpoint=0")));
        test::fillLedgerPages(db);
        ASSERT_TRUE(db.exec(QStringLiteral("UPDATE \"自社情報\" SET \"自社名\" = ?"), {kMark}));
        // Copied while still open: the ledger and the mark are in the journal only.
        for (const QString& suffix : {QString(), QStringLiteral("-wal")})
            ASSERT_TRUE(QFile::copy(made + suffix, oldData + suffix));
        ASSERT_GT(QFileInfo(oldData + QStringLiteral("-wal")).size(), 0);
    }

    bool start() {
        t.messages().shown.clear();
        return core::OpenDataFilesAtStart(t.ctx());
    }
    QString told() {
        return t.messages().shown.isEmpty() ? QString() : t.messages().shown.last().text;
    }
    // The shop as the open data file holds it: the mark and the ledger's size.
    QString shop() {
        const auto mark = t->DataDb.scalar(QStringLiteral("SELECT \"自社名\" FROM \"自社情報\""));
        const auto rows = t->DataDb.scalar(QStringLiteral("SELECT count(*) FROM \"顧客元帳\""));
        return (mark ? mark->toString() : QStringLiteral("?")) + u'/' +
               (rows ? rows->toString() : QStringLiteral("?"));
    }
    QString wholeShop() const { return kMark + QStringLiteral("/3000"); }
    bool oldShopRemains() const { return QFileInfo::exists(oldData); }
    QStringList toldAll() {
        QStringList texts;
        for (const auto& m : t.messages().shown) texts << m.text;
        return texts;
    }
    // The shop's files with their journals, and nothing a step made on the way.
    bool dataFolderHoldsOnlyTheShop() {
        static const QRegularExpression shopFile(
            QStringLiteral("^(RivoData2K|RivoWork2K|yubin2000)\\.mdb(-wal|-shm)?$"));
        for (const QString& name :
             QDir(t->paths.DataFolder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
            if (!shopFile.match(name).hasMatch()) {
                ADD_FAILURE() << "left in the data folder: " << name.toStdString();
                return false;
            }
        return true;
    }
    static bool sameFolder(const QString& a, const QString& b) {
        return QDir::cleanPath(a) == QDir::cleanPath(b);
    }
    static QString shown(const QString& folder) {
        return QDir::toNativeSeparators(QDir::cleanPath(folder));
    }

    static constexpr int kToldFlag = 128;
    // Runs a start in a child cut off (as by a power cut) at file step `cut` of the move: the
    // steps the run reached, plus kToldFlag when it had told of the move by then.
    int cutMoveAt(int cut) {
        const pid_t child = ::fork();
        if (child == 0) {
            int steps = 0;
            const auto end = [&] {
                bool toldMove = false;
                for (const auto& m : t.messages().shown)
                    toldMove = toldMove || m.text.contains(QStringLiteral("移しました"));
                ::_exit(std::min(steps, 100) + (toldMove ? kToldFlag : 0));
            };
            db::SetFileStepHook([&](const char*, const QString&) {
                if (steps++ == cut) end();
            });
            (void)core::OpenDataFilesAtStart(t.ctx());
            t->closeDatabases();
            end();
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WEXITSTATUS(status);
    }
    // A start with the old folder named as its data folder that registers `mark` there; the
    // data folder is the default one again afterwards. False when it did not open.
    bool registerInOldFolder(const QString& mark) {
        const core::AppPaths own = t->paths;
        t->paths = core::AppPaths::forFolders(t.programFolder(), oldFolder);
        const bool opened =
            start() &&
            t->DataDb.exec(QStringLiteral("UPDATE \"自社情報\" SET \"自社名\" = ?"), {mark});
        t->closeDatabases();
        t->paths = own;
        return opened;
    }
    // The mark of the shop file at `path`, read apart from the context.
    static QString markOf(const QString& path) {
        db::Database db;
        if (!QFileInfo::exists(path) || !db.openReadOnly(path)) return {};
        const auto mark = db.scalar(QStringLiteral("SELECT \"自社名\" FROM \"自社情報\""));
        return mark ? mark->toString() : QString();
    }

    test::TestContext t{false};
    QString oldFolder = core::OldLayoutDataFolder(t.programFolder());
    QString oldData = oldFolder + QStringLiteral("RivoData2K.mdb");

private:
    QTemporaryDir m_scratch;
};

}  // namespace

TEST_F(OldLayoutTest, the_shop_moves_once_with_its_journal_and_the_operator_is_told) {
    ASSERT_TRUE(start());
    EXPECT_TRUE(told().contains(shown(oldFolder))) << told().toStdString();
    EXPECT_TRUE(told().contains(shown(t->paths.DataFolder))) << told().toStdString();
    EXPECT_EQ(shop(), wholeShop());
    // Only the note of where the shop went stays behind.
    EXPECT_EQ(QDir(oldFolder).entryList(QDir::Files), QStringList{kMarker});
    EXPECT_TRUE(sameFolder(core::MovedShopFolder(oldFolder), t->paths.DataFolder));
    EXPECT_TRUE(dataFolderHoldsOnlyTheShop());

    // The next start finds the one shop and says nothing.
    t->closeDatabases();
    ASSERT_TRUE(start());
    EXPECT_TRUE(t.messages().shown.isEmpty()) << told().toStdString();
    EXPECT_EQ(shop(), wholeShop());
}

// A power cut at any file step of the move: the next start finds the whole shop in the data
// folder, nothing of it in the old one but the note, no scratch, and the operator has been
// told of the move by one of the two runs.
TEST_F(OldLayoutTest, a_move_cut_at_any_file_step_leaves_one_whole_shop) {
    QTemporaryDir kept;
    for (const QString& name : QDir(oldFolder).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(oldFolder + name, kept.filePath(name)));
    const auto cutAt = [this](int cut) { return cutMoveAt(cut); };
    const int steps = cutAt(1 << 30) % kToldFlag;
    ASSERT_GT(steps, 3);
    for (int cut = 0; cut <= steps; ++cut) {
        SCOPED_TRACE(cut);
        QDir(t->paths.DataFolder).removeRecursively();
        QDir(oldFolder).removeRecursively();
        QDir().mkpath(oldFolder);
        for (const QString& name : QDir(kept.path()).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(kept.filePath(name), oldFolder + name));
        const bool toldByCutRun = cutAt(cut) >= kToldFlag;
        ASSERT_TRUE(start()) << told().toStdString();
        EXPECT_EQ(shop(), wholeShop());
        EXPECT_FALSE(oldShopRemains());
        EXPECT_EQ(QDir(oldFolder).entryList(QDir::Files), QStringList{kMarker});
        EXPECT_TRUE(dataFolderHoldsOnlyTheShop());
        EXPECT_TRUE(toldByCutRun || toldAll().join(u'\n').contains(QStringLiteral("移しました")))
            << "a move never told: " << toldAll().join(u'\n').toStdString();
        t->closeDatabases();
    }
}

// After a cut at any file step, the operator starts on the old folder by option and registers
// there before the next ordinary start: what was registered is never lost. Where the old
// folder already holds the note, that start says so first.
TEST_F(OldLayoutTest, a_start_on_the_old_folder_after_any_cut_loses_nothing_registered) {
    QTemporaryDir kept;
    for (const QString& name : QDir(oldFolder).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(oldFolder + name, kept.filePath(name)));
    const QString registered = QStringLiteral("旧フォルダで登録");
    const int steps = cutMoveAt(1 << 30) % kToldFlag;
    for (int cut = 0; cut <= steps; ++cut) {
        SCOPED_TRACE(cut);
        QDir(t->paths.DataFolder).removeRecursively();
        QDir(oldFolder).removeRecursively();
        QDir().mkpath(oldFolder);
        for (const QString& name : QDir(kept.path()).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(kept.filePath(name), oldFolder + name));
        (void)cutMoveAt(cut);
        const bool noted = !core::MovedShopFolder(oldFolder).isEmpty();
        const bool oldShop = QFileInfo::exists(oldData);
        if (!registerInOldFolder(registered)) continue;  // only the note: it said where
        if (noted && oldShop)
            EXPECT_TRUE(toldAll().join(u'\n').contains(kMarker))
                << toldAll().join(u'\n').toStdString();

        ASSERT_TRUE(start()) << told().toStdString();
        const QString here = shop().section(u'/', 0, 0);
        EXPECT_TRUE(here == registered || markOf(oldData) == registered)
            << "registered in the old folder and lost; the shop holds " << here.toStdString();
        t->closeDatabases();
    }
}

// A shop put in the old folder after a finished move (a restored copy of a folder) and used
// there by option is another shop: the next ordinary start keeps it and names both folders.
TEST_F(OldLayoutTest, another_shop_put_in_the_old_folder_after_the_move_is_kept) {
    ASSERT_TRUE(start());
    t->closeDatabases();
    ASSERT_FALSE(oldShopRemains());
    ASSERT_TRUE(QFile::copy(t->paths.DataDbPath, oldData));
    ASSERT_TRUE(registerInOldFolder(QStringLiteral("置かれた店")));
    EXPECT_TRUE(toldAll().join(u'\n').contains(shown(t->paths.DataFolder)))
        << toldAll().join(u'\n').toStdString();

    ASSERT_TRUE(start()) << told().toStdString();
    EXPECT_EQ(shop(), wholeShop());
    EXPECT_EQ(markOf(oldData), QStringLiteral("置かれた店"));
    EXPECT_TRUE(told().contains(shown(oldFolder)) && told().contains(shown(t->paths.DataFolder)))
        << told().toStdString();
    EXPECT_FALSE(told().contains(QStringLiteral("移しました"))) << told().toStdString();
}

// Killed at moments spread over the whole move (inside a copy, a check or a write): the next
// start finds the whole shop, and nothing is left behind in either folder.
TEST_F(OldLayoutTest, a_move_killed_at_any_moment_leaves_one_whole_shop) {
    QTemporaryDir kept;
    for (const QString& name : QDir(oldFolder).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(oldFolder + name, kept.filePath(name)));
    const auto putBack = [&] {
        QDir(t->paths.DataFolder).removeRecursively();
        QDir(oldFolder).removeRecursively();
        QDir().mkpath(oldFolder);
        for (const QString& name : QDir(kept.path()).entryList(QDir::Files))
            QFile::copy(kept.filePath(name), oldFolder + name);
    };
    // Never killed when `us` is negative.
    const auto killedAfter = [this](qint64 us) {
        const pid_t child = ::fork();
        if (child == 0) {
            (void)core::OpenDataFilesAtStart(t.ctx());
            ::_exit(0);
        }
        if (us >= 0) {
            ::usleep(useconds_t(us));
            ::kill(child, SIGKILL);
        }
        ::waitpid(child, nullptr, 0);
    };
    QElapsedTimer timer;
    timer.start();
    killedAfter(-1);
    const qint64 wholeUs = std::max<qint64>(timer.nsecsElapsed() / 1000, 1000);
    constexpr int kKills = 16;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(kill);
        putBack();
        killedAfter(wholeUs * kill / kKills);
        ASSERT_TRUE(start()) << told().toStdString();
        EXPECT_EQ(shop(), wholeShop());
        EXPECT_FALSE(oldShopRemains());
        EXPECT_EQ(QDir(oldFolder).entryList(QDir::Files), QStringList{kMarker});
        EXPECT_TRUE(dataFolderHoldsOnlyTheShop());
        t->closeDatabases();
    }
}

TEST_F(OldLayoutTest, an_old_file_that_fails_the_check_stays_as_it_was_and_nothing_is_made) {
    const struct {
        const char* what;
        std::function<void(const QString&)> change;
        const char* cause;
    } cases[] = {
        {"cut short", [](const QString& p) { QFile(p).resize(8192); }, "読み込めません"},
        {"a later version's",
         [](const QString& p) {
             db::Database db;
             ASSERT_TRUE(db.open(p));
             ASSERT_TRUE(db.exec(QStringLiteral("UPDATE \"自社情報\" SET \"Version\" = '99.00'")));
         },
         "99.00"},
    };
    QTemporaryDir kept;
    for (const QString& name : QDir(oldFolder).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(oldFolder + name, kept.filePath(name)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(oldFolder).removeRecursively();
        QDir().mkpath(oldFolder);
        for (const QString& name : QDir(kept.path()).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(kept.filePath(name), oldFolder + name));
        c.change(oldData);
        const auto before = test::folderBytes(oldFolder);
        EXPECT_FALSE(start());
        EXPECT_TRUE(told().contains(QStringLiteral("移せませんでした"))) << told().toStdString();
        EXPECT_TRUE(told().contains(QString::fromUtf8(c.cause))) << told().toStdString();
        EXPECT_TRUE(told().contains(shown(oldData))) << told().toStdString();
        EXPECT_FALSE(QFileInfo::exists(t->paths.DataDbPath));
        EXPECT_FALSE(QFileInfo::exists(t->paths.WorkDbPath));
        EXPECT_FALSE(t->DataDb.isOpen());
        EXPECT_TRUE(test::folderBytes(oldFolder) == before) << "the old folder changed";
    }
}

TEST_F(OldLayoutTest, a_shop_already_in_the_data_folder_is_used_and_the_old_one_is_named) {
    t->openDatabases();
    ASSERT_TRUE(t->DataDb.exec(QStringLiteral("UPDATE \"自社情報\" SET \"自社名\" = '新しい店'")));
    t->closeDatabases();
    const QByteArray old = bytesOf(oldData);
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(start());
        EXPECT_TRUE(told().contains(shown(oldFolder))) << told().toStdString();
        EXPECT_TRUE(told().contains(QStringLiteral("使いません"))) << told().toStdString();
        EXPECT_TRUE(shop().startsWith(QStringLiteral("新しい店/")));
        t->closeDatabases();
    }
    EXPECT_EQ(bytesOf(oldData), old);
}

// A shop that names the old folder as its data folder keeps working there.
TEST_F(OldLayoutTest, the_old_folder_named_as_the_data_folder_is_used_in_place) {
    t->paths = core::AppPaths::forFolders(t.programFolder(), oldFolder);
    ASSERT_TRUE(start());
    EXPECT_TRUE(t.messages().shown.isEmpty()) << told().toStdString();
    EXPECT_EQ(shop(), wholeShop());
}

TEST_F(OldLayoutTest, a_data_folder_that_cannot_be_made_keeps_the_shop_where_it_was) {
    QFile blocker(t.programFolder() + QStringLiteral("/a file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    t->paths =
        core::AppPaths::forFolders(t.programFolder(), blocker.fileName() + QStringLiteral("/店"));
    const QByteArray old = bytesOf(oldData);
    EXPECT_FALSE(start());
    EXPECT_TRUE(told().contains(QStringLiteral("移せませんでした"))) << told().toStdString();
    EXPECT_EQ(bytesOf(oldData), old);
}

// Journals in the data folder without their file are no shop: the old one still moves, and
// they are set aside rather than replayed into it.
TEST_F(OldLayoutTest, journals_alone_in_the_data_folder_do_not_stop_the_move) {
    const QString wal = t->paths.DataDbPath + QStringLiteral("-wal");
    const QString shm = t->paths.DataDbPath + QStringLiteral("-shm");
    const struct {
        const char* what;
        QStringList files;
        QByteArray bytes;
    } cases[] = {
        {"a journal with frames", {wal}, bytesOf(oldData + QStringLiteral("-wal"))},
        {"an empty journal", {wal}, {}},
        {"an index alone", {shm}, QByteArray(32768, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(t->paths.DataFolder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(t->paths.DataFolder));
        for (const QString& file : c.files) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.bytes);
        }
        ASSERT_TRUE(start()) << told().toStdString();
        EXPECT_EQ(shop(), wholeShop());
        EXPECT_TRUE(toldAll().join(u'\n').contains(QStringLiteral("移しました")))
            << toldAll().join(u'\n').toStdString();
        EXPECT_FALSE(oldShopRemains());
        t->closeDatabases();
        // Put the old shop back for the next case.
        ASSERT_TRUE(QFile::copy(t->paths.DataDbPath, oldData));
        QFile::remove(oldFolder + kMarker);
    }
}

// Files the operator can only read (copied as they were) still move: the copy is the shop's
// to write.
TEST_F(OldLayoutTest, old_files_that_can_only_be_read_move) {
    for (const QString& name : QDir(oldFolder).entryList(QDir::Files))
        ASSERT_TRUE(QFile::setPermissions(oldFolder + name,
                                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    ASSERT_TRUE(start()) << told().toStdString();
    EXPECT_EQ(shop(), wholeShop());
    EXPECT_TRUE(QFileInfo(t->paths.DataDbPath).isWritable());
    ASSERT_TRUE(t->DataDb.exec(QStringLiteral("UPDATE \"自社情報\" SET \"自社名\" = '書ける'")));
}

// A start with the old folder named as its data folder after the shop moved: it says where
// the shop is and makes no empty one.
TEST_F(OldLayoutTest, a_folder_left_with_only_the_note_says_where_the_shop_went) {
    ASSERT_TRUE(start());
    t->closeDatabases();
    const QString moved = t->paths.DataFolder;
    t->paths = core::AppPaths::forFolders(t.programFolder(), oldFolder);
    EXPECT_FALSE(start());
    EXPECT_TRUE(told().contains(shown(moved))) << told().toStdString();
    EXPECT_FALSE(QFileInfo::exists(oldData));
    EXPECT_FALSE(t->DataDb.isOpen());
}

// Another program runs the shop with the old folder named as its data folder: the move
// leaves it alone, says who holds it, and the run stops.
TEST_F(OldLayoutTest, an_old_folder_another_program_holds_is_not_moved) {
    disk::FolderLock other;
    ASSERT_EQ(other.take(oldFolder), disk::FolderLock::State::Taken);
    const auto before = test::folderBytes(oldFolder);
    EXPECT_FALSE(start());
    EXPECT_TRUE(told().contains(QStringLiteral("使っている"))) << told().toStdString();
    EXPECT_TRUE(told().contains(QString::number(QCoreApplication::applicationPid())))
        << told().toStdString();
    EXPECT_FALSE(QFileInfo::exists(t->paths.DataDbPath));
    EXPECT_TRUE(test::folderBytes(oldFolder) == before);

    other.release();
    ASSERT_TRUE(start()) << told().toStdString();
    EXPECT_EQ(shop(), wholeShop());
}
