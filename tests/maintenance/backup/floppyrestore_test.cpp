/*
 * Proves that a floppy restore either brings back the shop as it was backed up or fails and leaves
 * the tables alone. A test typically writes a set into the folder that plays the disk, changes the
 * data, queues answers for the prompts and then runs restore(). It judges the outcome by comparing
 * table dumps taken before and after, and by the texts shown. Answers must be queued before
 * restore() starts, because the prompts use them up in order while it runs.
 */
#include "maintenance/backup/floppyrestore.h"

#include <gtest/gtest.h>

#include <QFile>

#include "backupfixture.h"
#include "core/companysettings.h"
#include "core/messages/ownboxes.h"
#include "maintenance/backup/floppybackup.h"
#include "platform/archive/lhawriter.h"

using namespace rivo;
using namespace rivo::maintenance;

namespace {

const QString kFirstDisk = QStringLiteral(
    "RIVO販売Selloraをバックアップしたフロッピーディスクの「1」をセットしてださい。");
const QString kDone = QStringLiteral("読込が終了しました。");

class FloppyRestoreTest : public test::BackupTest {
protected:
    // Backs the shop up onto the disk folder and then changes the data, as days of work would.
    void backUpThenWork() {
        // The backup must come first: the edits below are what a restore has to undo, so they may
        // not reach the disk. A failed ASSERT here leaves only this helper, not the calling test.
        backUp();
        ASSERT_TRUE(
            ctx().DataDb.exec(QStringLiteral("DELETE FROM \"顧客元帳\" WHERE \"伝票番号\" > 10")));
        ASSERT_TRUE(
            ctx().DataDb.exec(QStringLiteral("UPDATE \"自社情報\" SET \"自社名\" = '別の店'")));
        // Brings the changed company name into the settings in memory as well, so a test can tell
        // whether restore() loads them again.
        core::LoadJisyaInfo(ctx());
    }
    void answerAll() {
        // More answers than needed: a one-disk restore shows five messages, as the first test
        // lists.
        for (int i = 0; i < 12; ++i) messages().answer(true);
    }
    QString joined() const { return dataPath(QStringLiteral("rivodata2K.joined")); }
    // A one-disk set's control file on the disk.
    void putControl() {
        QFile control(diskPath(QStringLiteral("ormanctl")));
        ASSERT_TRUE(control.open(QIODevice::WriteOnly));
        // The text reaches the disk when `control` is destroyed at the end of this method, before
        // the caller runs restore().
        control.write("RivoFddNum = 1");
    }
};

}  // namespace

TEST_F(FloppyRestoreTest, backup_then_restore_gives_the_same_tables_journal_included) {
    // The last rows are still only in the journal when the backup runs.
    ASSERT_GT(QFile(ctx().paths.DataDbPath + QStringLiteral("-wal")).size(), 0);
    const QStringList before = test::dumpTables(ctx().DataDb);
    backUpThenWork();
    // Without a real difference here, the comparison after the restore would pass even if nothing
    // had been restored.
    ASSERT_FALSE(test::dumpTables(ctx().DataDb) == before);

    answerAll();
    ASSERT_TRUE(restore());
    EXPECT_TRUE(test::dumpTables(ctx().DataDb) == before);
    // The settings held 別の店 after backUpThenWork(), so the old name can only come from reloading
    // them after the restore.
    EXPECT_EQ(ctx().settings.CompanyName, QStringLiteral("ひまわり商店"));
    EXPECT_EQ(
        shownTexts(),
        (QStringList{kFirstDisk, QStringLiteral("フロッピーディスクは 1 枚です。よろしいですか。"),
                     QStringLiteral("1/ 1枚目のフロッピーディスクをセットしてください。"),
                     QStringLiteral("[書庫解凍 ＯＫ]"), kDone}));
    EXPECT_EQ(messages().shown[1].title, QString::fromUtf16(core::kFloppyCheckTitle));
    EXPECT_EQ(messages().shown[2].title, QString::fromUtf16(core::kFloppyReadTitle));
    // One text for the single disk, then an empty string that ends the progress display.
    EXPECT_EQ(progress, (QStringList{QStringLiteral("1/ 1 枚目のフロッピーディスクを読込中です･･･"),
                                     QString()}));
    EXPECT_FALSE(QFile::exists(joined()));
    // Neither the replaced data file nor the unpacked one may stay behind under a temporary name.
    EXPECT_EQ(QDir(ctx().paths.DataFolder)
                  .entryList({QStringLiteral("*.old*"), QStringLiteral("*.restore*")}, QDir::Files),
              QStringList{});
}

TEST_F(FloppyRestoreTest, two_disks_are_joined_in_order) {
    // Must precede the backup, since the amount of data at that moment decides how many disks the
    // set takes.
    makeTwoDisksLarge();
    const QStringList before = test::dumpTables(ctx().DataDb);
    backUpThenWork();
    answerAll();
    ASSERT_TRUE(restore());
    EXPECT_TRUE(shownTexts().contains(
        QStringLiteral("2/ 2枚目のフロッピーディスクをセットしてください。")));
    EXPECT_TRUE(test::dumpTables(ctx().DataDb) == before);
}

TEST_F(FloppyRestoreTest, cancel_or_a_wrong_disk_leaves_the_data_and_reloads_the_settings) {
    backUpThenWork();
    const QStringList worked = test::dumpTables(ctx().DataDb);
    const QString wrongDisk = QStringLiteral("フロッピーディスクが違います。確認してください。");
    const struct {
        const char* what;
        bool controlThere;
        // What the medium reports when it is checked: {false} makes the first check fail, while an
        // empty list leaves the disk readable.
        QList<bool> good;
        // Number of prompts answered yes before the one answered no. With 2, the opening prompt
        // and the disk count are accepted and the prompt for disk 1 is refused, so three texts are
        // shown.
        int cancelAt;
        QString last;
    } cases[] = {
        {"first prompt", true, {}, 0, kFirstDisk},
        {"no disk", true, {false}, 1, noDiskText()},
        {"wrong first disk", false, {}, 1, wrongDisk},
        {"the count",
         true,
         {},
         1,
         QStringLiteral("フロッピーディスクは 1 枚です。よろしいですか。")},
        {"the disk",
         true,
         {},
         2,
         QStringLiteral("1/ 1枚目のフロッピーディスクをセットしてください。")},
    };
    const QString control = diskPath(QStringLiteral("ormanctl"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages().shown.clear();
        // Renamed rather than deleted, because the cases after this one need the control file
        // again; the end of the loop puts it back.
        if (!c.controlThere) QFile::rename(control, control + QStringLiteral(".away"));
        media.good.clear();
        for (const bool g : c.good) media.good << g;
        for (int i = 0; i < c.cancelAt; ++i) messages().answer(true);
        messages().answer(false);
        // A value found neither in the backup nor in the table. It gives way to 別の店 only if
        // restore() reloads the settings although it was cancelled.
        ctx().settings.CompanyName = QStringLiteral("古い値");

        EXPECT_FALSE(restore());
        EXPECT_EQ(shownTexts().size(), c.cancelAt + 1);
        EXPECT_EQ(shownTexts().last(), c.last);
        EXPECT_TRUE(test::dumpTables(ctx().DataDb) == worked);
        EXPECT_EQ(ctx().settings.CompanyName, QStringLiteral("別の店"));  // reloaded
        EXPECT_FALSE(QFile::exists(joined()));
        if (!c.controlThere) QFile::rename(control + QStringLiteral(".away"), control);
    }
}

TEST_F(FloppyRestoreTest, a_missing_short_or_damaged_piece_leaves_the_data_as_it_was) {
    makeTwoDisksLarge();
    backUpThenWork();
    const QStringList worked = test::dumpTables(ctx().DataDb);
    auto read = [&](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    auto write = [&](const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    const QString piece1 = diskPath(QStringLiteral("rivod001"));
    const QString piece2 = diskPath(QStringLiteral("rivod002"));
    const QByteArray original1 = read(piece1);
    const QByteArray original2 = read(piece2);
    QByteArray damaged = original2;
    // Inverts 100 bytes and keeps the length, so the piece still looks complete and the fault
    // shows only when the joined archive is unpacked. `original2` stays intact, since QByteArray
    // copies its data on the first write.
    for (int i = 100; i < 200; ++i) damaged[i] = char(~damaged[i]);

    const struct {
        const char* what;
        QString piece;
        QByteArray bytes;  // empty: no such piece on the disk
        // The first three yeses go to the opening prompt, the disk count and disk 1. "missing"
        // needs one more than "short" because disk 2 is asked for too. The closing no in both ends
        // the retry that follows the error; "damaged" fails without one.
        QList<bool> answers;
        QString shown;
    } cases[] = {
        {"short",
         piece1,
         original1.left(1'000'000),
         {true, true, true, true, false},
         QStringLiteral("1 枚目のフロッピーディスクを読み込めませんでした。確認してください。")},
        {"missing",
         piece2,
         {},
         {true, true, true, true, true, false},
         QStringLiteral("これは 2 枚目のフロッピーディスクではありません。確認してください。")},
        {"damaged",
         piece2,
         damaged,
         {true, true, true, true, true},
         QStringLiteral("[書庫解凍　エラー]")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages().shown.clear();
        // Both pieces are written afresh for each case, otherwise the piece cut short or removed
        // by one case would spoil the next.
        write(piece1, original1);
        write(piece2, original2);
        if (c.bytes.isEmpty())
            QFile::remove(c.piece);
        else
            write(c.piece, c.bytes);
        for (const bool a : c.answers) messages().answer(a);

        EXPECT_FALSE(restore());
        EXPECT_TRUE(shownTexts().contains(c.shown)) << shownTexts().join(u'\n').toStdString();
        EXPECT_FALSE(shownTexts().contains(kDone));
        EXPECT_TRUE(test::dumpTables(ctx().DataDb) == worked);
    }
    EXPECT_FALSE(QFile::exists(joined()));  // gone after the failed extraction
}

TEST_F(FloppyRestoreTest, an_archive_whose_member_is_no_data_file_changes_nothing) {
    const QStringList before = test::dumpTables(ctx().DataDb);
    const QString text = dataPath(QStringLiteral("note.txt"));
    QFile t(text);
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write("これはデータファイルではありません");
    // Closing flushes the text, so that the archiver reads the whole file by its path.
    t.close();
    // The member carries the expected data file name and the archive itself is sound. Only the
    // content is wrong, so the refusal has to come from checking the unpacked file.
    ASSERT_TRUE(archive::LhaWriter::create(text, QStringLiteral("rivodata2K.mdb"),
                                           diskPath(QStringLiteral("rivodata2K.lzh")))
                    .ok);
    // No backup ran in this test, so the disk count has to be supplied by hand.
    putControl();

    answerAll();
    EXPECT_FALSE(restore());
    EXPECT_TRUE(shownTexts().contains(QStringLiteral(
        "読み込んだデータファイルが正しくありません。データは変更されていません。")));
    EXPECT_FALSE(shownTexts().contains(kDone));
    EXPECT_TRUE(test::dumpTables(ctx().DataDb) == before);
}

// The joined disks (up to the whole set) never stay in the data folder, whichever prompt the
// operator cancels at.
TEST_F(FloppyRestoreTest, a_restore_cancelled_at_the_second_disk_leaves_no_scratch) {
    makeTwoDisksLarge();
    backUpThenWork();
    const QStringList worked = test::dumpTables(ctx().DataDb);
    // Accepts the opening prompt, the count and disk 1, then refuses disk 2, when part of the set
    // has already been taken in.
    answer({true, true, true, false});
    EXPECT_FALSE(restore());
    EXPECT_EQ(shownTexts().last(),
              QStringLiteral("2/ 2枚目のフロッピーディスクをセットしてください。"));
    EXPECT_FALSE(QFile::exists(joined()));
    EXPECT_TRUE(test::dumpTables(ctx().DataDb) == worked);
}

// What cannot be read is named as the operator knows it: the disk, not the file the pieces
// are joined in.
TEST_F(FloppyRestoreTest, an_archive_that_does_not_read_is_named_by_its_disk) {
    QFile archive(diskPath(QStringLiteral("rivodata2K.lzh")));
    ASSERT_TRUE(archive.open(QIODevice::WriteOnly));
    // Plain text, long enough not to pass for an empty file, under the name a one-disk archive
    // has.
    archive.write(QByteArray("これは書庫ではありません\n").repeated(50));
    archive.close();
    putControl();

    answerAll();
    EXPECT_FALSE(restore());
    // Gathers the message texts unshortened, because the expected one has a second line that names
    // the disk.
    QStringList texts;
    for (const auto& m : messages().shown) texts << m.text;
    EXPECT_TRUE(texts.contains(QStringLiteral(
        "[書庫解凍　エラー]\r\nA: のフロッピーディスク は書庫として読み込めません。")))
        << texts.join(u'\n').toStdString();
    // The scratch file is called rivodata2K.joined, so this word in a message would mean its name
    // had leaked to the operator.
    EXPECT_FALSE(texts.join(u'\n').contains(QStringLiteral("joined")));
    EXPECT_FALSE(QFile::exists(joined()));
}
