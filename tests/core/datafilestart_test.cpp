#include "core/datafile/datafilestart.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "core/datafile/datafilecheck.h"
#include "core/schemaupgrade.h"
#include "platform/db/database.h"
#include "support/damagedfile.h"
#include "support/testcontext.h"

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
    QString data() const { return const_cast<TestContext&>(t)->paths.DataDbPath; }
    bool start() {
        t.messages().shown.clear();
        return core::OpenDataFilesAtStart(t.ctx());
    }
    QString told() const {
        const auto& shown = const_cast<TestContext&>(t).messages().shown;
        return shown.isEmpty() ? QString() : shown.last().text;
    }
    qlonglong ledgerRows() {
        return t->DataDb.scalar(QStringLiteral("SELECT count(*) FROM \"顧客元帳\""))->toLongLong();
    }
};

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

}  // namespace

TEST(DataFileStart, a_damaged_data_file_is_named_left_as_it_is_and_stops_the_run) {
    const struct {
        const char* what;
        std::function<void(const QString&)> damage;
    } cases[] = {
        {"cut to half", [](const QString& p) { QFile(p).resize(QFile(p).size() / 2); }},
        {"header overwritten",
         [](const QString& p) {
             QByteArray b = bytesOf(p);
             b.replace(0, 100, QByteArray(100, 'x'));
             writeBytes(p, b);
         }},
        {"a text file", [](const QString& p) { writeBytes(p, "伝票\n"); }},
        {"a folder of that name",
         [](const QString& p) {
             QFile::remove(p);
             QDir().mkpath(p);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Shop shop;
        c.damage(shop.data());
        const QByteArray damaged = bytesOf(shop.data());
        EXPECT_FALSE(shop.start());
        EXPECT_FALSE(shop.t->DataDb.isOpen());
        EXPECT_FALSE(shop.t->WorkDb.isOpen());
        EXPECT_TRUE(shop.told().contains(QDir::toNativeSeparators(shop.data())));
        EXPECT_TRUE(shop.told().contains(QStringLiteral("バックアップ")));
        EXPECT_EQ(bytesOf(shop.data()), damaged) << "nothing is written to it";
    }
}

// A start reads a few pages only; the steps that copy the file over another check it whole.
TEST(DataFileStart, damage_past_the_pages_a_start_reads_is_found_by_the_full_check) {
    Shop shop;
    ASSERT_TRUE(core::CheckDataFileAt(shop.data(), true).usable());
    rivo::test::damageMiddlePages(shop.data());
    EXPECT_TRUE(core::CheckDataFileAt(shop.data(), false).usable());
    EXPECT_EQ(core::CheckDataFileAt(shop.data(), true).state, core::DataFileState::Damaged);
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

TEST(DataFileStart, a_file_of_a_later_version_is_refused_and_keeps_its_mark) {
    Shop shop;
    {
        db::Database raw;
        ASSERT_TRUE(raw.open(shop.data()));
        ASSERT_TRUE(raw.exec(QStringLiteral("UPDATE \"自社情報\" SET \"Version\" = '99.00'")));
    }
    EXPECT_FALSE(shop.start());
    EXPECT_TRUE(shop.told().contains(QStringLiteral("99.00")));
    EXPECT_TRUE(shop.told().contains(QDir::toNativeSeparators(shop.data())));
    EXPECT_FALSE(core::CheckDataFileAt(shop.data(), true).usable());

    // Should anything run the upgrade on it all the same, the mark stays.
    shop.t->openDatabases();
    core::CreateNewTable(shop.t.ctx());
    EXPECT_EQ(
        shop.t->DataDb.scalar(QStringLiteral("SELECT \"Version\" FROM \"自社情報\""))->toString(),
        QStringLiteral("99.00"));
}

TEST(DataFileStart, version_marks_compare_as_numbers) {
    EXPECT_TRUE(core::IsNewerVersion(QStringLiteral("99.00")));
    EXPECT_TRUE(core::IsNewerVersion(QStringLiteral("2.29")));
    EXPECT_TRUE(core::IsNewerVersion(QStringLiteral("10.0")));
    EXPECT_FALSE(core::IsNewerVersion(QStringLiteral("2.28")));
    EXPECT_FALSE(core::IsNewerVersion(QStringLiteral("2.00")));
    EXPECT_FALSE(core::IsNewerVersion(QString()));
    EXPECT_FALSE(core::IsNewerVersion(QStringLiteral("abc")));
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
    core::CreateNewTable(t.ctx());
    core::CreateNewTable(t.ctx());
    EXPECT_EQ(data.scalar(count)->toInt(), shipped);
    EXPECT_EQ(t->WorkDb.scalar(count)->toInt(), shipped);
    EXPECT_EQ(data.scalar(QStringLiteral("SELECT \"Contents\" FROM \"OrmHint\" WHERE \"FormName\" "
                                         "= 'MainMenu'"))
                  ->toString(),
              QStringLiteral("店のメモ"));
}
