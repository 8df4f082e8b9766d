/*
 * Runs the Orm and Orma conversions against files built, written or copied into the fixture's
 * temporary folder, then checks the outcome, the message texts and the rows in the data file. Two
 * of the refusal tests read tables before and after the run, so a refusal that still wrote
 * something there would show. Messages gather in the context's sink until a test clears it, so a
 * test with two runs either clears in between or expects both texts. The last two tests cover path
 * texts and convert nothing.
 */
#include "conversion/predecessorconversion.h"

#include <QDir>
#include <QFile>

#include "conversion/localpath.h"
#include "conversion/predecessorsteps.h"
#include "conversionfixture.h"
#include "platform/legacy/childread.h"

namespace rivo::test {
namespace {

using conversion::ConversionOutcome;
using conversion::Predecessor;

QStringList told(ScriptedMessageSink& sink) {
    QStringList texts;
    for (const core::Message& m : sink.shown) texts.append(m.text);
    return texts;
}

TEST_F(ConversionTest, runs_six_steps_for_orm_and_seven_for_orma_then_reports) {
    old().row(qs(u"顧客マスタ"), {qs(u"code"), qs(u"名称")}, {1, qs(u"山田")});
    for (const auto& [p, steps] : {std::pair{Predecessor::Orm, 6}, {Predecessor::Orma, 7}}) {
        SCOPED_TRACE(p == Predecessor::Orm ? "Orm" : "Orma");
        // The sink still holds the first pass's closing message; left in place, the second pass
        // would compare two texts with one.
        t.messages().shown.clear();
        QStringList texts;
        bool opened = false;
        conversion::ConversionView view;
        view.opened = [&] { opened = true; };
        view.stepText = [&](const QString& s) { texts.append(s); };
        // The builder is dropped so that the old file is complete before it is read; the second
        // pass reads the same file again.
        m_old.reset();
        const auto outcome = p == Predecessor::Orm
                                 ? conversion::ConvertOrm(t.ctx(), oldPath(), view)
                                 : conversion::ConvertOrma(t.ctx(), oldPath(), view);
        EXPECT_EQ(outcome, ConversionOutcome::Finished);
        EXPECT_TRUE(opened);
        // A step is announced even when its table is missing: one table is present, yet all six or
        // seven texts arrive.
        EXPECT_EQ(texts.size(), steps);
        EXPECT_EQ(texts.first(), qs(u"自社情報をコンバートしています････"));
        // The file holds the customers alone: the closing message names every other table.
        const QString missing = qs(u"\n次の表は見つかりませんでした。\n・自社情報\n・商品マスタ\n・"
                                   u"コードマスタ\n・顧客元帳ヘッダ\n・顧客元帳") +
                                (p == Predecessor::Orma ? qs(u"\n・商品売上実績") : QString());
        EXPECT_EQ(told(t.messages()), QStringList{qs(u"コンバートが終了しました") + missing});
    }
    // Both passes take over the same customer, and the second must find the first one's row
    // instead of adding another.
    EXPECT_EQ(rows(qs(u"顧客マスタ"), qs(u"\"名称\"")).size(), 1);
}

TEST_F(ConversionTest, a_missing_file_or_one_that_is_no_database_is_told_and_changes_nothing) {
    EXPECT_EQ(conversion::ConvertOrm(t.ctx(), m_dir.filePath(QStringLiteral("none.mdb"))),
              ConversionOutcome::NoFile);
    QFile text(oldPath());
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a database\n");
    text.close();
    EXPECT_EQ(conversion::ConvertOrma(t.ctx(), oldPath()), ConversionOutcome::NotOpened);
    EXPECT_EQ(told(t.messages()),
              (QStringList{qs(u"指定された場所にデータはありません。\n探したファイル: ") +
                               m_dir.filePath(QStringLiteral("none.mdb")),
                           qs(u"指定されたファイルはデータとして読み込めません。")}));
}

// A real file of the newer format, and an SQLite file: none of their tables is a predecessor's.
TEST_F(ConversionTest, a_file_without_the_old_tables_is_refused_whatever_its_format) {
    const QString sqlite = m_dir.filePath(QStringLiteral("other.db"));
    {
        db::Database other;
        ASSERT_TRUE(other.open(sqlite));
        ASSERT_TRUE(other.exec(QStringLiteral("CREATE TABLE Table1 (a TEXT)")));
    }
    // QFile::copy does not overwrite, so this needs a test that has not built a file at oldPath()
    // before.
    ASSERT_TRUE(QFile::copy(QStringLiteral(LEGACY_FIXTURES "/testV2000.mdb"), oldPath()));
    const auto before = rows(qs(u"自社情報"));
    for (const QString& path : {oldPath(), sqlite}) {
        SCOPED_TRACE(path.toStdString());
        t.messages().shown.clear();
        EXPECT_EQ(conversion::ConvertOrm(t.ctx(), path), ConversionOutcome::NotOpened);
        EXPECT_EQ(told(t.messages()),
                  QStringList{qs(u"指定されたファイルはデータとして読み込めません。")});
        EXPECT_EQ(rows(qs(u"自社情報")), before);
        EXPECT_TRUE(rows(qs(u"顧客元帳")).isEmpty());
    }
}

// The old-database reader stops at its time limit: the run takes nothing over and says so.
TEST_F(ConversionTest, a_file_the_reader_gives_up_on_is_refused_and_the_data_stays) {
    ASSERT_TRUE(QFile::copy(QStringLiteral(LEGACY_FIXTURES "/testV2000.mdb"), oldPath()));
    const auto before = rows(qs(u"自社情報"));
    const legacy::ChildLimits kept = legacy::ReadLimits();
    // ReadLimits() gives access to shared limits, so the zero set here would reach later reads in
    // the process; the copy in kept is put back right after the run.
    legacy::ReadLimits().milliseconds = 0;
    const auto outcome = conversion::ConvertOrma(t.ctx(), oldPath());
    legacy::ReadLimits() = kept;
    EXPECT_EQ(outcome, ConversionOutcome::NotOpened);
    EXPECT_EQ(told(t.messages()),
              QStringList{qs(u"指定されたファイルはデータとして読み込めません。")});
    EXPECT_EQ(rows(qs(u"自社情報")), before);
}

TEST(PredecessorChoice, presets_and_folder_paths_as_written) {
    EXPECT_EQ(conversion::presetPath(Predecessor::Orm), qs(u"c:\\HanbaiOrm\\data\\OrmData.mdb"));
    EXPECT_EQ(conversion::presetPath(Predecessor::Orma), qs(u"c:\\HanbaiOrm\\data\\OrmaData.mdb"));
    EXPECT_EQ(conversion::pathInFolder(Predecessor::Orm, qs(u"F")), qs(u"F\\OrmData2K.mdb"));
    // The separator is added without looking at the folder's end, so a folder that ends in a
    // backslash gives two in a row.
    EXPECT_EQ(conversion::pathInFolder(Predecessor::Orma, qs(u"D:\\")),
              qs(u"D:\\\\OrmaData2K.mdb"));
    EXPECT_FALSE(conversion::predecessorOf(qs(u"販売管理")));
}

TEST(LocalPath, reads_backslashes_and_the_c_drive_as_home_ignoring_case) {
    QTemporaryDir home;
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("HanbaiORM/Data")));
    QFile f(home.filePath(QStringLiteral("HanbaiORM/Data/ormdata.MDB")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The typed path differs from the names on disk in case alone, and the result carries the
    // spelling found on disk.
    EXPECT_EQ(conversion::LocalPath(qs(u"c:\\HanbaiOrm\\data\\OrmData.mdb"), home.path()),
              f.fileName());
    // With no match on disk the typed names stay as they are; the drive becomes the home folder
    // and the backslashes become slashes.
    EXPECT_EQ(conversion::LocalPath(qs(u"C:\\nothing\\x.mdb"), home.path()),
              home.path() + qs(u"/nothing/x.mdb"));
}

}  // namespace
}  // namespace rivo::test
