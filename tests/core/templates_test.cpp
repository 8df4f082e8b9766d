/*
 * Checks how the shipped database templates are laid out and how a shop's databases are made from
 * them. Laying out fills the template folder, by the build's tool or by layOutTemplates;
 * createMissingDatabases then copies what the data folder lacks, and CopyTemplate makes a single
 * copy. Through all of this a shop's existing file has to stay as it is, so the tests change a
 * file first and compare its bytes afterwards.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include "core/shippedfiles.h"
#include "core/templatecopy.h"
#include "platform/db/database.h"
#include "support/testcontext.h"

using namespace rivo;

namespace {

// A file that can't be opened reads as empty, just like one of zero length.
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file under `root` but those under `except`, with its bytes.
QMap<QString, QByteArray> filesUnder(const QString& root, const QString& except) {
    // Keyed by path, so comparing two of these maps reveals added, removed and altered files at
    // once.
    QMap<QString, QByteArray> files;
    // Hidden files are included, so one left behind outside the template folder is noticed as
    // well.
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.startsWith(except)) files.insert(path, bytesOf(path));
    }
    return files;
}

// The mode bits: a test may run as root, who may write any file.
QFile::Permissions modeOf(const QString& path) {
    // Qt also reports what the current user may do; those flags and the execute bits are masked
    // out, so the result can be compared with == whoever runs the test.
    return QFileInfo(path).permissions() &
           (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup |
            QFile::ReadOther | QFile::WriteOther);
}

// In name order, because the list is compared with a listing sorted by name. The work database
// must stay at index 1, which a test below uses.
const QStringList kShipped = {QStringLiteral("RivoData2K.mdb"), QStringLiteral("RivoWork2K.mdb"),
                              QStringLiteral("yubin2000.mdb")};

}  // namespace

// The build's lay-out step as the build runs it (its folder emptied, then the tool), twice:
// a shop in the old folder beside the program and one in a data folder stay byte for byte.
TEST(Templates, laying_out_again_touches_nothing_but_the_template_folder) {
    QTemporaryDir dir;
    const QString program = dir.path() + QStringLiteral("/bin");
    const QString templates = program + QStringLiteral("/templates");
    // One shop lies next to the template folder within the program folder, the other outside the
    // program folder altogether.
    const QStringList shops = {program + QStringLiteral("/data"),
                               dir.path() + QStringLiteral("/店 データ")};
    for (const QString& shop : shops) {
        ASSERT_TRUE(QDir().mkpath(shop));
        ASSERT_TRUE(core::createDataDatabase(shop + QStringLiteral("/RivoData2K.mdb")));
        db::Database db;
        ASSERT_TRUE(db.open(shop + QStringLiteral("/RivoData2K.mdb")));
        // The changed name sets the file apart from a newly created database, so replacing it with
        // a fresh one would show in its bytes.
        ASSERT_TRUE(db.exec(QStringLiteral("UPDATE \"自社情報\" SET \"自社名\" = '残す店'")));
    }
    const auto before = filesUnder(dir.path(), templates);
    // The second round starts with the read-only files of the first in place, as a repeated build
    // does.
    for (int build = 0; build < 2; ++build) {
        SCOPED_TRACE(build);
        ASSERT_TRUE(QDir(templates).removeRecursively());
        QProcess tool;
        tool.start(QStringLiteral(RIVO_LAYOUT_TOOL), {templates});
        // Allows two minutes instead of Qt's default of 30 seconds. A tool that can't be started
        // fails here too.
        ASSERT_TRUE(tool.waitForFinished(120000));
        ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
        EXPECT_EQ(filesUnder(dir.path(), templates), before);
        EXPECT_EQ(QDir(templates).entryList(QDir::Files, QDir::Name), kShipped);
        for (const QString& name : kShipped)
            EXPECT_EQ(modeOf(templates + u'/' + name),
                      QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther)
                << name.toStdString();
    }
}

// The copies get the mode the process's umask gives any new file: a folder shared by a group
// (umask 002) can be written by the group, a private one (077) by its owner alone.
TEST(Templates, a_missing_file_is_a_copy_of_its_template_and_an_existing_one_stays) {
    const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner;
    const QFile::Permissions group = owner | QFile::ReadGroup | QFile::WriteGroup;
    // A new file normally asks for mode 0666 and the umask takes bits away: 077 leaves 0600 and
    // 002 leaves 0664. These are the two modes expected.
    for (const auto& [mask, mode] :
         {std::pair{mode_t(077), owner}, std::pair{mode_t(002), group | QFile::ReadOther}}) {
        // Each mask needs a fresh context, as files that already exist would be passed over and
        // keep the mode of the first round.
        test::TestContext made(false);
        // The umask belongs to the whole process, so the former value is kept and put back once
        // the files are made.
        const mode_t before = ::umask(mask);
        ASSERT_TRUE(core::layOutTemplates(made->paths.TemplateFolder));
        ASSERT_TRUE(core::createMissingDatabases(made->paths));
        ::umask(before);
        for (const QString& name : kShipped) {
            SCOPED_TRACE(name.toStdString());
            // The folder paths are joined to the names directly, so they have to end in a slash.
            const QString file = made->paths.DataFolder + name;
            EXPECT_EQ(bytesOf(file), bytesOf(made->paths.TemplateFolder + name));
            EXPECT_EQ(modeOf(file), mode);
        }
    }

    // The second half mixes both situations: the shop's data file is present and altered while the
    // work file is missing, and one call has to keep the first and remake the second.
    test::TestContext t(false);
    ASSERT_TRUE(core::layOutTemplates(t->paths.TemplateFolder));
    ASSERT_TRUE(core::createMissingDatabases(t->paths));

    t->openDatabases();
    ASSERT_TRUE(t->DataDb.exec(QStringLiteral("UPDATE \"自社情報\" SET \"自社名\" = '残す店'")));
    // Closed before the bytes are read and the work file is removed, so no open connection is in
    // the way.
    t->closeDatabases();
    const QByteArray shop = bytesOf(t->paths.DataDbPath);
    ASSERT_TRUE(QFile::remove(t->paths.WorkDbPath));
    ASSERT_TRUE(core::createMissingDatabases(t->paths));
    EXPECT_EQ(bytesOf(t->paths.DataDbPath), shop);
    EXPECT_EQ(bytesOf(t->paths.WorkDbPath), bytesOf(t->paths.TemplateFolder + kShipped[1]));
}

TEST(Templates, a_copy_never_replaces_a_file_and_leaves_no_scratch) {
    QTemporaryDir dir;
    const QString shipped = dir.filePath(QStringLiteral("template.mdb"));
    const QString target = dir.filePath(QStringLiteral("shop.mdb"));
    ASSERT_TRUE(core::createWorkDatabase(shipped));
    {
        // The inner block closes the file, which writes the buffered text to disk before the copy
        // is tried.
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the shop");
    }
    EXPECT_FALSE(core::CopyTemplate(shipped, target));
    EXPECT_EQ(bytesOf(target), QByteArray("the shop"));
    const QString other = dir.filePath(QStringLiteral("other.mdb"));
    // The failing copy aims at the same name as the successful one after it. Since an existing
    // target is refused, the second call succeeds only if the first left nothing there.
    EXPECT_FALSE(core::CopyTemplate(dir.filePath(QStringLiteral("none.mdb")), other));
    EXPECT_TRUE(core::CopyTemplate(shipped, other));
    // The full listing is compared, so a visible leftover under any other name fails the test.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("other.mdb"), QStringLiteral("shop.mdb"),
                           QStringLiteral("template.mdb")}));
}
