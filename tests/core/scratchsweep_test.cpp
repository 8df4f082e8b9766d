#include "core/datafile/scratchsweep.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/apppaths.h"

using namespace rivo;

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Every file under `folder`, with its bytes, links not followed.
QMap<QString, QByteArray> tree(const QString& folder) {
    QMap<QString, QByteArray> files;
    const QDir dir(folder);
    for (const QFileInfo& entry :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (entry.isDir() && !entry.isSymLink()) {
            const auto inside = tree(entry.filePath());
            for (auto it = inside.begin(); it != inside.end(); ++it)
                files.insert(entry.fileName() + u'/' + it.key(), it.value());
            continue;
        }
        QFile f(entry.filePath());
        files.insert(entry.fileName(), entry.isSymLink()
                                           ? "-> " + QFile::encodeName(entry.symLinkTarget())
                                       : f.open(QIODevice::ReadOnly) ? f.readAll()
                                                                     : QByteArray());
    }
    return files;
}

}  // namespace

// The sweep at start removes the program's own scratch only: links among its names go as
// links, never followed; a backup set the operator keeps in the data folder, and anything
// outside the folder, stay byte for byte.
TEST(ScratchSweep, removes_only_its_own_scratch_and_follows_no_link) {
    QTemporaryDir root;
    const QString data = root.filePath(QStringLiteral("data/"));
    const QString outside = root.filePath(QStringLiteral("outside/"));
    ASSERT_TRUE(QDir().mkpath(data) && QDir().mkpath(outside + QStringLiteral("inner")));
    writeFile(outside + QStringLiteral("keep.txt"), "outside");
    writeFile(outside + QStringLiteral("inner/deep.txt"), "deep");
    const core::AppPaths paths = core::AppPaths::forFolders(root.path(), data);
    writeFile(paths.DataDbPath, "shop");

    // The operator's backup set, kept in the data folder as earlier builds left it.
    const QStringList set = {QStringLiteral("ormanctl"), QStringLiteral("rivod001"),
                             QStringLiteral("rivod002"), QStringLiteral("rivodata2K.lzh"),
                             QStringLiteral("Rivodata2K.LZH")};
    for (const QString& name : set) writeFile(data + name, name.toUtf8());
    // Links under the program's scratch names, pointing out of the folder.
    ASSERT_TRUE(QFile::link(outside, data + QStringLiteral("rivo-check-x")));
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("keep.txt"),
                            data + QStringLiteral("rivodata2K.snapshot")));
    // The program's own scratch: a check folder with a link inside, the backup's folder.
    ASSERT_TRUE(QDir().mkpath(data + QStringLiteral("rivo-check-abc")));
    writeFile(data + QStringLiteral("rivo-check-abc/RivoData2K.mdb"), "copy");
    ASSERT_TRUE(QFile::link(outside, data + QStringLiteral("rivo-check-abc/out")));
    const QString backup = data + QString::fromUtf16(core::kBackupScratchFolder) + u'/';
    ASSERT_TRUE(QDir().mkpath(backup));
    writeFile(backup + QStringLiteral("rivodata2K.lzh"), "archive");
    writeFile(backup + QStringLiteral("ormanctl"), "RivoFddNum = 1");
    writeFile(data + QStringLiteral("RivoData2KComp.mdb"), "compaction");

    const auto outsideBefore = tree(outside);
    core::SweepScratch(paths);

    EXPECT_EQ(tree(outside), outsideBefore);
    auto expected = QMap<QString, QByteArray>{{QStringLiteral("RivoData2K.mdb"), "shop"}};
    for (const QString& name : set) expected.insert(name, name.toUtf8());
    EXPECT_EQ(tree(data), expected);
}

// The backup's folder is made fresh; a link of its name is removed as a link, so the set is
// never written where it points.
TEST(ScratchSweep, the_backup_folder_is_never_a_link) {
    QTemporaryDir root;
    const QString data = root.filePath(QStringLiteral("data/"));
    const QString outside = root.filePath(QStringLiteral("outside"));
    ASSERT_TRUE(QDir().mkpath(data) && QDir().mkpath(outside));
    const core::AppPaths paths = core::AppPaths::forFolders(root.path(), data);
    const QString name = data + QString::fromUtf16(core::kBackupScratchFolder);
    ASSERT_TRUE(QFile::link(outside, name));
    const QString made = core::MakeBackupScratchFolder(paths);
    EXPECT_EQ(made, name + u'/');
    const QFileInfo folder(name);
    EXPECT_TRUE(folder.isDir() && !folder.isSymLink());
    EXPECT_TRUE(QFileInfo(outside).isDir());
}
