#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <functional>

#include "backupfixture.h"
#include "maintenance/backup/datafilecopy.h"
#include "maintenance/backup/floppybackup.h"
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
        const QStringList before = test::dumpTables(ctx().DataDb);
        QStringList shown;
        hooked.hook = [&shown](const core::Message& m) { shown << m.text; };
        hooked.okAll = true;
        {
            test::FileSizeLimit full(rlim_t(c.room()));
            c.run();
        }
        hooked.hook = nullptr;
        hooked.okAll = false;
        const std::string all = shown.join(u'\n').toStdString();
        EXPECT_TRUE(shown.join(u'\n').contains(QStringLiteral("に空きが足りないため"))) << all;
        EXPECT_TRUE(shown.join(u'\n').contains(
            QDir::toNativeSeparators(QDir::cleanPath(ctx().paths.DataFolder))))
            << all;
        for (const char16_t* wrong :
             {u"壊れ", u"読み込めませんでした", u"正しくありません", u"読み込めないファイル"})
            EXPECT_FALSE(shown.join(u'\n').contains(QString::fromUtf16(wrong))) << all;
        EXPECT_TRUE(test::dumpTables(ctx().DataDb) == before);
        EXPECT_EQ(scratchLeft(), QStringList{});
        QFile::remove(chosen);
    }
}
