/*
 * Checks the results of CopyFileWithProgress on real files in temporary folders, with
 * ScriptedDialogs giving the answers a user would give. Each test compares the returned CopyResult
 * with what is on disk afterwards. The rule behind them is that the destination holds either the
 * complete new bytes or its old ones, with no leftover file beside it.
 */
#include "platform/shell/filecopy.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/shell/qtdialogs.h"
#include "support/filesizelimit.h"
#include "support/scripteddialogs.h"

using namespace rivo::shell;
using rivo::test::ScriptedDialogs;

namespace {

// ASSERT_TRUE returns from this helper only, so the calling test runs on after a failed open. The
// file is closed when f goes out of scope, which flushes the bytes before the test reads them.
void put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray get(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

}  // namespace

TEST(FileCopy, copies_asks_before_replacing_and_leaves_the_destination_whole_otherwise) {
    // 3 << 20 is 3,145,728 bytes, large enough that the row with stopAfter 2 ends before the copy
    // is complete.
    const QByteArray big(3 << 20, 'b');  // several progress steps
    const struct {
        const char* what;
        bool destinationThere;
        int answer;  // -1 none queued, 0 No, 1 Yes
        int stopAfter;
        CopyResult result;
        bool asked;
        bool replaced;
    } cases[] = {
        {"new file", false, -1, -1, CopyResult::Copied, false, true},
        {"replace: yes", true, 1, -1, CopyResult::Copied, true, true},
        {"replace: no", true, 0, -1, CopyResult::Kept, true, false},
        {"stopped midway", true, 1, 2, CopyResult::Stopped, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString from = dir.filePath(QStringLiteral("元 data.mdb"));
        // The names mix Japanese and spaces, so a path that is wrongly encoded or split on its way
        // to the file system fails here.
        const QString to = dir.filePath(QStringLiteral("保存 先/コピー.mdb"));
        QDir(dir.path()).mkdir(QStringLiteral("保存 先"));
        put(from, big);
        if (c.destinationThere) put(to, "old");
        ScriptedDialogs dialogs;
        // An answer is queued only for the rows that expect the question.
        if (c.answer >= 0) dialogs.replaces.enqueue(c.answer == 1);
        dialogs.stopCopyAfter = c.stopAfter;

        EXPECT_EQ(CopyFileWithProgress(&dialogs, from, to), c.result);
        // The log entry includes the full destination path, so the question must be about the
        // right file.
        EXPECT_EQ(dialogs.asked.contains(QStringLiteral("replace:") + to), c.asked);
        EXPECT_EQ(get(to), c.replaced ? big : QByteArray("old"));
        // Counting the files in the destination folder shows that a stopped copy leaves no partial
        // file next to the old one.
        EXPECT_EQ(QDir(dir.filePath(QStringLiteral("保存 先"))).entryList(QDir::Files).size(),
                  c.destinationThere || c.replaced ? 1 : 0);
    }
}

TEST(FileCopy, refuses_a_missing_source_and_a_copy_onto_itself) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.mdb"));
    put(file, "data");
    ScriptedDialogs dialogs;
    // A yes is waiting, so the refusals below cannot come from a declined replacement.
    dialogs.replaces.enqueue(true);
    // "./a.mdb" spells the same file differently, so comparing the path texts alone would miss it.
    // Opening it for writing as a destination could empty the source.
    EXPECT_EQ(CopyFileWithProgress(&dialogs, file, dir.filePath(QStringLiteral("./a.mdb"))),
              CopyResult::SameFile);
    EXPECT_EQ(get(file), QByteArray("data"));
    EXPECT_EQ(CopyFileWithProgress(&dialogs, dir.filePath(QStringLiteral("none.mdb")), file),
              CopyResult::NoSource);
    // With no dialogs at all the answer is still SameFile, so this check has to come before any
    // use of the pointer.
    EXPECT_EQ(CopyFileWithProgress(nullptr, file, file), CopyResult::SameFile);
}

TEST(FileCopy, dialogs_start_in_the_home_folder_for_a_drive_root) {
    EXPECT_EQ(QtDialogs::startFolder(QStringLiteral("c:\\")), QDir::homePath());
    EXPECT_EQ(QtDialogs::startFolder(QStringLiteral("C:")), QDir::homePath());
    EXPECT_EQ(QtDialogs::startFolder(QStringLiteral("/srv/backup")), QStringLiteral("/srv/backup"));
}

TEST(FileCopy, a_destination_without_room_is_told_and_left_as_it_was) {
    QTemporaryDir dir;
    const QString from = dir.filePath(QStringLiteral("from.mdb"));
    const QString to = dir.filePath(QStringLiteral("to.mdb"));
    put(from, QByteArray(1 << 20, 'n'));
    put(to, "old");
    ScriptedDialogs dialogs;
    dialogs.replaces.enqueue(true);
    // Declared outside the block so that the result outlives the size limit, and started at a
    // value the check below rejects.
    CopyResult copied = CopyResult::Copied;
    {
        // The limit is 65,536 bytes and the source has 1,048,576, so writing fails partway
        // through. The block ends before the checks so that they run without the limit.
        rivo::test::FileSizeLimit full(64 * 1024);
        copied = CopyFileWithProgress(&dialogs, from, to);
    }
    EXPECT_EQ(copied, CopyResult::NoRoom);
    EXPECT_EQ(get(to), QByteArray("old"));
    // The exact list also rules out a partial copy under another name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("from.mdb"), QStringLiteral("to.mdb")}));
}
