/*
 * Runs the save, load, backup and restore steps while a limit on file size plays the part of a
 * full data folder. Each case prepares its files without the limit, collects the messages through
 * a hook, and runs the step inside a block that holds the limit. Afterwards the texts must speak
 * of missing room. The first test also checks that tables and folder are unchanged, the second how
 * much room is asked for.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <functional>

#include "backupfixture.h"
#include "core/datafile/noroom.h"
#include "maintenance/backup/datafilecopy.h"
#include "maintenance/backup/floppybackup.h"
#include "platform/archive/lhareader.h"
#include "support/filesizelimit.h"

using namespace rivo;
using namespace rivo::maintenance;

namespace {

// Each step of the save/load page on a data folder that is nearly full: it says that room is
// lacking and where, never that a file or a disk is bad, leaves the data as it was and no
// scratch file behind.
class FullDiskTest : public test::BackupTest {
protected:
    qint64 diskSize(const QString& name) const { return QFileInfo(diskPath(name)).size(); }
    // Case matters here: the shop's own RivoData2K.mdb differs from the scratch names rivodata2K.*
    // only in its first letter and must not be counted as a leftover.
    QStringList scratchLeft() {
        return QDir(ctx().paths.DataFolder)
            .entryList({QStringLiteral("rivodata2K.*"), QStringLiteral("*.old")},
                       QDir::Files | QDir::CaseSensitive);
    }
};

}  // namespace

TEST_F(FullDiskTest, every_step_tells_a_lack_of_room_and_changes_nothing) {
    const QString chosen = m_disks.filePath(QStringLiteral("持ち込み.mdb"));
    const qint64 little = 16 * 1024;
    const struct {
        const char* what;
        std::function<void()> prepare;
        // A function, not a number, because the restore cases measure an archive that exists only
        // after `prepare`. For an archive of 100000 bytes the limits are 50000, where joining
        // fails, and 100001, where joining fits and unpacking the larger data file fails.
        std::function<qint64()> room;  // what the data folder still takes
        std::function<void()> run;
    } cases[] = {
        {"save a copy", [] {}, [&] { return little; },
         [&] {
             m_test.dialogs().files.enqueue(chosen);
             SaveDataFileToHdd(ctx());
         }},
        {"load a copy back", [&] { ASSERT_TRUE(QFile::copy(ctx().paths.DataDbPath, chosen)); },
         [&] { return little; },
         [&] {
             m_test.dialogs().files.enqueue(chosen);
             m_test.dialogs().replaces.enqueue(true);
             ReadDataFileFromHdd(ctx());
         }},
        {"back up", [] {}, [&] { return little; },
         [&] { EXPECT_FALSE(FDDBuckUp(ctx(), media, QStringLiteral("A:"), showProgress)); }},
        {"restore: joining the disks", [&] { backUp(); },
         [&] { return diskSize(QStringLiteral("rivodata2K.lzh")) / 2; },
         [&] { EXPECT_FALSE(restore()); }},
        {"restore: unpacking the data file", [&] { backUp(); },
         [&] { return diskSize(QStringLiteral("rivodata2K.lzh")) + 1; },
         [&] { EXPECT_FALSE(restore()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        // Taken after `prepare` and before the limit, so it shows exactly the state the step
        // starts from.
        const QStringList before = test::dumpTables(ctx().DataDb);
        QStringList shown;
        hooked.hook = [&shown](const core::Message& m) { shown << m.text; };
        hooked.okAll = true;
        {
            // The limit ends with this block; the checks below and the next case's `prepare` must
            // be able to write freely.
            test::FileSizeLimit full(rlim_t(c.room()));
            c.run();
        }
        // The hook refers to `shown`, which ends with this pass of the loop, so it has to be
        // removed before then.
        hooked.hook = nullptr;
        hooked.okAll = false;
        const std::string all = shown.join(u'\n').toStdString();
        EXPECT_TRUE(shown.join(u'\n').contains(QStringLiteral("に空きが足りないため"))) << all;
        EXPECT_TRUE(shown.join(u'\n').contains(
            QDir::toNativeSeparators(QDir::cleanPath(ctx().paths.DataFolder))))
            << all;
        // Wordings that blame a damaged, unreadable or incorrect file. Shown here, they would send
        // the operator looking for a new disk instead of freeing space.
        for (const char16_t* wrong :
             {u"壊れ", u"読み込めませんでした", u"正しくありません", u"読み込めないファイル"})
            EXPECT_FALSE(shown.join(u'\n').contains(QString::fromUtf16(wrong))) << all;
        EXPECT_TRUE(test::dumpTables(ctx().DataDb) == before);
        EXPECT_EQ(scratchLeft(), QStringList{});
        // QFile::copy does not overwrite, so a file left by one case would make the copy in
        // another case's `prepare` fail.
        QFile::remove(chosen);
    }
}

// A restore asks once for what it writes in the data folder together, the joined archive and
// the unpacked file, whichever write first finds no room; before the last disk is read its
// piece counts as a whole disk.
TEST_F(FullDiskTest, a_restore_asks_for_the_joined_archive_and_the_unpacked_file) {
    // The length is read from the archive's header, which lies at its start, so the first piece of
    // a two-disk set is enough.
    const auto unpacked = [&](const QString& first) {
        return archive::LhaReader::memberLength(diskPath(first), QStringLiteral("rivodata2K.mdb"))
            .value_or(-1);
    };
    const struct {
        const char* what;
        bool twoDisks;
        std::function<qint64()> room;
        // Joined archive plus unpacked file, whichever write fails. With 100000 and 300000 bytes
        // both one-disk cases ask for 400000. For two disks the limit is one byte past the first
        // piece, so joining stops in the second, whose real size is not yet known.
        std::function<qint64()> needed;
    } cases[] = {
        {"one disk, no room to join", false,
         [&] { return diskSize(QStringLiteral("rivodata2K.lzh")) / 2; },
         [&] {
             return diskSize(QStringLiteral("rivodata2K.lzh")) +
                    unpacked(QStringLiteral("rivodata2K.lzh"));
         }},
        {"one disk, no room to unpack", false,
         [&] { return diskSize(QStringLiteral("rivodata2K.lzh")) + 1; },
         [&] {
             return diskSize(QStringLiteral("rivodata2K.lzh")) +
                    unpacked(QStringLiteral("rivodata2K.lzh"));
         }},
        {"two disks", true, [&] { return FddPieceSize + 1; },
         [&] { return 2 * FddPieceSize + unpacked(QStringLiteral("rivod001")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Enlarging comes before the backup that has to fill two disks. Nothing here shrinks the
        // data again, which is why this case stands last.
        if (c.twoDisks) makeTwoDisksLarge();
        backUp();
        // If the total fitted under the limit, the case would not test a lack of room.
        ASSERT_GT(c.needed(), c.room());
        QStringList shown;
        hooked.hook = [&shown](const core::Message& m) { shown << m.text; };
        hooked.okAll = true;
        {
            test::FileSizeLimit full(rlim_t(c.room()));
            EXPECT_FALSE(restore());
        }
        hooked.hook = nullptr;
        hooked.okAll = false;
        const QString asked = core::RoomSizeText(c.needed()) + QStringLiteral(" ほどの空き");
        // One request in total: asking separately for the archive and then for the unpacked file
        // would count two.
        EXPECT_EQ(shown.join(u'\n').count(QStringLiteral("ほどの空き")), 1)
            << shown.join(u'\n').toStdString();
        EXPECT_TRUE(shown.join(u'\n').contains(asked)) << asked.toStdString() << "\n"
                                                       << shown.join(u'\n').toStdString();
    }
}
