/*
 * Makes a good copy first, then damages the live data file and tries to write over that copy. Both
 * ways out are covered, the plain save to a path and the backup to disks. Each must report the
 * damage and leave the earlier copy identical byte for byte.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "backupfixture.h"
#include "maintenance/backup/datafilecopy.h"
#include "maintenance/backup/floppybackup.h"
#include "support/damagedfile.h"

using namespace rivo;
using namespace rivo::maintenance;

namespace {

// A file that cannot be opened also gives an empty array. The tests assert that the good copy is
// not empty, or two unreadable files would compare as equal.
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A shop whose data file went bad after its last good backup.
class DamagedSourceTest : public test::BackupTest {
protected:
    // The order matters: the ledger is filled first so that the file has pages in its middle, and
    // the databases are closed while the file is changed from outside. Clearing the messages last
    // leaves the tests with those of the next run alone.
    void damageDataFile() {
        test::fillLedgerPages(ctx().DataDb);
        ctx().closeDatabases();
        test::damageMiddlePages(ctx().paths.DataDbPath);
        ctx().openDatabases();
        messages().shown.clear();
    }
};

}  // namespace

TEST_F(DamagedSourceTest, a_damaged_data_file_is_not_saved_over_a_good_copy) {
    const QString kept = m_disks.filePath(QStringLiteral("Rivodata2K.mdb"));
    m_test.dialogs().files.enqueue(kept);
    SaveDataFileToHdd(ctx());
    const QByteArray good = bytesOf(kept);
    ASSERT_FALSE(good.isEmpty());

    damageDataFile();
    m_test.dialogs().files.enqueue(kept);
    // The operator agrees to replace the copy, so it can only have survived because the save
    // itself refused.
    m_test.dialogs().replaces.enqueue(true);
    SaveDataFileToHdd(ctx());
    ASSERT_EQ(messages().shown.size(), 1);
    EXPECT_TRUE(messages().shown[0].text.contains(QStringLiteral(
        "が壊れているため、コピーできません。保存先のファイルは変更されていません。")));
    EXPECT_EQ(bytesOf(kept), good);
}

TEST_F(DamagedSourceTest, a_damaged_data_file_is_not_backed_up_over_a_good_set) {
    hooked.okAll = true;
    ASSERT_TRUE(FDDBuckUp(ctx(), media, QStringLiteral("A:"), showProgress));
    hooked.okAll = false;
    const QByteArray good = bytesOf(diskPath(QStringLiteral("rivodata2K.lzh")));
    ASSERT_FALSE(good.isEmpty());

    damageDataFile();
    // OK is queued for eight boxes, so that a false result comes from the damage and not from a
    // cancelled prompt.
    for (int i = 0; i < 8; ++i) messages().answer(true);
    EXPECT_FALSE(FDDBuckUp(ctx(), media, QStringLiteral("A:"), showProgress));
    EXPECT_TRUE(shownTexts().contains(QStringLiteral("[書庫ファイル　作成エラー]")));
    // Read from the full message, because shownTexts keeps just the part before the first CR LF.
    EXPECT_TRUE(messages().shown.last().text.contains(QStringLiteral("が壊れているため")));
    EXPECT_EQ(bytesOf(diskPath(QStringLiteral("rivodata2K.lzh"))), good);
}
