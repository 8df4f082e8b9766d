// An old SQLite file is taken over by SQL; the same file read row by row through the reader, as
// a desktop-database file is, must leave the same data, names and report.
#include <QDir>

#include "conversion/previoussteps.h"
#include "conversion/takeoverfiles.h"
#include "conversionfixture.h"
#include "platform/db/transaction.h"
#include "platform/legacy/legacyopen.h"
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
    // Into an empty data file and again over it, by SQL and through the reader alike.
    void expectSameBothWays() {
        m_prev.reset();
        const auto file = legacy::open(path());
        ASSERT_TRUE(file && !file->sqlitePath().isEmpty());
        ReaderOnly reader(*file);
        TestContext bySql;
        TestContext byReader;
        for (const char* pass : {"into an empty file", "over the rows it wrote"}) {
            const Taken a = takeOver(bySql, *file);
            const Taken b = takeOver(byReader, reader);
            EXPECT_EQ(a.tables, b.tables) << pass;
            EXPECT_EQ(a.shown, b.shown) << pass;
            EXPECT_EQ(a.report, b.report) << pass;
        }
        EXPECT_TRUE(ledgerConsistent(bySql.ctx()));
        // Nothing the run attached stays.
        EXPECT_EQ(bySql->DataDb.scalar(QStringLiteral(
                      "SELECT count(*) FROM pragma_database_list WHERE name LIKE 'takeover%'")),
                  0);
    }

    QTemporaryDir m_dir;
    std::unique_ptr<LegacyFileBuilder> m_prev;
};

const QStringList kLedger = {qs(u"請求先名"), qs(u"請求先グループ名"),
                             qs(u"日付"),     qs(u"伝票番号"),
                             qs(u"伝票区分"), qs(u"行番号"),
                             qs(u"数量"),     qs(u"金額"),
                             qs(u"入金額"),   qs(u"残高"),
                             qs(u"非課税"),   qs(u"商品名")};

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
