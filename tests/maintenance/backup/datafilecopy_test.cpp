/*
 * Runs the save and load of the whole data file with scripted dialogs and checks the files, the
 * messages and the open database afterwards. A test queues a path in files, and a yes or no in
 * replaces for the question about an existing file, before it calls SaveDataFileToHdd or
 * ReadDataFileFromHdd. Contents are mostly compared as table dumps taken before and after. A
 * refused or declined operation must leave both sides as they were.
 */
#include "maintenance/backup/datafilecopy.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "backupfixture.h"
#include "core/companysettings.h"
#include "platform/db/database.h"

using namespace rivo;
using namespace rivo::maintenance;

namespace {

using DataFileCopyTest = test::BackupTest;

const QString kNotLoaded =
    QStringLiteral("データファイルとして読み込めないファイルです。データは変更されていません。");

}  // namespace

TEST_F(DataFileCopyTest, the_save_writes_a_consistent_copy_at_the_chosen_path) {
    auto& dialogs = m_test.dialogs();
    // The path mixes Japanese characters and spaces, which the copy has to pass through unharmed.
    // Its folder is created first, as the operator would pick an existing one.
    const QString chosen = m_disks.filePath(QStringLiteral("保存 先 フォルダ/Rivodata2K.mdb"));
    QDir().mkpath(QFileInfo(chosen).path());
    dialogs.files.enqueue(chosen);
    const QStringList before = test::dumpTables(ctx().DataDb);

    SaveDataFileToHdd(ctx());
    // The whole list is compared, so this also proves that no replace question comes up for a path
    // where nothing exists yet.
    EXPECT_EQ(dialogs.asked, QStringList{QStringLiteral("save:ファイルの保存...")});
    ASSERT_EQ(messages().shown.size(), 1);
    EXPECT_EQ(messages().shown[0].text, chosen + QStringLiteral(" にコピーしました。"));
    EXPECT_EQ(messages().shown[0].title, QStringLiteral("コピー完了"));
    db::Database copy;
    // Compared by rows and not by bytes: part of the shop's data is still in the journal, so the
    // data file alone would not match a complete copy.
    ASSERT_TRUE(copy.openExisting(chosen));
    EXPECT_TRUE(test::dumpTables(copy) == before);  // the journal's rows included
}

TEST_F(DataFileCopyTest, a_kept_file_or_the_data_file_itself_is_not_overwritten) {
    auto& dialogs = m_test.dialogs();
    const QString existing = m_disks.filePath(QStringLiteral("old.mdb"));
    QFile f(existing);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("keep me");
    f.close();
    dialogs.files.enqueue(existing);
    // The operator says no. That ends the save quietly, without a box.
    dialogs.replaces.enqueue(false);
    SaveDataFileToHdd(ctx());
    EXPECT_TRUE(dialogs.asked.contains(QStringLiteral("replace:") + existing));
    EXPECT_TRUE(messages().shown.isEmpty());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("keep me"));

    const QStringList before = test::dumpTables(ctx().DataDb);
    // No replace answer is queued here, because choosing the data file in use must end in a
    // message and not in a copy onto itself.
    dialogs.files.enqueue(ctx().paths.DataDbPath);
    SaveDataFileToHdd(ctx());
    ASSERT_EQ(messages().shown.size(), 1);
    EXPECT_TRUE(messages().shown[0].text.startsWith(QStringLiteral("使用中のデータファイル")));
    EXPECT_TRUE(test::dumpTables(ctx().DataDb) == before);
}

TEST_F(DataFileCopyTest, the_dialogs_show_the_mdb_filter_the_name_and_the_start_folder) {
    // Keeps a copy of what each dialog was asked to show and returns false, as a cancelled dialog
    // does. Both operations therefore stop right after asking, which is why no message is expected
    // at the end.
    struct Recorder : test::ScriptedDialogs {
        QList<shell::FileDialogInfo> infos;
        bool saveFile(shell::FileDialogInfo& info) override {
            infos << info;
            return false;
        }
        bool openFile(shell::FileDialogInfo& info) override {
            infos << info;
            return false;
        }
    } recorder;
    ctx().dialogs = &recorder;
    SaveDataFileToHdd(ctx());
    ReadDataFileFromHdd(ctx());
    ASSERT_EQ(recorder.infos.size(), 2);
    EXPECT_EQ(recorder.infos[0].Title, QStringLiteral("ファイルの保存..."));
    EXPECT_EQ(recorder.infos[1].Title, QStringLiteral("ファイルの読込..."));
    for (const auto& info : recorder.infos) {
        EXPECT_EQ(info.Filter, QStringLiteral("MDB ファイル(*.mdb)|*.mdb|"));
        EXPECT_EQ(info.FilterIndex, 1);
        EXPECT_EQ(info.InitialDir, QStringLiteral("c:\\"));
        EXPECT_EQ(info.DefaultName, QStringLiteral("Rivodata2K.mdb"));
    }
    EXPECT_TRUE(messages().shown.isEmpty());
}

TEST_F(DataFileCopyTest, the_load_replaces_the_data_with_a_checked_file_and_loads_its_settings) {
    // Another shop's file, saved earlier.
    const QString other = m_disks.filePath(QStringLiteral("他の 店.mdb"));
    {
        // The other shop's file is made from the live data: rename the company, save, then empty
        // the ledger and put the old name back. The saved file now has さくら商店 with 30 ledger rows,
        // the live one ひまわり商店 with none, so the two cannot be confused below.
        ASSERT_TRUE(
            ctx().DataDb.exec(QStringLiteral("UPDATE \"自社情報\" SET \"自社名\" = 'さくら商店'")));
        m_test.dialogs().files.enqueue(other);
        SaveDataFileToHdd(ctx());
        ASSERT_TRUE(ctx().DataDb.exec(QStringLiteral("DELETE FROM \"顧客元帳\"")));
        ASSERT_TRUE(ctx().DataDb.exec(
            QStringLiteral("UPDATE \"自社情報\" SET \"自社名\" = 'ひまわり商店'")));
        messages().shown.clear();
    }
    auto& dialogs = m_test.dialogs();
    dialogs.files.enqueue(other);
    // The first load is declined and has to stop at the question. The second, further down,
    // chooses the same file and agrees.
    dialogs.replaces.enqueue(false);
    ReadDataFileFromHdd(ctx());
    EXPECT_TRUE(dialogs.asked.contains(QStringLiteral("replace:") + ctx().paths.DataDbPath));
    EXPECT_TRUE(messages().shown.isEmpty());  // No to replacing: nothing more

    // The file put in place keeps the mode of the one it replaces, not the copy's own.
    const QFile::Permissions shared = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                      QFile::WriteGroup | QFile::ReadUser | QFile::WriteUser;
    // Qt reports the current user's rights as flags of their own beside the owner's, so the
    // expected set names both. The other file gets a quite different mode, so a mode carried over
    // from it would be noticed.
    ASSERT_TRUE(QFile::setPermissions(ctx().paths.DataDbPath, shared));
    ASSERT_TRUE(QFile::setPermissions(other, QFile::ReadOwner | QFile::ReadOther));
    dialogs.files.enqueue(other);
    dialogs.replaces.enqueue(true);
    ReadDataFileFromHdd(ctx());
    EXPECT_EQ(QFileInfo(ctx().paths.DataDbPath).permissions(), shared);
    ASSERT_EQ(messages().shown.size(), 1);
    EXPECT_EQ(messages().shown[0].text,
              ctx().paths.DataDbPath + QStringLiteral(" に読込みしました。"));
    // The settings in memory must follow the loaded file at once, without a restart.
    EXPECT_EQ(ctx().settings.CompanyName, QStringLiteral("さくら商店"));
    // The live ledger was emptied above, so these 30 rows can only come from the loaded file.
    EXPECT_EQ(ctx().DataDb.scalar(QStringLiteral("SELECT COUNT(*) FROM \"顧客元帳\""))->toInt(),
              30);
    // Neither the incoming copy nor the replaced file may stay behind in the data folder once the
    // load has succeeded.
    EXPECT_EQ(QDir(ctx().paths.DataFolder)
                  .entryList({QStringLiteral("rivodata2K.incoming*"), QStringLiteral("*.old*")},
                             QDir::Files),
              QStringList{});
}

// Three kinds of unusable file must give the same message: plain text, a database cut to a third
// of its length, and a sound database that has none of the shop's tables.
TEST_F(DataFileCopyTest, a_text_or_damaged_file_leaves_the_data_as_it_was) {
    const QString text = m_disks.filePath(QStringLiteral("memo.mdb"));
    QFile t(text);
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write("ただのテキストです\n");
    t.close();
    // A database file cut short: its pages past the first are gone.
    const QString cut = m_disks.filePath(QStringLiteral("cut.mdb"));
    m_test.dialogs().files.enqueue(cut);
    // The cut file starts as a genuine save, so its beginning is valid and a look at the header
    // alone would accept it.
    SaveDataFileToHdd(ctx());
    QFile c(cut);
    ASSERT_TRUE(c.open(QIODevice::ReadWrite));
    c.resize(c.size() / 3);
    c.close();
    const QString stranger = m_disks.filePath(QStringLiteral("other.mdb"));
    {
        db::Database s;
        ASSERT_TRUE(s.open(stranger));
        ASSERT_TRUE(s.exec(QStringLiteral("CREATE TABLE t (x)")));
    }
    messages().shown.clear();
    const QStringList before = test::dumpTables(ctx().DataDb);
    for (const auto& file : {text, cut, stranger}) {
        SCOPED_TRACE(file.toStdString());
        // Cleared on each pass so that the count of one below refers to this file alone.
        messages().shown.clear();
        m_test.dialogs().files.enqueue(file);
        // The operator agrees each time, so the refusal has to come from the check of the file and
        // not from the question.
        m_test.dialogs().replaces.enqueue(true);
        ReadDataFileFromHdd(ctx());
        ASSERT_EQ(messages().shown.size(), 1);
        EXPECT_EQ(messages().shown[0].text, kNotLoaded);
        EXPECT_TRUE(test::dumpTables(ctx().DataDb) == before);
    }
}

TEST_F(DataFileCopyTest, an_older_file_is_brought_up_to_date_when_loaded) {
    const QString older = m_disks.filePath(QStringLiteral("older.mdb"));
    {
        db::Database o;
        ASSERT_TRUE(o.open(older));
        // A cut-down older layout: the ledger lacks 残高 and there is no 顧客マスタ at all. The load has
        // to add both.
        ASSERT_TRUE(o.exec(
            QStringLiteral("CREATE TABLE \"自社情報\" (\"自社名\" TEXT, \"Version\" TEXT)")));
        ASSERT_TRUE(o.exec(QStringLiteral("INSERT INTO \"自社情報\" VALUES ('古い店', '2.00')")));
        ASSERT_TRUE(o.exec(
            QStringLiteral("CREATE TABLE \"顧客元帳\" (\"請求先名\" TEXT, \"金額\" NUMERIC)")));
    }
    m_test.dialogs().files.enqueue(older);
    m_test.dialogs().replaces.enqueue(true);
    ReadDataFileFromHdd(ctx());
    // Bringing the file up to date must keep its own data, so the old shop's name is expected in
    // the settings.
    EXPECT_EQ(ctx().settings.CompanyName, QStringLiteral("古い店"));
    EXPECT_TRUE(ctx().DataDb.hasColumn(QStringLiteral("顧客元帳"), QStringLiteral("残高")));
    EXPECT_TRUE(ctx().DataDb.hasTable(QStringLiteral("顧客マスタ")));
}
