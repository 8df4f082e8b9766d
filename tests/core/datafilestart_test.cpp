#include "core/datafile/datafilestart.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <functional>

#include "core/datafile/datafilecheck.h"
#include "core/datafile/datafilejudge.h"
#include "core/datafile/versionmark.h"
#include "core/schemaupgrade.h"
#include "platform/db/database.h"
#include "support/damagedfile.h"
#include "support/filebytes.h"
#include "support/filesizelimit.h"
#include "support/testcontext.h"

using rivo::test::bytesOf;
using rivo::test::folderBytes;
using rivo::test::TestContext;
namespace core = rivo::core;
namespace db = rivo::db;

namespace {

// A shop whose ledger spans many pages, closed as the program leaves it.
struct Shop {
    TestContext t;
    Shop() {
        rivo::test::fillLedgerPages(t->DataDb);
        t->closeDatabases();
    }
    QString data() const { return paths().DataDbPath; }
    QString folder() const { return paths().DataFolder; }
    const rivo::core::AppPaths& paths() const { return const_cast<TestContext&>(t)->paths; }
    bool start() {
        t.messages().shown.clear();
        return core::OpenDataFilesAtStart(t.ctx());
    }
    QString told() const {
        const auto& shown = const_cast<TestContext&>(t).messages().shown;
        return shown.isEmpty() ? QString() : shown.last().text;
    }
    QStringList toldAll() const {
        QStringList texts;
        for (const auto& m : const_cast<TestContext&>(t).messages().shown) texts << m.text;
        return texts;
    }
    qlonglong ledgerRows() {
        return t->DataDb.scalar(QStringLiteral("SELECT count(*) FROM \"顧客元帳\""))->toLongLong();
    }
    // Runs `sql` on the closed data file and closes it again.
    void change(const QString& sql) {
        db::Database raw;
        ASSERT_TRUE(raw.open(data()));
        ASSERT_TRUE(raw.exec(sql));
    }
    int rootPage(const QString& table) {
        db::Database raw;
        if (!raw.openImmutable(data())) return 0;
        return raw
            .scalar(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = ?"), {table})
            .value_or(0)
            .toInt();
    }
};

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Overwrites page `page` (from 1) of a database file with bytes of a fixed seed.
void randomPage(const QString& path, int page) {
    QByteArray bytes(4096, '\0');
    QRandomGenerator random{quint32(page)};
    for (char& b : bytes) b = char(random.bounded(256));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(qint64(page - 1) * 4096));
    f.write(bytes);
}

// Leaves the database at `path` as a killed run leaves it: what `sql` wrote is only in its
// journal.
void crashAfter(const QString& path, const QString& sql) {
    QTemporaryDir kept;
    const QString copy = kept.filePath(QStringLiteral("copy"));
    {
        db::Database raw;
        ASSERT_TRUE(raw.open(path));
        ASSERT_TRUE(raw.exec(QStringLiteral("PRAGMA wal_autocheckpoint=0")));
        ASSERT_TRUE(raw.exec(sql));
        // Nothing is checkpointed while the connection is open: the file and its journal
        // together are the state a kill leaves.
        ASSERT_TRUE(QFile::copy(path, copy));
        ASSERT_TRUE(QFile::copy(path + QStringLiteral("-wal"), copy + QStringLiteral("-wal")));
    }
    for (const QString& suffix : {QString(), QStringLiteral("-wal")}) {
        QFile::remove(path + suffix);
        ASSERT_TRUE(QFile::copy(copy + suffix, path + suffix));
    }
    ASSERT_GT(QFileInfo(path + QStringLiteral("-wal")).size(), 0);
}

const QString kMoreRows = QStringLiteral(
    "INSERT INTO \"顧客元帳\" (\"請求先名\", \"金額\") VALUES ('田中', 1), ('田中', 2)");

// Another database's journal, with frames of the same page size as the shop's.
QByteArray foreignJournal() {
    QTemporaryDir dir;
    const QString other = dir.filePath(QStringLiteral("other.db"));
    db::Database raw;
    const bool made = raw.open(other) && raw.exec(QStringLiteral("PRAGMA wal_autocheckpoint=0")) &&
                      raw.exec(QStringLiteral("CREATE TABLE \"仕入\" (x)")) &&
                      raw.exec(QStringLiteral("INSERT INTO \"仕入\" VALUES (1), (2), (3)"));
    return made ? bytesOf(other + QStringLiteral("-wal")) : QByteArray();
}

}  // namespace

// Whatever the reason for a refusal, the start writes nothing: the data file, its journals and
// the rest of the data folder stay byte for byte as they were, and no connection stays open.
TEST(DataFileStart, a_refused_file_is_named_and_left_byte_for_byte_with_its_journals) {
    const QString backup = QStringLiteral("バックアップ");
    auto marked = [](const char* mark) {
        return [mark](Shop& s) {
            s.change(QStringLiteral("UPDATE \"自社情報\" SET \"Version\" = '%1'")
                         .arg(QLatin1String(mark)));
        };
    };
    const struct {
        const char* what;
        std::function<void(Shop&)> spoil;
        QString told;  // a part of the message
    } cases[] = {
        {"marked 99.00", marked("99.00"), QStringLiteral("99.00")},
        {"marked 2.29", marked("2.29"), QStringLiteral("2.29")},
        {"marked 10", marked("10"), QStringLiteral("（10）")},
        {"marked 1e9", marked("1e9"), QStringLiteral("1e9")},
        {"marked inf", marked("inf"), QStringLiteral("inf")},
        {"marked 3.0.1", marked("3.0.1"), QStringLiteral("3.0.1")},
        {"random bytes in page 2", [](Shop& s) { randomPage(s.data(), 2); }, backup},
        {"random bytes in the settings table's page",
         [](Shop& s) { randomPage(s.data(), s.rootPage(QStringLiteral("自社情報"))); }, backup},
        {"random bytes in the ledger's root page",
         [](Shop& s) { randomPage(s.data(), s.rootPage(QStringLiteral("顧客元帳"))); }, backup},
        {"another SQLite file",
         [](Shop& s) {
             QFile::remove(s.data());
             db::Database other;
             ASSERT_TRUE(other.open(s.data()));
             ASSERT_TRUE(other.exec(QStringLiteral("CREATE TABLE \"仕入\" (x)")));
         },
         backup},
        {"the postal file",
         [](Shop& s) {
             QFile::remove(s.data());
             QFile::copy(s.paths().PostalDbPath, s.data());
         },
         backup},
        {"the ledger table dropped",
         [](Shop& s) { s.change(QStringLiteral("DROP TABLE \"顧客元帳\"")); }, backup},
        {"the settings row deleted",
         [](Shop& s) { s.change(QStringLiteral("DELETE FROM \"自社情報\"")); },
         QStringLiteral("自社情報がありません")},
        {"0 bytes", [](Shop& s) { QFile(s.data()).resize(0); }, backup},
        {"cut to half", [](Shop& s) { QFile(s.data()).resize(QFile(s.data()).size() / 2); },
         backup},
        {"header overwritten",
         [](Shop& s) {
             QByteArray b = bytesOf(s.data());
             b.replace(0, 100, QByteArray(100, 'x'));
             writeBytes(s.data(), b);
         },
         backup},
        {"a text file", [](Shop& s) { writeBytes(s.data(), "伝票\n"); }, backup},
        {"a folder of that name",
         [](Shop& s) {
             QFile::remove(s.data());
             QDir().mkpath(s.data());
         },
         backup},
        {"another database's journal beside it",
         [](Shop& s) {
             const QByteArray journal = foreignJournal();
             ASSERT_FALSE(journal.isEmpty());
             writeBytes(s.data() + QStringLiteral("-wal"), journal);
         },
         QDir::toNativeSeparators(QStringLiteral("RivoData2K.mdb-wal"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Shop shop;
        c.spoil(shop);
        const auto before = folderBytes(shop.folder());
        EXPECT_FALSE(shop.start());
        EXPECT_FALSE(shop.t->DataDb.isOpen());
        EXPECT_FALSE(shop.t->WorkDb.isOpen());
        EXPECT_TRUE(shop.told().contains(QDir::toNativeSeparators(shop.data())))
            << shop.told().toStdString();
        EXPECT_TRUE(shop.told().contains(c.told)) << shop.told().toStdString();
        EXPECT_TRUE(folderBytes(shop.folder()) == before) << "nothing is written";
    }
}

// Judging the journal with its file lets a sound one through: what a killed run committed is
// kept.
TEST(DataFileStart, the_journal_a_killed_run_left_is_replayed_into_its_own_file) {
    Shop shop;
    crashAfter(shop.data(), kMoreRows);
    ASSERT_TRUE(shop.start()) << shop.told().toStdString();
    EXPECT_EQ(shop.ledgerRows(), 3002);
    EXPECT_TRUE(shop.told().isEmpty());
}

TEST(DataFileStart, a_journal_without_its_file_is_set_aside_and_told_never_replayed) {
    const struct {
        const char* what;
        QString (*path)(const Shop&);
        QString sql;
    } cases[] = {
        {"data file", [](const Shop& s) { return s.paths().DataDbPath; }, kMoreRows},
        {"work file", [](const Shop& s) { return s.paths().WorkDbPath; },
         QStringLiteral("CREATE TABLE \"w退避\" AS SELECT hex(randomblob(3000)) AS x FROM "
                        "\"テーブル更新情報\"")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Shop shop;
        const QString file = c.path(shop);
        const QString journal = file + QStringLiteral("-wal");
        crashAfter(file, c.sql);
        const QByteArray orphan = bytesOf(journal);
        ASSERT_TRUE(QFile::remove(file));

        ASSERT_TRUE(shop.start()) << shop.told().toStdString();
        const QString setAside = journal + QStringLiteral(".orphan");
        EXPECT_EQ(bytesOf(setAside), orphan);
        EXPECT_TRUE(shop.told().contains(QDir::toNativeSeparators(journal)))
            << shop.told().toStdString();
        EXPECT_TRUE(shop.told().contains(QDir::toNativeSeparators(setAside)))
            << shop.told().toStdString();
        // The new file is the shipped one, whole: nothing of the old journal went into it.
        db::Database& made = c.path(shop) == shop.data() ? shop.t->DataDb : shop.t->WorkDb;
        EXPECT_EQ(made.scalar(QStringLiteral("PRAGMA integrity_check"))->toString(),
                  QStringLiteral("ok"));
        EXPECT_EQ(shop.ledgerRows(), c.path(shop) == shop.data() ? 0 : 3000);
        EXPECT_FALSE(shop.t->WorkDb.hasTable(QStringLiteral("w退避")));

        // Set aside once: the next start says nothing more.
        shop.t->closeDatabases();
        ASSERT_TRUE(shop.start());
        EXPECT_TRUE(shop.told().isEmpty()) << shop.told().toStdString();
    }
}

// A full data folder is told as a lack of room, naming the folder, never as damage; nothing
// changes, and with room again the shop opens whole.
TEST(DataFileStart, a_full_disk_at_the_start_is_told_as_a_lack_of_room_and_changes_nothing) {
    for (const bool journal : {false, true}) {
        SCOPED_TRACE(journal ? "a journal to check" : "no journal");
        Shop shop;
        if (journal) crashAfter(shop.data(), kMoreRows);
        const auto before = folderBytes(shop.folder());
        bool started = true;
        {
            rivo::test::FileSizeLimit full(16 * 1024);
            started = shop.start();
        }
        EXPECT_FALSE(started);
        // The journal is checked beside its file, never in a temporary folder.
        const QString folder = QDir::cleanPath(shop.folder());
        EXPECT_TRUE(shop.told().contains(QStringLiteral("に空きが足りないため")))
            << shop.told().toStdString();
        EXPECT_TRUE(shop.told().contains(QDir::toNativeSeparators(folder)))
            << shop.told().toStdString();
        EXPECT_FALSE(shop.told().contains(QStringLiteral("壊れ"))) << shop.told().toStdString();
        EXPECT_TRUE(folderBytes(shop.folder()) == before);

        ASSERT_TRUE(shop.start()) << shop.told().toStdString();
        EXPECT_EQ(shop.ledgerRows(), journal ? 3002 : 3000);
    }
}

TEST(DataFileStart, only_a_plain_version_no_higher_than_ours_is_accepted) {
    using core::VersionMark;
    const struct {
        const char* mark;
        VersionMark judged;
    } cases[] = {
        {"", VersionMark::Accepted},       {"2.28", VersionMark::Accepted},
        {"2.00", VersionMark::Accepted},   {"1", VersionMark::Accepted},
        {"02.28", VersionMark::Accepted},  {"2.280", VersionMark::Accepted},
        {"2.2", VersionMark::Accepted},    {"2.29", VersionMark::Newer},
        {"2.3", VersionMark::Newer},       {"10", VersionMark::Newer},
        {"99.00", VersionMark::Newer},     {"3.0.1", VersionMark::Unknown},
        {"2.30a", VersionMark::Unknown},   {"0x10", VersionMark::Unknown},
        {"1e9", VersionMark::Unknown},     {"inf", VersionMark::Unknown},
        {" 3.00", VersionMark::Unknown},   {"+3", VersionMark::Unknown},
        {"2.28 ", VersionMark::Unknown},   {"abc", VersionMark::Unknown},
        {"２.２８", VersionMark::Unknown}, {"-1", VersionMark::Unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(core::JudgeVersionMark(QString::fromUtf8(c.mark)), c.judged) << c.mark;
}

// Should anything run the upgrade on a file the start refuses, its mark stays; an accepted one
// is raised to ours.
TEST(DataFileStart, the_upgrade_never_replaces_a_mark_it_does_not_accept) {
    const struct {
        const char* mark;
        const char* after;
    } cases[] = {{"99.00", "99.00"}, {"3.0.1", "3.0.1"}, {"2.30a", "2.30a"},
                 {"0x10", "0x10"},   {"2.00", "2.28"},   {"", "2.28"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mark);
        TestContext t;
        ASSERT_TRUE(t->DataDb.exec(QStringLiteral("UPDATE \"自社情報\" SET \"Version\" = ?"),
                                   {QString::fromUtf8(c.mark)}));
        core::CreateNewTable(t.ctx());
        EXPECT_EQ(
            t->DataDb.scalar(QStringLiteral("SELECT \"Version\" FROM \"自社情報\""))->toString(),
            QString::fromUtf8(c.after));
    }
}

// A start reads a few pages only; the steps that copy the file over another check it whole.
TEST(DataFileStart, damage_past_the_pages_a_start_reads_is_found_by_the_full_check) {
    Shop shop;
    ASSERT_TRUE(core::JudgeDataFile(shop.data(), true).usable());
    rivo::test::damageMiddlePages(shop.data());
    EXPECT_TRUE(core::JudgeDataFile(shop.data(), false).usable());
    EXPECT_EQ(core::JudgeDataFile(shop.data(), true).state, core::DataFileState::Damaged);
}

TEST(DataFileStart, a_missing_file_is_made_and_a_sound_one_opens_silently) {
    Shop shop;
    ASSERT_TRUE(shop.start());
    EXPECT_EQ(shop.ledgerRows(), 3000);
    shop.t->closeDatabases();
    QDir(shop.t->paths.DataFolder).removeRecursively();
    ASSERT_TRUE(shop.start());
    EXPECT_EQ(shop.ledgerRows(), 0);
    EXPECT_TRUE(shop.told().isEmpty());
}

// An older build set the data file aside before it renamed the restored one in; a cut between
// the two left no data file.
TEST(DataFileStart, a_set_aside_file_without_a_data_file_is_put_back_not_replaced_by_an_empty_one) {
    Shop shop;
    ASSERT_TRUE(QFile::rename(shop.data(), core::SetAsidePath(shop.data())));
    writeBytes(shop.t->paths.DataFolder + QString::fromUtf16(core::kRestoreScratchName), "half");
    ASSERT_TRUE(shop.start());
    EXPECT_EQ(shop.ledgerRows(), 3000);
    EXPECT_TRUE(shop.told().contains(QStringLiteral("読込前の状態に戻しました")));
    EXPECT_FALSE(QFileInfo::exists(core::SetAsidePath(shop.data())));
}

TEST(DataFileStart, a_restore_file_without_a_data_file_is_told_and_no_empty_shop_is_made) {
    for (const char16_t* name : {core::kRestoreScratchName, core::kIncomingScratchName}) {
        SCOPED_TRACE(QString::fromUtf16(name).toStdString());
        Shop shop;
        const QString scratch = shop.t->paths.DataFolder + QString::fromUtf16(name);
        ASSERT_TRUE(QFile::rename(shop.data(), scratch));
        EXPECT_FALSE(shop.start());
        EXPECT_FALSE(QFileInfo::exists(shop.data()));
        EXPECT_TRUE(shop.told().contains(QDir::toNativeSeparators(scratch)));
        EXPECT_TRUE(QFileInfo::exists(scratch));
    }
}

TEST(DataFileStart, a_data_folder_that_cannot_be_written_is_told) {
    if (::geteuid() == 0) GTEST_SKIP() << "the super-user writes into any folder";
    Shop shop;
    QFile::setPermissions(shop.t->paths.DataFolder, QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_FALSE(shop.start());
    EXPECT_TRUE(shop.told().contains(QStringLiteral("書き込めません")));
    QFile::setPermissions(shop.t->paths.DataFolder,
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(DataFileStart, the_upgrade_adds_missing_hint_rows_and_keeps_edited_ones) {
    TestContext t;
    auto& data = t->DataDb;
    const QString count = QStringLiteral("SELECT count(*) FROM \"OrmHint\"");
    const auto shipped = data.scalar(count)->toInt();
    ASSERT_GT(shipped, 2);
    ASSERT_TRUE(
        data.exec(QStringLiteral("DELETE FROM \"OrmHint\" WHERE \"FormName\" <> 'MainMenu'")));
    ASSERT_TRUE(data.exec(QStringLiteral("UPDATE \"OrmHint\" SET \"Contents\" = '店のメモ'")));
    ASSERT_TRUE(t->WorkDb.exec(QStringLiteral("DELETE FROM \"OrmHint\"")));
    // As an earlier build left it: not marked with what this build ships.
    ASSERT_TRUE(t->WorkDb.exec(QStringLiteral("PRAGMA user_version = 0")));
    core::CreateNewTable(t.ctx());
    core::CreateNewTable(t.ctx());
    EXPECT_EQ(data.scalar(count)->toInt(), shipped);
    EXPECT_EQ(t->WorkDb.scalar(count)->toInt(), shipped);
    EXPECT_EQ(data.scalar(QStringLiteral("SELECT \"Contents\" FROM \"OrmHint\" WHERE \"FormName\" "
                                         "= 'MainMenu'"))
                  ->toString(),
              QStringLiteral("店のメモ"));
}

// A file refused after its connection opened (here the work file cannot be made) keeps what
// its journal holds: the close folds nothing into it.
TEST(DataFileStart, a_refusal_after_the_open_leaves_the_data_file_and_its_journal_as_they_were) {
    Shop shop;
    crashAfter(shop.data(), kMoreRows);
    ASSERT_TRUE(QFile::remove(shop.paths().WorkDbPath));
    ASSERT_TRUE(QDir().mkpath(shop.paths().WorkDbPath));
    const QByteArray data = bytesOf(shop.data());
    const QByteArray journal = bytesOf(shop.data() + QStringLiteral("-wal"));
    EXPECT_FALSE(shop.start());
    EXPECT_TRUE(shop.told().contains(QStringLiteral("作業ファイル"))) << shop.told().toStdString();
    EXPECT_EQ(bytesOf(shop.data()), data);
    EXPECT_EQ(bytesOf(shop.data() + QStringLiteral("-wal")), journal);
}

// A temporary folder that is not there (missing, or a file): the journal is still judged,
// beside its file, and the shop opens whole.
TEST(DataFileStart, a_temporary_folder_that_is_not_there_does_not_stop_a_start_with_a_journal) {
    QTemporaryDir elsewhere;
    const QString file = elsewhere.filePath(QStringLiteral("ファイル"));
    writeBytes(file, "not a folder");
    for (const QString& tmp : {elsewhere.filePath(QStringLiteral("なし")), file}) {
        SCOPED_TRACE(tmp.toStdString());
        Shop shop;
        crashAfter(shop.data(), kMoreRows);
        const QByteArray kept = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(tmp));
        const bool started = shop.start();
        if (kept.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", kept);
        ASSERT_TRUE(started) << shop.told().toStdString();
        EXPECT_EQ(shop.ledgerRows(), 3002);
        EXPECT_TRUE(
            QDir(shop.folder()).entryList({QStringLiteral("rivo-check-*")}, QDir::Dirs).isEmpty());
    }
}

// What the program's own steps leave in the data folder when they are cut short goes at the
// next start; the operator's own files stay. A set-aside data file goes while the data file is
// there, so it is never put back later over a shop it did not come before.
TEST(DataFileStart, scratch_of_the_programs_own_steps_goes_at_the_next_start) {
    Shop shop;
    const QString folder = shop.folder();
    // The shop as it was before a restore, set aside.
    ASSERT_TRUE(QFile::copy(shop.data(), core::SetAsidePath(shop.data())));
    const QStringList scratch = {
        QStringLiteral("rivodata2K.joined"),
        QStringLiteral("rivodata2K.restore"),
        QStringLiteral("rivodata2K.restore-wal"),
        QStringLiteral("rivodata2K.incoming"),
        QStringLiteral("RivoData2KComp.mdb"),
        QStringLiteral("RivoData2KComp.mdb-wal"),
        QStringLiteral("RivoWork2KComp.mdb"),
        QStringLiteral("rivodata2K.snapshot"),
        QStringLiteral("rivodata2K.snapshot-shm"),
        QStringLiteral("rivodata2K.lzh.part"),
        QStringLiteral("rivo-backup-set/rivodata2K.lzh"),
        QStringLiteral("rivo-backup-set/ormanctl"),
        QStringLiteral("rivo-backup-set/RIVOD001"),
        QStringLiteral("RivoData2K.mdb.moving"),
        QStringLiteral("RivoWork2K.mdb.moving-wal"),
    };
    QDir().mkpath(folder + QStringLiteral("rivo-backup-set"));
    for (const QString& name : scratch) writeBytes(folder + name, "scratch");
    QDir().mkpath(folder + QStringLiteral("rivo-check-Ab12Cd/sub"));
    writeBytes(folder + QStringLiteral("rivo-check-Ab12Cd/RivoData2K.mdb"), "copy");
    // The operator's own files, a backup set kept in the data folder among them.
    const QStringList own = {QStringLiteral("店のメモ.txt"),       QStringLiteral("rivod01"),
                             QStringLiteral("rivodata2K.lzh.bak"), QStringLiteral("old.mdb"),
                             QStringLiteral("rivodata2K.lzh"),     QStringLiteral("ormanctl"),
                             QStringLiteral("RIVOD001"),           QStringLiteral("rivod002")};
    for (const QString& name : own) writeBytes(folder + name, "mine");

    ASSERT_TRUE(shop.start()) << shop.told().toStdString();
    EXPECT_EQ(shop.ledgerRows(), 3000);
    for (const QString& name : scratch + QStringList{QStringLiteral("RivoData2K.mdb.old"),
                                                     QStringLiteral("rivo-check-Ab12Cd"),
                                                     QStringLiteral("rivo-backup-set")})
        EXPECT_FALSE(QFileInfo::exists(folder + name)) << name.toStdString();
    for (const QString& name : own) EXPECT_EQ(bytesOf(folder + name), "mine") << name.toStdString();

    // The data file moved away, as the damage message advises: the shop from before the
    // restore does not come back.
    shop.t->closeDatabases();
    ASSERT_TRUE(QFile::rename(shop.data(), folder + QStringLiteral("old.mdb.moved-away")));
    ASSERT_TRUE(shop.start());
    EXPECT_EQ(shop.ledgerRows(), 0);
}
