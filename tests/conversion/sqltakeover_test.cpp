// An old SQLite file is taken over by SQL; the same file read row by row through the reader, as
// a desktop-database file is, must leave the same data, names and report.
#include <QDir>

#include "conversion/previoussteps.h"
#include "conversion/takeoverfiles.h"
#include "conversionfixture.h"
#include "platform/db/transaction.h"
#include "platform/legacy/legacyopen.h"
#include "slip/salesslip.h"
#include "slip/slipdeletion.h"
#include "slip/slipreadback.h"
#include "support/ledgercheck.h"

namespace rivo::test {
namespace {

// The file's rows through the reader only: every value converted in C++.
class ReaderOnly : public legacy::LegacyFile {
public:
    explicit ReaderOnly(legacy::LegacyFile& inner) : m_inner(inner) {}
    QStringList tableNames() override { return m_inner.tableNames(); }

protected:
    legacy::TableRead readBatches(const QString& table, int rows,
                                  const legacy::RowBatch& batch) override {
        return m_inner.readInBatches(table, rows, batch);
    }

private:
    legacy::LegacyFile& m_inner;
};

// What a run of the previous version's steps leaves: every table it writes, the names shown
// and the report.
struct Taken {
    QList<QList<QVariantList>> tables;
    QStringList shown;
    QString report;
};

Taken takeOver(TestContext& t, legacy::LegacyFile& source) {
    Taken out;
    conversion::TakeOverReport report;
    {
        db::Transaction run(t->DataDb);
        for (const conversion::TakeOverStep& step : conversion::previousSteps(t.ctx()))
            EXPECT_TRUE(step.run(
                t->DataDb, source, run, [&](const QString& s) { out.shown.append(s); }, &report));
        EXPECT_TRUE(run.commit());
    }
    conversion::releaseTakeOverFiles(t->DataDb);
    out.report = report.text();
    for (const char16_t* table : {u"自社情報", u"顧客マスタ", u"商品マスタ", u"コードマスタ",
                                  u"顧客元帳ヘッダ", u"顧客元帳", u"売伝備考"}) {
        QList<QVariantList> rows;
        db::Query q = t->DataDb.query(u"SELECT * FROM \"" + qs(table) + u"\" ORDER BY rowid");
        while (q.next()) {
            QVariantList row;
            for (int i = 0; i < q.fieldCount(); ++i) row.append(q.value(i));
            rows.append(row);
        }
        out.tables.append(rows);
    }
    return out;
}

class SqlTakeOverTest : public ::testing::Test {
protected:
    QString path() const { return m_dir.filePath(QStringLiteral("RivoData.mdb")); }
    LegacyFileBuilder& prev() {
        if (!m_prev)
            m_prev = std::make_unique<LegacyFileBuilder>(
                path(), LegacyFileBuilder::Schema::PreviousVersion);
        return *m_prev;
    }
    // Into an empty data file and again over it, by SQL and through the reader alike; the
    // report of the first run.
    QString expectSameBothWays() {
        QString first;
        m_prev.reset();
        const auto file = legacy::open(path());
        if (!file || file->sqlitePath().isEmpty()) {
            ADD_FAILURE() << "the old file is no SQLite file";
            return {};
        }
        ReaderOnly reader(*file);
        TestContext bySql;
        TestContext byReader;
        for (const char* pass : {"into an empty file", "over the rows it wrote"}) {
            const Taken a = takeOver(bySql, *file);
            const Taken b = takeOver(byReader, reader);
            EXPECT_EQ(a.tables, b.tables) << pass;
            EXPECT_EQ(a.shown, b.shown) << pass;
            EXPECT_EQ(a.report, b.report) << pass;
            if (first.isNull()) first = a.report;
            m_bySql.append(a.tables);
        }
        EXPECT_TRUE(ledgerConsistent(bySql.ctx()));
        // Nothing the run attached stays.
        EXPECT_EQ(bySql->DataDb.scalar(QStringLiteral(
                      "SELECT count(*) FROM pragma_database_list WHERE name LIKE 'takeover%'")),
                  0);
        return first;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<LegacyFileBuilder> m_prev;
    QList<QList<QList<QVariantList>>> m_bySql;  // the tables after each pass by SQL
};

const QStringList kLedger = {qs(u"請求先名"), qs(u"請求先グループ名"),
                             qs(u"日付"),     qs(u"伝票番号"),
                             qs(u"伝票区分"), qs(u"行番号"),
                             qs(u"数量"),     qs(u"金額"),
                             qs(u"入金額"),   qs(u"残高"),
                             qs(u"非課税"),   qs(u"商品名")};

const QStringList kHeader = {qs(u"伝票番号"), qs(u"名称"),     qs(u"日付"),
                             qs(u"請求先名"), qs(u"入力伝票"), qs(u"金額")};

// An old file made by hand: one slip number used by two slips, rows without a date, billing
// target, slip number, kind or name, control characters in texts and settings no program
// accepts.
void oddFile(LegacyFileBuilder& prev) {
    prev.row(qs(u"自社情報"),
             {qs(u"顧客名"), qs(u"税率"), qs(u"税率2"), qs(u"税区分"), qs(u"税端数"), qs(u"税処理"),
              qs(u"売上伝票番号MAX")},
             {qs(u"リボ商店"), -8, 1000, qs(u"内外"), qs(u"適当"), qs(u"毎月"), -3});
    const QStringList customer = {qs(u"名称"), qs(u"グループ名"), qs(u"ふりがな")};
    const QString nul(QChar(u'\0'));
    for (const QVariantList& c : {
             QVariantList{null(), qs(u"西"), qs(u"ﾆｼ")},
             QVariantList{qs(u""), qs(u""), qs(u"ｶﾗ")},
             QVariantList{qs(u"\u3000"), qs(u""), qs(u"ｸｳ")},
             QVariantList{QString(qs(u"己") + nul + qs(u"庚")), qs(u""), qs(u"ｷ")},
             QVariantList{QString(qs(u"ab") + nul + QString(60, u'長')), qs(u""), qs(u"ｱ")},
         })
        prev.row(qs(u"顧客マスタ"), customer, c);
    prev.row(qs(u"商品マスタ"), {qs(u"名称"), qs(u"単価")}, {qs(u"塩\x01\t"), 100});
    prev.row(qs(u"顧客元帳ヘッダ"), kHeader,
             {5, qs(u"乙"), qs(u"2003-08-10 00:00:00"), qs(u"乙"), qs(u"U"), 1000});
    prev.row(qs(u"顧客元帳ヘッダ"), kHeader,
             {5, qs(u"丙"), qs(u"2003-08-11 00:00:00"), qs(u"丙"), qs(u"U"), 2000});
    prev.row(qs(u"顧客元帳ヘッダ"), kHeader,
             {9, qs(u"戊"), qs(u"2003-08-15 00:00:00"), qs(u"戊"), qs(u"U"), 400});
    const QVariantList rows[] = {
        {qs(u"乙"), qs(u""), qs(u"2003-08-10 09:00:00"), 5, 1, 1, 1, 1000, null(), 1000, 0,
         QString(qs(u"米") + nul)},
        {qs(u"丙"), qs(u""), qs(u"2003-08-11 09:00:00"), 5, 1, 1, 2, 2000, null(), 2000, 0,
         qs(u"麦")},
        // The balance after it counted the payment left out: walked again.
        {qs(u"戊"), qs(u""), null(), 9999999, 21, 0, null(), null(), 50, -50, null(), qs(u"入金")},
        {qs(u"戊"), qs(u""), qs(u"2003-08-15 09:00:00"), 9, 1, 1, 1, 400, null(), 350, 0,
         qs(u"塩")},
        {null(), qs(u""), qs(u"2003-08-12 23:59:59"), 9999999, 21, 0, null(), null(), 50, -50,
         null(), qs(u"入金")},
        {qs(u""), qs(u""), qs(u"2003-08-12 09:00:00"), 6, 1, 1, 1, 300, null(), 300, 0, qs(u"塩")},
        {qs(u"己"), qs(u""), qs(u"2003-08-13 09:00:00"), null(), 1, 1, 1, 100, null(), 100, 0,
         qs(u"塩")},
        {qs(u"庚"), qs(u""), qs(u"2003-08-14 09:00:00"), 7, null(), 1, 1, 100, null(), 100, 0,
         qs(u"塩")},
    };
    for (const QVariantList& r : rows) prev.row(qs(u"顧客元帳"), kLedger, r);
}

TEST_F(SqlTakeOverTest, odd_rows_are_placed_or_listed_alike_both_ways) {
    oddFile(prev());
    const QString report = expectSameBothWays();
    const QStringList expected = {
        // Rows without a place, by table in the run's order.
        qs(u"・顧客マスタ 名称が空: （空） / 西"),
        qs(u"・顧客マスタ 名称が空: （空） / （空）\n"),
        qs(u"・顧客マスタ 名称が空: （空） / （空）\n・顧客マスタ 名称が空: （空） / （空）\n"),
        qs(u"・顧客元帳 日付が空: 戊 / （空） / （空） / 9999999 / 21 / 0"),
        qs(u"・顧客元帳 請求先名が空: （空） / （空） / 2003-08-12 23:59:59 / 9999999 / 21 / 0"),
        qs(u"・顧客元帳 請求先名が空: （空） / （空） / 2003-08-12 09:00:00 / 6 / 1 / 1"),
        qs(u"・顧客元帳 伝票番号が空: 己 / （空） / 2003-08-13 09:00:00 / （空） / 1 / 1"),
        qs(u"・顧客元帳 伝票区分が空: 庚 / （空） / 2003-08-14 09:00:00 / 7 / （空） / 1"),
        // After every number of both files.
        qs(u"・伝票番号 5 → 10（丙）"),
        qs(u"・自社情報 税率: -8"),
        qs(u"・自社情報 税率2: 1000"),
        qs(u"・自社情報 税区分: 内外"),
        qs(u"・自社情報 税端数: 適当"),
        qs(u"・自社情報 税処理: 毎月"),
        qs(u"・自社情報 売上伝票番号MAX: -3"),
    };
    for (const QString& line : expected)
        EXPECT_TRUE(report.contains(line)) << line.toStdString() << "\n" << report.toStdString();
    // Besides: one text cut, texts cleaned in three tables.
    EXPECT_EQ(report.count(u'・'), expected.size() + 4) << report.toStdString();
    // A second run finds the renumbered slip where the first put it.
    ASSERT_EQ(m_bySql.size(), 2);
    EXPECT_EQ(m_bySql[0], m_bySql[1]);
}

// The two slips that shared a number come back apart and go one at a time; names come without
// their control characters and refused settings stay as they were.
TEST_F(SqlTakeOverTest, slips_that_shared_a_number_read_back_and_delete_apart) {
    oddFile(prev());
    m_prev.reset();
    const auto file = legacy::open(path());
    ASSERT_TRUE(file);
    TestContext t;
    (void)takeOver(t, *file);
    EXPECT_EQ(t->DataDb.scalar(qs(u"SELECT \"売上伝票番号MAX\" FROM \"自社情報\"")), 10);
    ASSERT_TRUE(ledgerConsistent(t.ctx()));
    // Settings the program does not accept stay as a new data file holds them.
    const QString settings =
        qs(u"SELECT \"税率\", \"税率2\", \"税区分\", \"税端数\", \"税処理\" FROM "
           u"\"自社情報\"");
    TestContext fresh;
    const auto row = [](db::Database& db, const QString& sql) {
        db::Query q = db.query(sql);
        QVariantList out;
        if (q.next())
            for (int i = 0; i < q.fieldCount(); ++i) out.append(q.value(i));
        return out;
    };
    EXPECT_EQ(row(fresh->DataDb, settings).size(), 5);
    EXPECT_EQ(row(t->DataDb, settings), row(fresh->DataDb, settings));
    EXPECT_EQ(t->DataDb.scalar(qs(u"SELECT \"自社名\" FROM \"自社情報\"")), qs(u"リボ商店"));
    // Names lose their NUL, then are cut to the field in characters.
    EXPECT_EQ(t->DataDb.scalar(qs(u"SELECT group_concat(\"名称\", '|') FROM (SELECT \"名称\" "
                                  u"FROM \"顧客マスタ\" ORDER BY \"名称\")")),
              QString(u"ab" + QString(48, u'長') + u"|己庚"));
    const struct {
        const char* number;
        const char16_t* customer;
        const char16_t* total;
        const char16_t* product;
    } slips[] = {{"5", u"乙", u"1000", u"米"}, {"10", u"丙", u"2000", u"麦"}};
    for (const auto& expected : slips) {
        SCOPED_TRACE(expected.number);
        slip::SalesSlip back;
        back.txt伝票番号 = QString::fromLatin1(expected.number);
        ASSERT_EQ(slip::Read売上伝票(t.ctx(), back), slip::ReadOutcome::Read);
        EXPECT_EQ(back.cmb顧客名, qs(expected.customer));
        EXPECT_EQ(back.txt税抜計, qs(expected.total));
        EXPECT_EQ(back.lines[0].商品名, qs(expected.product));
        EXPECT_TRUE(back.lines[1].商品名.isEmpty());
    }
    for (const auto& expected : slips) {
        SCOPED_TRACE(expected.number);
        slip::SalesSlip shown;
        shown.txt伝票番号 = QString::fromLatin1(expected.number);
        ASSERT_EQ(slip::Read売上伝票(t.ctx(), shown), slip::ReadOutcome::Read);
        t.messages().answer(true);
        EXPECT_EQ(slip::DeleteSlip(t.ctx(), shown), slip::DeleteOutcome::Deleted);
        EXPECT_EQ(t->DataDb.scalar(qs(u"SELECT count(*) FROM \"顧客元帳\" WHERE \"請求先名\" = ?"),
                                   {qs(expected.customer)}),
                  0);
        EXPECT_TRUE(ledgerConsistent(t.ctx()));
    }
    // Each deletion took its own header only: the second read back after the first went.
    EXPECT_EQ(t->DataDb.scalar(qs(u"SELECT \"伝票番号\" FROM \"顧客元帳ヘッダ\"")), 9);
}

// Values of every form SQL converts itself, and of forms it leaves to C++ (a real in a text or
// money field, a long text, a number in a text field), in an order UTF-8 and UTF-16 sort apart.
TEST_F(SqlTakeOverTest, every_value_form_comes_over_as_row_by_row) {
    const QStringList customer = {qs(u"名称"),     qs(u"グループ名"), qs(u"ふりがな"),
                                  qs(u"クイック"), qs(u"備考"),       qs(u"締日")};
    prev().row(qs(u"顧客マスタ"), customer,
               {qs(u"ｱｻﾋ商店"), qs(u"本店"), qs(u"ｱｻﾋ"), qs(u"する"), 1.5, 20});
    prev().row(qs(u"顧客マスタ"), customer,
               {qs(u"𠮷田"), null(), qs(u"𠮷"), qs(u"しない"), 12345, null()});
    prev().row(qs(u"顧客マスタ"), customer,
               {QString(60, u'長'), qs(u""), qs(u"あ"), 1, null(), qs(u"20")});
    prev().row(qs(u"顧客マスタ"), customer,
               {qs(u"ｱｻﾋ商店"), qs(u"本店"), qs(u"ｱｻﾋ"), null(), qs(u"後の行"), 25});
    prev().row(qs(u"顧客元帳ヘッダ"), {qs(u"伝票番号"), qs(u"名称"), qs(u"日付"), qs(u"クイック")},
               {7, qs(u"𠮷田"), qs(u"2003-04-01 12:34:56"), qs(u"する")});
    prev().row(qs(u"商品マスタ"), {qs(u"名称"), qs(u"単価")}, {qs(u"米"), 1200.5});
    prev().row(qs(u"コードマスタ"), {qs(u"kcode"), qs(u"code"), qs(u"sname")}, {1, 2, qs(u"甲")});
    prev().row(qs(u"売伝備考"), {qs(u"sname"), qs(u"Cnt")}, {qs(u"至急"), 3});
    prev().row(qs(u"顧客元帳ヘッダ"), {qs(u"伝票番号"), qs(u"名称")}, {8, qs(u"ｱｻﾋ商店")});
    // Balances as a walk gives them; the two rows of one key leave the later one's values.
    const QVariantList rows[] = {
        {qs(u"𠮷田"), qs(u""), qs(u"2003-04-01 12:34:56"), 7, 1, 1, 1.5, 2400.5, null(), 2400.5,
         null(), qs(u"米")},
        {qs(u"ｱｻﾋ商店"), null(), qs(u"2003-04-02 00:00:00"), 8, 1, 1, 2, 100, null(), 100, 0,
         qs(u"先")},
        {qs(u"ｱｻﾋ商店"), null(), qs(u"2003-04-02 00:00:00"), 8, 1, 1, 3, 300, null(), 300, 1,
         QString(60, u'品')},
        {null(), qs(u"本店"), qs(u"2003-04-30 23:59:50"), 9999999, 21, 0, null(), null(), 50, -50,
         null(), qs(u"入金")},
        {qs(u"O'Neill"), qs(u""), qs(u"2004-02-29 10:00:00"), 9999999, 21, 0, null(), null(), 500,
         -500, null(), 123},
    };
    for (const QVariantList& r : rows) prev().row(qs(u"顧客元帳"), kLedger, r);
    expectSameBothWays();
}

// A value SQL does not convert as the reader's values are converted (a date that is none, a
// text in a yes/no field) sends the table back to C++, with what it leaves out counted alike.
TEST_F(SqlTakeOverTest, a_value_sql_leaves_to_cpp_comes_over_as_row_by_row) {
    prev().row(qs(u"顧客元帳"), kLedger,
               {qs(u"山田"), qs(u""), qs(u"2003-02-30 00:00:00"), 1, 1, 1, 1, 100, null(), 100, 0,
                qs(u"米")});
    prev().row(qs(u"顧客元帳"), kLedger,
               {qs(u"山田"), qs(u""), qs(u"2003-03-01 00:00:00"), 2, 1, 1, 1, 100, null(), 100,
                qs(u"はい"), qs(u"米")});
    prev().row(qs(u"顧客元帳ヘッダ"), {qs(u"伝票番号"), qs(u"名称"), qs(u"日付")},
               {2, qs(u"山田"), qs(u"abc")});
    expectSameBothWays();
}

}  // namespace
}  // namespace rivo::test
