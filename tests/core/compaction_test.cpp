/*
 * Runs Exec最適化 on real database files and judges it by its return value, the messages shown and
 * the files left in the folder. Compacted copies are written beside their originals under the name
 * that comp derives, and none may remain afterwards. Where a test removes or damages a file of an
 * open context, it closes the databases first and opens what it needs again before the run.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/compaction/compactdatabases.h"
#include "core/context.h"
#include "support/damagedfile.h"
#include "support/filebytes.h"
#include "support/filesizelimit.h"
#include "support/testcontext.h"

using namespace rivo;

namespace {

constexpr char16_t kDone[] = u"最適化を完了しました。";

QString comp(const QString& path) {
    // "a/X.mdb" becomes "a/XComp.mdb". The replacement hits every ".mdb" in the path, so the
    // folder names must not contain it.
    return QString(path).replace(QStringLiteral(".mdb"), QStringLiteral("Comp.mdb"));
}

// Fills and empties a table so the data file holds free pages worth compacting.
void leaveFreePages(core::Context& ctx) {
    // SQLite keeps emptied pages in the file for reuse, so deleting 200 rows of 500 characters
    // leaves it large. The company name is written last as a mark that must survive the
    // compaction.
    ASSERT_TRUE(ctx.DataDb.exec(QStringLiteral("CREATE TABLE scratch (t TEXT)")));
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(ctx.DataDb.exec(QStringLiteral("INSERT INTO scratch VALUES (?)"),
                                    {QString(500, u'x')}));
    ASSERT_TRUE(ctx.DataDb.exec(QStringLiteral("DELETE FROM scratch")));
    ASSERT_TRUE(ctx.DataDb.exec(QStringLiteral("UPDATE \"自社情報\" SET \"自社名\" = ?"),
                                {QStringLiteral("残る名前")}));
}

qint64 fileSize(const QString& path) {
    // Sizes are read with the journal folded in, as the files rest between runs.
    return QFileInfo(path).size() + QFileInfo(path + QStringLiteral("-wal")).size();
}

QStringList texts(const test::TestContext& tc) {
    QStringList out;
    // The cast only serves to reach messages() from a const context; nothing is changed through
    // it.
    for (const auto& m : const_cast<test::TestContext&>(tc).messages().shown) out << m.text;
    return out;
}

}  // namespace

TEST(Compaction, compacts_both_files_in_place_and_reopens_them) {
    test::TestContext tc;
    leaveFreePages(tc.ctx());
    const qint64 before = fileSize(tc->paths.DataDbPath);
    // The leftover is no database, so the run has to get rid of it rather than build on it.
    QFile stale(comp(tc->paths.DataDbPath));  // left by an interrupted run
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("stale");
    stale.close();

    EXPECT_TRUE(core::Exec最適化(tc.ctx()));

    EXPECT_LT(fileSize(tc->paths.DataDbPath), before);
    EXPECT_FALSE(QFileInfo::exists(comp(tc->paths.DataDbPath)));
    EXPECT_FALSE(QFileInfo::exists(comp(tc->paths.WorkDbPath)));
    ASSERT_TRUE(tc->DataDb.isOpen());
    ASSERT_TRUE(tc->WorkDb.isOpen());
    // The name set by leaveFreePages shows that the reopened file carries the old contents and is
    // not a new one.
    EXPECT_EQ(tc->DataDb.scalar(QStringLiteral("SELECT \"自社名\" FROM \"自社情報\""))->toString(),
              QStringLiteral("残る名前"));
    EXPECT_TRUE(tc->WorkDb.hasTable(QStringLiteral("テーブル更新情報")));
    EXPECT_EQ(texts(tc), (QStringList{QStringLiteral("最適化を開始します。、よろしいですか"),
                                      QString::fromUtf16(kDone)}));
}

TEST(Compaction, answered_no_or_no_data_file_touches_nothing) {
    test::TestContext tc;
    // The question is the one message shown: after a no, nothing further is said and the
    // connection stays open.
    tc.messages().answer(false);
    EXPECT_FALSE(core::Exec最適化(tc.ctx()));
    EXPECT_TRUE(tc->DataDb.isOpen());
    EXPECT_EQ(tc.messages().shown.size(), 1);

    test::TestContext missing(false);
    QFile::remove(missing->paths.DataDbPath);
    EXPECT_FALSE(core::Exec最適化(missing.ctx()));
    // The refusal is the only message, so a missing file is noticed before the operator is asked
    // to confirm.
    EXPECT_EQ(texts(missing),
              QStringList{QStringLiteral("指定されたデータはありません。確認してください。")});
    // SQLite creates a missing file when it opens one for writing, so this guards against an empty
    // data file appearing.
    EXPECT_FALSE(QFileInfo::exists(missing->paths.DataDbPath));
}

TEST(Compaction, without_a_work_file_only_the_data_file_is_compacted) {
    test::TestContext tc;
    // Both connections are closed before the file goes, and only the data file is opened again, so
    // the run begins with WorkDb closed.
    tc->closeDatabases();
    QFile::remove(tc->paths.WorkDbPath);
    ASSERT_TRUE(tc->DataDb.open(tc->paths.DataDbPath));
    EXPECT_TRUE(core::Exec最適化(tc.ctx()));
    EXPECT_FALSE(QFileInfo::exists(comp(tc->paths.WorkDbPath)));
    EXPECT_EQ(texts(tc).last(), QString::fromUtf16(kDone));
}

TEST(Compaction, a_damaged_data_file_is_refused_and_kept_as_it_is) {
    const struct {
        const char* what;
        bool garbage;  // else: it opens, and only the full check finds the damage
    } cases[] = {{"no database", true}, {"damaged pages", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TestContext tc;
        test::fillLedgerPages(tc->DataDb);
        tc->closeDatabases();
        if (c.garbage) {
            QFile data(tc->paths.DataDbPath);
            ASSERT_TRUE(data.open(QIODevice::WriteOnly | QIODevice::Truncate));
            data.write(QByteArray(8192, 'z'));
        } else {
            test::damageMiddlePages(tc->paths.DataDbPath);
        }
        QFile data(tc->paths.DataDbPath);
        ASSERT_TRUE(data.open(QIODevice::ReadOnly));
        // Read while the databases are closed and before they are opened again, so the comparison
        // below covers the reopening as well as the run. The writer in the branch above has left
        // its scope by now, which flushed its bytes.
        const QByteArray damaged = data.readAll();
        data.close();
        // The result is not checked, because the file overwritten with 'z' is no database and need
        // not open.
        tc->openDatabases();

        EXPECT_FALSE(core::Exec最適化(tc.ctx()));

        ASSERT_TRUE(data.open(QIODevice::ReadOnly));
        EXPECT_EQ(data.readAll(), damaged);
        EXPECT_FALSE(QFileInfo::exists(comp(tc->paths.DataDbPath)));
        EXPECT_FALSE(texts(tc).contains(QString::fromUtf16(kDone)));
        EXPECT_TRUE(
            texts(tc).last().contains(QStringLiteral("が壊れているため、最適化できません")));
    }
}

// Each copy is written beside its file: without the room for it the operator hears so, with
// the folder and the size, before anything is closed, and nothing is called damaged.
TEST(Compaction, a_data_folder_without_room_for_the_copy_is_told_before_anything_closes) {
    test::TestContext tc;
    leaveFreePages(tc.ctx());
    // The open connections' shared index changes with every read; the files are what counts.
    auto files = [&] {
        auto bytes = test::folderBytes(tc->paths.DataFolder);
        bytes.removeIf([](auto file) { return file.key().endsWith(QStringLiteral("-shm")); });
        return bytes;
    };
    const auto before = files();
    {
        // The braces end the limit before the checks, so that only the run itself meets the
        // shortage.
        test::FileSizeLimit full(16 * 1024);
        EXPECT_FALSE(core::Exec最適化(tc.ctx()));
    }
    EXPECT_TRUE(tc->DataDb.isOpen());
    EXPECT_TRUE(tc->WorkDb.isOpen());
    const QString told = texts(tc).last();
    EXPECT_TRUE(told.contains(QStringLiteral("に空きが足りないため、最適化できません。")))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QDir::toNativeSeparators(QDir::cleanPath(tc->paths.DataFolder))));
    EXPECT_TRUE(told.contains(QStringLiteral(" ほどの空きを作ってから")));
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print the contents of whole files on a
    // mismatch.
    EXPECT_TRUE(files() == before);
}
