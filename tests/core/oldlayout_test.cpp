#include "core/datafile/oldlayout.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/datafile/datafilestart.h"
#include "core/shippedfiles.h"
#include "platform/db/database.h"
#include "platform/db/fileplace.h"
#include "support/damagedfile.h"
#include "support/testcontext.h"

using namespace rivo;

namespace {

const QString kMark = QStringLiteral("旧フォルダの店");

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
    static QString shown(const QString& folder) {
        return QDir::toNativeSeparators(QDir::cleanPath(folder));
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
    EXPECT_EQ(QDir(oldFolder).entryList(QDir::Files), QStringList());
    EXPECT_EQ(QDir(t->paths.DataFolder).entryList({QStringLiteral("*.moving*")}, QDir::Files),
              QStringList());

    // The next start finds the one shop and says nothing.
    t->closeDatabases();
    ASSERT_TRUE(start());
    EXPECT_TRUE(t.messages().shown.isEmpty()) << told().toStdString();
    EXPECT_EQ(shop(), wholeShop());
}

// A power cut at any file step of the move: the next start finds the whole shop, and never an
// old copy beside it without a word.
TEST_F(OldLayoutTest, a_move_cut_at_any_file_step_leaves_one_whole_shop) {
    QTemporaryDir kept;
    for (const QString& name : QDir(oldFolder).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(oldFolder + name, kept.filePath(name)));
    const auto cutAt = [this](int cut) {
        const pid_t child = ::fork();
        if (child == 0) {
            int steps = 0;
            db::SetFileStepHook([&](const char*, const QString&) {
                if (steps++ == cut) ::_exit(steps);
            });
            // Only the steps count here; whether the move finished is checked by the parent.
            (void)core::TakeOverOldLayout(t.ctx());
            ::_exit(steps < 200 ? steps : 200);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WEXITSTATUS(status);
    };
    const int steps = cutAt(1 << 30);
    ASSERT_GT(steps, 3);
    int named = 0;
    for (int cut = 0; cut <= steps; ++cut) {
        SCOPED_TRACE(cut);
        QDir(t->paths.DataFolder).removeRecursively();
        QDir(oldFolder).removeRecursively();
        QDir().mkpath(oldFolder);
        for (const QString& name : QDir(kept.path()).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(kept.filePath(name), oldFolder + name));
        cutAt(cut);
        ASSERT_TRUE(start()) << told().toStdString();
        EXPECT_EQ(shop(), wholeShop());
        if (oldShopRemains()) {
            ++named;
            EXPECT_TRUE(told().contains(shown(oldFolder))) << "an old copy left without a word";
        }
        t->closeDatabases();
    }
    // Cuts before the new data file stands move the shop at the next start; a cut after it
    // leaves the old file, named.
    EXPECT_GT(named, 0);
    EXPECT_LT(named, steps);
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
        const QByteArray data = bytesOf(oldData);
        const QByteArray journal = bytesOf(oldData + QStringLiteral("-wal"));
        EXPECT_FALSE(start());
        EXPECT_TRUE(told().contains(QStringLiteral("移せませんでした"))) << told().toStdString();
        EXPECT_TRUE(told().contains(QString::fromUtf8(c.cause))) << told().toStdString();
        EXPECT_TRUE(told().contains(shown(oldData))) << told().toStdString();
        EXPECT_FALSE(QFileInfo::exists(t->paths.DataDbPath));
        EXPECT_FALSE(t->DataDb.isOpen());
        EXPECT_EQ(bytesOf(oldData), data);
        EXPECT_EQ(bytesOf(oldData + QStringLiteral("-wal")), journal);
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
