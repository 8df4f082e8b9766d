/*
 * Runs the whole floppy backup against the scripted disk folder and checks the sequence of boxes,
 * the files on the disk and what is left in the data folder. The set is built in the data folder
 * first and then copied disk by disk, with a prompt before each one. A test queues the answers,
 * and sometimes media checks or a message hook, before it calls FDDBuckUp. Whether the run
 * succeeds, is cancelled or fails, the data folder must hold no set files afterwards.
 */
#include "maintenance/backup/floppybackup.h"

#include <gtest/gtest.h>

#include <QFile>
#include <optional>

#include "backupfixture.h"
#include "core/messages/ownboxes.h"
#include "support/filesizelimit.h"

using namespace rivo;
using namespace rivo::maintenance;
using core::MessageStyle;

namespace {

// The titles come from the program's own constants, while the message texts are spelled out in the
// tests.
const QString kSave = QString::fromUtf16(core::kFloppySaveTitle);
const QString kCheck = QString::fromUtf16(core::kFloppyCheckTitle);
const QString kApp = QString::fromUtf16(core::kApplicationTitle);
const QString kReadOnly =
    QStringLiteral("フロッピーディスクが書き込み可能ではありません。確認してください。");

class FloppyBackupTest : public test::BackupTest {
protected:
    // The files of a set left in the data folder.
    QStringList setFilesInDataFolder() {
        // The pattern rivod0* catches the numbered pieces without touching names that begin with
        // rivodata.
        return QDir(ctx().paths.DataFolder)
            .entryList({QStringLiteral("ormanctl"), QStringLiteral("rivodata2K.lzh"),
                        QStringLiteral("rivod0*")},
                       QDir::Files);
    }
};

}  // namespace

TEST_F(FloppyBackupTest, one_disk_prompts_in_order_and_retries_the_same_disk_after_a_check) {
    // Each queue holds one failure and then falls back to whether the folder exists. The first try
    // stops at the missing disk, the second passes that check and stops at the write test, and the
    // third passes both. That is why the prompt for disk 1 appears three times below.
    media.good << false;      // no disk at first
    media.writable << false;  // then a write-protected one
    answer({true, true, true, true, true, true, true, true});
    const QStringList before = test::dumpTables(ctx().DataDb);

    ASSERT_TRUE(FDDBuckUp(ctx(), media, QStringLiteral("A:"), showProgress));

    const struct {
        QString text;
        QString title;
        MessageStyle style;
    } expected[] = {
        {QStringLiteral("[書庫ファイル ＯＫ]"), kApp, MessageStyle::Plain},
        {QStringLiteral("1 枚のフロッピーディスクを準備してださい。"), kSave,
         MessageStyle::OkCancel},
        {QStringLiteral("1/ 1枚目のフロッピーディスクをセットしてください。"), kSave,
         MessageStyle::OkCancel},
        {noDiskText(), kCheck, MessageStyle::OkCancel},
        {QStringLiteral("1/ 1枚目のフロッピーディスクをセットしてください。"), kSave,
         MessageStyle::OkCancel},
        {kReadOnly, kCheck, MessageStyle::OkCancel},
        {QStringLiteral("1/ 1枚目のフロッピーディスクをセットしてください。"), kSave,
         MessageStyle::OkCancel},
        {QStringLiteral("保存が終了しました。"), kSave, MessageStyle::Notice},
    };
    const auto& shown = messages().shown;
    // An ASSERT, because the loop indexes the shown boxes by the expected count.
    ASSERT_EQ(shown.size(), qsizetype(std::size(expected)))
        << shownTexts().join(u'\n').toStdString();
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shownTexts()[i], expected[i].text);
        EXPECT_EQ(shown[i].title, expected[i].title);
        EXPECT_EQ(shown[i].style, expected[i].style);
    }
    EXPECT_EQ(diskFiles(),
              (QStringList{QStringLiteral("ormanctl"), QStringLiteral("rivodata2K.lzh")}));
    QFile control(diskPath(QStringLiteral("ormanctl")));
    ASSERT_TRUE(control.open(QIODevice::ReadOnly));
    EXPECT_EQ(control.readAll(), QByteArray("RivoFddNum = 1"));
    // The two failed tries add no progress text, as copying has not begun. The empty text at the
    // end clears the label.
    EXPECT_EQ(progress, (QStringList{QStringLiteral("1/ 1 枚目のフロッピーディスクに保存中です･･･"),
                                     QString()}));
    // The archive and control file were working copies here and have to be gone once the disk has
    // them.
    EXPECT_FALSE(QFile::exists(dataPath(QStringLiteral("rivodata2K.lzh"))));
    EXPECT_FALSE(QFile::exists(dataPath(QStringLiteral("ormanctl"))));
    EXPECT_TRUE(test::dumpTables(ctx().DataDb) == before);
}

TEST_F(FloppyBackupTest, cancel_at_any_prompt_ends_the_run_without_the_closing_message) {
    // cancelAt is the number of boxes answered OK before the cancel. With 3, the archive notice,
    // the disk count and the prompt for disk 1 pass, and the missing disk's box is cancelled. With
    // 4, that box passes too and the repeated prompt is cancelled. The total shown is therefore
    // cancelAt + 1.
    for (int cancelAt = 1; cancelAt <= 4; ++cancelAt) {
        SCOPED_TRACE(cancelAt);
        messages().shown.clear();
        media.good.clear();
        // Runs cancelled before the disk check leave their queued failure unused, so the queues
        // are emptied before the next one is added.
        media.writable.clear();
        media.good << false;  // the fourth box is the missing disk's
        for (int i = 0; i < cancelAt; ++i) messages().answer(true);
        messages().answer(false);
        EXPECT_FALSE(FDDBuckUp(ctx(), media, QStringLiteral("A:"), showProgress));
        EXPECT_FALSE(shownTexts().contains(QStringLiteral("保存が終了しました。")));
        EXPECT_EQ(shownTexts().size(), cancelAt + 1);
        EXPECT_EQ(setFilesInDataFolder(), QStringList{});
    }
    // No run gets as far as a disk that passes its checks, so nothing may have been written.
    EXPECT_TRUE(diskFiles().isEmpty());
}

TEST_F(FloppyBackupTest, two_disks_in_one_folder_keep_each_other_and_replace_an_older_set) {
    makeTwoDisksLarge();
    // RIVOD003 and Rivodata2K.lzh stand for an older set in other letter case and must be removed;
    // memo.txt is the operator's own file and must stay.
    for (const char* name : {"RIVOD003", "memo.txt", "Rivodata2K.lzh"}) {
        QFile f(diskPath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("older");
    }
    answer({true, true, true, true, true, true});
    ASSERT_TRUE(FDDBuckUp(ctx(), media, QStringLiteral("A:"), showProgress));
    EXPECT_TRUE(shownTexts().contains(
        QStringLiteral("2/ 2枚目のフロッピーディスクをセットしてください。")));
    // Both disks are the same folder here, so clearing the old set before disk 2 must spare the
    // rivod001 that was just written.
    EXPECT_EQ(diskFiles(), (QStringList{QStringLiteral("memo.txt"), QStringLiteral("ormanctl"),
                                        QStringLiteral("rivod001"), QStringLiteral("rivod002")}));
    // The first piece is always full; the remainder goes on the last disk.
    EXPECT_EQ(QFile(diskPath(QStringLiteral("rivod001"))).size(), FddPieceSize);
    QFile control(diskPath(QStringLiteral("ormanctl")));
    ASSERT_TRUE(control.open(QIODevice::ReadOnly));
    EXPECT_EQ(control.readAll(), QByteArray("RivoFddNum = 2"));
    EXPECT_EQ(setFilesInDataFolder(), QStringList{});
}

// A disk without room is told once as such, naming it; the run ends and leaves nothing of its
// own in the data folder.
TEST_F(FloppyBackupTest, a_full_disk_is_told_as_lack_of_room_and_ends_the_run) {
    std::optional<test::FileSizeLimit> full;
    // The limit starts when the prompt for disk 1 appears. Set any earlier, it would also hit the
    // building of the archive in the data folder, and a different failure would be tested.
    hooked.hook = [&](const core::Message& m) {
        if (m.text.startsWith(QStringLiteral("1/ 1枚目"))) full.emplace(1);
    };
    answer({true, true, true, true, true, true});
    EXPECT_FALSE(FDDBuckUp(ctx(), media, QStringLiteral("A:"), showProgress));
    // Lifted right after the run so that nothing later in the process is held to the limit.
    full.reset();
    const QString disk = QDir::toNativeSeparators(QDir::cleanPath(media.disk));
    // The archive notice, the disk count, the prompt for disk 1 and the lack of room make four. A
    // fifth box would mean the disk was asked for again.
    ASSERT_EQ(shownTexts().size(), 4) << shownTexts().join(u'\n').toStdString();
    EXPECT_TRUE(shownTexts().last().startsWith(
        disk + QStringLiteral(" に空きが足りないため、バックアップできません。")));
    EXPECT_TRUE(shownTexts().last().endsWith(QStringLiteral(
        "空きを作ってから、もう一度実行してください。データは変更されていません。")));
    EXPECT_EQ(setFilesInDataFolder(), QStringList{});
}

// The data folder typed as the disk: the set made there is not cleared away as the disk's
// older set, and nothing is left there for the next start to remove.
TEST_F(FloppyBackupTest, the_data_folder_is_refused_as_a_disk) {
    media.disk = ctx().paths.DataFolder;
    // Three OKs carry the run past the prompt for disk 1; the false answers the box that comes
    // next and so ends the run.
    answer({true, true, true, false});
    EXPECT_FALSE(FDDBuckUp(ctx(), media, QStringLiteral("A:"), showProgress));
    const QString folder = QDir::toNativeSeparators(QDir::cleanPath(ctx().paths.DataFolder));
    EXPECT_TRUE(shownTexts().contains(
        folder + QStringLiteral(" はデータフォルダです。バックアップは別のフォルダかディスクに"
                                "保存してください。")))
        << shownTexts().join(u'\n').toStdString();
    EXPECT_FALSE(shownTexts().contains(QStringLiteral("保存が終了しました。")));
    // The set built in the data folder must still be removed, although that folder was also named
    // as the disk.
    EXPECT_EQ(setFilesInDataFolder(), QStringList{});
}

TEST_F(FloppyBackupTest, a_disk_that_takes_no_piece_is_named_and_asked_for_again) {
    // A folder in the archive's place makes the copy fail until the operator clears it.
    const QString blocker = diskPath(QStringLiteral("rivodata2K.lzh"));
    QDir().mkpath(blocker);
    // The hook runs before the box gets its answer, so the blocking folder is gone by the time the
    // operator's OK starts the next try.
    hooked.hook = [&](const core::Message& m) {
        if (m.text.startsWith(QStringLiteral("1 枚目のフロッピーディスクに書き込めません")))
            QDir(blocker).removeRecursively();
    };
    answer({true, true, true, true, true, true});
    ASSERT_TRUE(FDDBuckUp(ctx(), media, QStringLiteral("A:"), showProgress));
    // Skips the first three boxes, which are the same as in any run, and compares the rest in
    // full: the failure names the disk, the same disk is asked for again, and the run completes.
    EXPECT_EQ(
        shownTexts().mid(3),
        (QStringList{
            QStringLiteral("1 枚目のフロッピーディスクに書き込めませんでした。確認してください。"),
            QStringLiteral("1/ 1枚目のフロッピーディスクをセットしてください。"),
            QStringLiteral("保存が終了しました。")}));
    EXPECT_EQ(diskFiles(),
              (QStringList{QStringLiteral("ormanctl"), QStringLiteral("rivodata2K.lzh")}));
}
