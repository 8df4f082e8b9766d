/*
 * Builds a small RivoData.mdb, runs the previous-version conversion over it and compares what the
 * data file then holds, down to single columns. Tests put rows into the data file first where the
 * point is how old and present rows meet: matched by key, rewritten, or left alone. A run closes
 * the builder before reading, so source rows go in before the first run, and later runs in a test
 * read the same finished file to show that converting again adds nothing twice. The view's
 * callbacks record step texts and row names in the order they arrive.
 */
#include <QCryptographicHash>
#include <QFile>

#include "conversion/previousconversion.h"
#include "conversionfixture.h"
#include "core/counters.h"
#include "ledger/ledgerwalk.h"
#include "support/filesizelimit.h"
#include "support/ledgercheck.h"
#include "support/ledgerrows.h"

namespace rivo::test {
namespace {

using conversion::ConversionOutcome;

// The previous version's file "RivoData.mdb" built in the folder the run is pointed at.
class PreviousVersionTest : public ConversionTest {
protected:
    // The builder is made on first use, so a test that wants no file, or puts its own at the same
    // path, simply does not call this. After a run the pointer is empty, and another call would
    // start a second builder on the same path.
    LegacyFileBuilder& prev() {
        if (!m_prev)
            m_prev =
                std::make_unique<LegacyFileBuilder>(m_dir.filePath(QStringLiteral("RivoData.mdb")),
                                                    LegacyFileBuilder::Schema::PreviousVersion);
        return *m_prev;
    }
    // The suffix is glued to the folder as plain text, which lets a test name a missing subfolder
    // or a trailing separator. Messages are cleared here, so told() gives those of the latest run
    // alone.
    ConversionOutcome runPrev(const QString& folderSuffix = {}) {
        m_prev.reset();  // the file is complete before it is read
        t.messages().shown.clear();
        return conversion::ExecChg97to2000(t.ctx(), m_dir.path() + folderSuffix, m_view);
    }
    QStringList told() {
        QStringList texts;
        for (const core::Message& m : t.messages().shown) texts.append(m.text);
        return texts;
    }
    // Every table the run writes, as stored.
    QList<QList<QVariantList>> everything() {
        // Comparing two of these snapshots covers row count, row order and each stored value of
        // the eight tables, so one equality shows that a refused or repeated run changed nothing
        // in them.
        QList<QList<QVariantList>> all;
        for (const char16_t* table : {u"自社情報", u"顧客マスタ", u"商品マスタ", u"コードマスタ",
                                      u"顧客元帳ヘッダ", u"顧客元帳", u"売伝備考", u"注文パターン"})
            all.append(rows(qs(table)));
        return all;
    }

    std::unique_ptr<LegacyFileBuilder> m_prev;
    conversion::ConversionView m_view;
};

// Tests append their value fields behind these six, so each list of row values starts with billing
// name, billing group, date, slip number, slip kind and line number, in this order.
const QStringList kLedgerKey = {qs(u"請求先名"), qs(u"請求先グループ名"), qs(u"日付"),
                                qs(u"伝票番号"), qs(u"伝票区分"),         qs(u"行番号")};

TEST_F(PreviousVersionTest, runs_the_steps_in_order_naming_rows_and_reports) {
    prev().row(qs(u"顧客マスタ"), {qs(u"名称"), qs(u"グループ名")}, {qs(u"山田"), qs(u"")});
    prev().row(qs(u"顧客元帳ヘッダ"), {qs(u"伝票番号"), qs(u"名称")}, {5, qs(u"山田")});
    prev().row(qs(u"顧客元帳"), kLedgerKey + QStringList{qs(u"金額"), qs(u"残高")},
               {qs(u"O'Neill"), qs(u""), qs(u"2003-04-01 00:00:00"), 5, 1, 1, 100, 100});
    QStringList label;
    m_view.stepText = [&](const QString& s) { label.append(s); };
    m_view.rowName = [&](const QString& s) { label.append(s); };
    EXPECT_EQ(runPrev(), ConversionOutcome::Finished);
    const QString ledger = qs(u"顧客元帳をコンバートしています････");
    // Where a table holds a row, its name is framed by empty texts, which blank the label before
    // and after. The ledger text comes twice: once for the headers, which show the plain name 山田,
    // and once for the ledger rows, which show the billing name with a progress suffix.
    EXPECT_EQ(label, (QStringList{qs(u"自社情報を変換しています････"),
                                  qs(u"顧客情報を変換しています････"),
                                  {},
                                  qs(u"山田"),
                                  {},
                                  qs(u"商品情報を変換しています････"),
                                  qs(u"コード表を変換しています････"),
                                  ledger,
                                  {},
                                  qs(u"山田"),
                                  {},
                                  ledger,
                                  {},
                                  qs(u"O'Neill　のデータコンバート中･･･"),
                                  {},
                                  qs(u"売上伝票の備考をコンバートしています････")}));
    EXPECT_EQ(told(), QStringList{qs(u"コンバートが終了しました\n次の表は見つかりませんでした。\n"
                                     u"・自社情報\n・商品マスタ\n・コードマスタ\n・売伝備考")});
    // The doubled quote is how SQL writes one quote inside a literal: the row is found under
    // O'Neill, so the quote in the name survived the conversion.
    EXPECT_EQ(scalar(qs(u"SELECT \"残高\" FROM \"顧客元帳\" WHERE \"請求先名\" = 'O''Neill'")),
              100);
}

TEST_F(PreviousVersionTest, a_missing_file_or_one_that_is_no_database_is_told_and_runs_nothing) {
    QStringList label;
    m_view.stepText = [&](const QString& s) { label.append(s); };
    const auto before = everything();
    EXPECT_EQ(runPrev(qs(u"/none")), ConversionOutcome::NoFile);
    EXPECT_EQ(told(),
              QStringList{qs(u"Access97のデータは見つかりませんでした。\n探したファイル: ") +
                          m_dir.path() + qs(u"/none/RivoData.mdb")});
    // An empty folder text ends as a missing file too; whatever it shows is cleared by the next
    // runPrev().
    EXPECT_EQ(conversion::ExecChg97to2000(t.ctx(), qs(u"")), ConversionOutcome::NoFile);

    QFile text(m_dir.filePath(QStringLiteral("RivoData.mdb")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a database\n");
    text.close();
    EXPECT_EQ(runPrev(), ConversionOutcome::NotOpened);
    EXPECT_EQ(told(), QStringList{qs(u"指定されたファイルはデータとして読み込めません。")});
    // The list has collected over both runPrev() calls: step texts start only once the file has
    // been opened and accepted.
    EXPECT_TRUE(label.isEmpty());
    EXPECT_EQ(everything(), before);
}

// A data folder that takes no more is told as lack of room there, and nothing is taken over.
TEST_F(PreviousVersionTest, a_full_data_folder_is_told_as_lack_of_room_and_takes_nothing) {
    prev().row(qs(u"顧客マスタ"), {qs(u"名称"), qs(u"グループ名")}, {qs(u"山田"), qs(u"")});
    m_prev.reset();  // the old file is written whole before the disk fills
    const auto before = everything();
    {
        // Room for the old file's shared-memory index, none for the data file's journal.
        test::FileSizeLimit full(40 * 1024);
        // The limit is 40 * 1024 = 40,960 bytes, and SQLite's shared-memory index starts at 32,768
        // bytes, so that one fits. The limit ends with this block, and the reads below run without
        // it.
        EXPECT_EQ(runPrev(), ConversionOutcome::Failed);
    }
    EXPECT_EQ(
        told(),
        QStringList{qs(u"%1 に空きが足りないため、登録できません。空きを作ってから、"
                       u"もう一度登録してください。データは変更されていません。")
                        .arg(QDir::toNativeSeparators(QDir::cleanPath(t->paths.DataFolder)))});
    EXPECT_EQ(everything(), before);
}

TEST_F(PreviousVersionTest, the_folder_text_is_used_as_typed_and_a_trailing_separator_is_harmless) {
    EXPECT_EQ(conversion::previousDatabasePath(QString::fromUtf16(conversion::kPreviousDataFolder)),
              qs(u"c:\\HanbaiRivo\\data\\RivoData.mdb"));
    EXPECT_EQ(conversion::previousDatabasePath(qs(u"D:\\")), qs(u"D:\\\\RivoData.mdb"));
    prev().row(qs(u"売伝備考"), {qs(u"sname"), qs(u"Cnt")}, {qs(u"朝"), 1});
    EXPECT_EQ(runPrev(qs(u"\\")), ConversionOutcome::Finished);
    EXPECT_EQ(rows(qs(u"売伝備考")), (QList<QVariantList>{{qs(u"朝"), 1}}));
}

// A real file of the old format whose tables are none of the previous version's.
TEST_F(PreviousVersionTest, a_real_jet3_file_without_the_tables_is_refused_and_stays_unchanged) {
    const QString path = m_dir.filePath(QStringLiteral("RivoData.mdb"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(LEGACY_FIXTURES "/testV1997.mdb"), path));
    // The file is opened afresh for each digest, so the second one sees what is on disk after the
    // run. EXPECT is used because gtest's ASSERT returns without a value, which a lambda returning
    // a hash cannot do.
    const auto digest = [&path] {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    };
    const QByteArray sourceBefore = digest();
    const auto before = everything();
    int steps = 0;
    m_view.stepText = [&](const QString&) { ++steps; };
    EXPECT_EQ(runPrev(), ConversionOutcome::NotOpened);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(told(), QStringList{qs(u"指定されたファイルはデータとして読み込めません。")});
    EXPECT_EQ(everything(), before);
    EXPECT_EQ(digest(), sourceBefore);
}

TEST_F(PreviousVersionTest, settings_take_35_fields_and_the_fixed_values_and_keep_the_rest) {
    // The starting values make each rule visible: the slip counter 50 gives way to the file's 120,
    // the receipt counter 77 is reset to 0, 但書登録 goes from 0 to 1, and the last two stay as set
    // here.
    ASSERT_TRUE(t->DataDb.exec(
        qs(u"UPDATE \"自社情報\" SET \"売上伝票番号MAX\" = 50, \"領収証番号max\" = 77, "
           u"\"但書登録\" = 0, \"小数使用\" = '数量', \"Version\" = '2.28'")));
    const QStringList from = {qs(u"顧客名"),        qs(u"名称2"),
                              qs(u"郵便番号"),      qs(u"住所1"),
                              qs(u"電話番号"),      qs(u"fax"),
                              qs(u"税率"),          qs(u"税実施"),
                              qs(u"税率2"),         qs(u"メモ"),
                              qs(u"取引銀行1"),     qs(u"取引銀行2"),
                              qs(u"取引銀行3"),     qs(u"売上伝票番号MAX"),
                              qs(u"税計算"),        qs(u"税区分"),
                              qs(u"税端数"),        qs(u"税処理"),
                              qs(u"顧客登録"),      qs(u"顧客グループ登録"),
                              qs(u"敬称登録"),      qs(u"単位登録"),
                              qs(u"商品登録"),      qs(u"担当登録"),
                              qs(u"入金金種"),      qs(u"年号"),
                              qs(u"顧客区分"),      qs(u"商品区分"),
                              qs(u"売上実績"),      qs(u"DataPath"),
                              qs(u"YubinDataPath"), qs(u"YubinLocalEriaSw"),
                              qs(u"請求書用紙"),    qs(u"入金値引"),
                              qs(u"売上伝票用紙")};
    // Values stand in the same order as the names above. The run of registration switches
    // alternates between 1 and 0, so two neighbours swapped on the way would be noticed.
    const QVariantList values = {qs(u"リボ商店"),
                                 qs(u"二"),
                                 qs(u"1000001"),
                                 qs(u"東京都"),
                                 qs(u"03"),
                                 qs(u"04"),
                                 3,
                                 qs(u"1997-04-01 00:00:00"),
                                 5,
                                 null(),
                                 qs(u"銀行1"),
                                 qs(u"銀行2"),
                                 qs(u"銀行3"),
                                 120,
                                 qs(u"切捨"),
                                 qs(u"内税"),
                                 qs(u"四捨五入"),
                                 qs(u"請求書"),
                                 1,
                                 0,
                                 1,
                                 0,
                                 1,
                                 0,
                                 1,
                                 qs(u"和暦"),
                                 1,
                                 0,
                                 1,
                                 qs(u"c:\\d"),
                                 qs(u"c:\\y"),
                                 1,
                                 qs(u"A4"),
                                 0,
                                 qs(u"B5")};
    prev().row(qs(u"自社情報"), from, values);
    // Only the first settings row counts: were this one applied after it, 自社名 would hold this
    // text.
    prev().row(qs(u"自社情報"), {qs(u"顧客名")}, {qs(u"二行目は読まない")});
    EXPECT_EQ(runPrev(), ConversionOutcome::Finished);
    // Three of the 35 fields go by another name in the data file; the other 32 keep theirs, so the
    // positions still line up with values.
    const QStringList to = [&] {
        QStringList names = from;
        names[0] = qs(u"自社名");
        names[1] = qs(u"自社名2");
        names[3] = qs(u"住所");
        return names;
    }();
    QVariantList expected = values;
    // Position 7 is 税実施, which is stored as a day without its time part.
    expected[7] = qs(u"1997-04-01");
    QStringList quoted;
    for (const QString& f : to) quoted.append(u'"' + f + u'"');
    const auto stored = rows(qs(u"自社情報"), quoted.join(u", "));
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0], expected);
    EXPECT_EQ(
        rows(qs(u"自社情報"), qs(u"\"但書登録\", \"領収証番号max\", \"小数使用\", \"Version\"")),
        (QList<QVariantList>{{1, 0, qs(u"数量"), qs(u"2.28")}}));
    // The counter answers with the stored number plus one, so after the reset to 0 the next
    // receipt number is 1.
    EXPECT_EQ(core::ReceiptNoCounter(t.ctx(), core::CounterOp::Get), qs(u"1"));

    // A higher counter here stays; with no settings row, one is added.
    ASSERT_TRUE(t->DataDb.exec(qs(u"UPDATE \"自社情報\" SET \"売上伝票番号MAX\" = 900")));
    EXPECT_EQ(runPrev(), ConversionOutcome::Finished);
    // The larger number wins: were the file's 120 to pull 900 back, slip numbers up to 900 could
    // come up a second time.
    EXPECT_EQ(scalar(qs(u"SELECT \"売上伝票番号MAX\" FROM \"自社情報\"")), 900);
    ASSERT_TRUE(t->DataDb.exec(qs(u"DELETE FROM \"自社情報\"")));
    EXPECT_EQ(runPrev(), ConversionOutcome::Finished);
    EXPECT_EQ(rows(qs(u"自社情報"), qs(u"\"自社名\", \"但書登録\", \"領収証番号max\"")),
              (QList<QVariantList>{{qs(u"リボ商店"), 1, 0}}));
}

TEST_F(PreviousVersionTest, customers_convert_the_quick_flag_reset_patterns_and_keep_orders) {
    // O'Neill is also in the old file and shows what a match rewrites; 残る is not, and shows that
    // customers known only here are left alone.
    ASSERT_TRUE(
        t->DataDb.exec(qs(u"INSERT INTO \"顧客マスタ\" (\"名称\", \"グループ名\", \"住所1\", "
                          u"\"標準数量\", \"配達パターン\", \"曜日指定\", \"クイック\") VALUES "
                          u"('O''Neill', '東', 'old', 3, '毎日', '月水', 1), ('残る', '', 'x', 2, "
                          u"'毎日', NULL, 1)")));
    ASSERT_TRUE(
        t->DataDb.exec(qs(u"INSERT INTO \"注文パターン\" (\"顧客名\", \"グループ名\", \"商品名\", "
                          u"\"標準数量\") VALUES ('O''Neill', '東', '牛乳', 2)")));
    const QStringList f = {qs(u"名称"), qs(u"グループ名"), qs(u"ふりがな"), qs(u"住所1"),
                           qs(u"クイック")};
    // The two O'Neill rows share a key and differ in ふりがな. Rows are taken in the order of that
    // field, ｵ1 before ｵ2, so the address "later" is written last and stands, although it comes
    // first in the file.
    prev().row(qs(u"顧客マスタ"), f,
               {qs(u"O'Neill"), qs(u"東"), qs(u"ｵ2"), qs(u"later"), qs(u"する")});
    prev().row(qs(u"顧客マスタ"), f,
               {qs(u"O'Neill"), qs(u"東"), qs(u"ｵ1"), qs(u"earlier"), null()});
    // An old する becomes 1, while しない here and the empty text in the next row become 0. The null
    // group of the next row is stored as an empty text.
    prev().row(qs(u"顧客マスタ"), f, {qs(u"二"), qs(u""), qs(u"ﾆ"), qs(u"a"), qs(u"しない")});
    prev().row(qs(u"顧客マスタ"), f, {qs(u"三"), null(), qs(u"ｻ"), qs(u"b"), qs(u"")});
    // A customer without a name has no place in the master: left out and listed.
    prev().row(qs(u"顧客マスタ"), f, {null(), qs(u"西"), qs(u"ﾅ"), qs(u"c"), null()});
    EXPECT_EQ(runPrev(), ConversionOutcome::Finished);
    EXPECT_EQ(runPrev(), ConversionOutcome::Finished);
    EXPECT_TRUE(told().value(0).contains(qs(u"・顧客マスタ 名称が空: （空） / 西")))
        << told().value(0).toStdString();
    // For the matched O'Neill, 標準数量 goes from 3 to 1 and both 配達パターン and 曜日指定 are emptied, while
    // 残る keeps its 2 and 毎日. New customers follow in ふりがな order: 三 (ｻ) before 二 (ﾆ), the reverse
    // of the file.
    EXPECT_EQ(
        rows(qs(u"顧客マスタ"), qs(u"\"名称\", \"グループ名\", \"住所1\", \"クイック\", "
                                   u"\"標準数量\", \"配達パターン\", \"曜日指定\"")),
        (QList<QVariantList>{{qs(u"O'Neill"), qs(u"東"), qs(u"later"), 1, 1.0, null(), null()},
                             {qs(u"残る"), qs(u""), qs(u"x"), 1, 2.0, qs(u"毎日"), null()},
                             {qs(u"三"), qs(u""), qs(u"b"), 0, 1.0, null(), null()},
                             {qs(u"二"), qs(u""), qs(u"a"), 0, 1.0, null(), null()}}));
    // Rewriting the customer must not take its order patterns along: the one entered here for
    // O'Neill is still there.
    EXPECT_EQ(rows(qs(u"注文パターン"), qs(u"\"顧客名\", \"標準数量\"")),
              (QList<QVariantList>{{qs(u"O'Neill"), 2}}));
}

TEST_F(PreviousVersionTest, products_codes_and_remarks_follow_their_keys) {
    ASSERT_TRUE(
        t->DataDb.exec(qs(u"INSERT INTO \"商品マスタ\" (\"名称\", \"単価\", \"クイック\") VALUES "
                          u"('牛乳', 10, 0), ('手入力', 5, 1)")));
    ASSERT_TRUE(
        t->DataDb.exec(qs(u"INSERT INTO \"コードマスタ\" VALUES ('単位', '01', '本'), "
                          u"('単位', '02', '個'), ('担当', '01', '佐藤')")));
    ASSERT_TRUE(t->DataDb.exec(qs(u"INSERT INTO \"売伝備考\" VALUES ('朝', 40), ('夕', 3)")));
    prev().row(qs(u"商品マスタ"), {qs(u"名称"), qs(u"単価"), qs(u"単位"), qs(u"クイック")},
               {qs(u"牛乳"), qs(u"120.5"), qs(u"本"), 1});
    const QStringList c = {qs(u"kcode"), qs(u"code"), qs(u"sname")};
    // A null name in the file overwrites too: 単位 01 loses its 本. Code 02 is absent from the file
    // and keeps 個, and 担当 01 stays 佐藤 because the match needs kcode and code together.
    prev().row(qs(u"コードマスタ"), c, {qs(u"単位"), qs(u"01"), null()});
    prev().row(qs(u"コードマスタ"), c, {qs(u"単位"), qs(u"03"), qs(u"箱")});
    // The file holds 朝 twice, and the data file has it with 40. The result is 9: the count here is
    // replaced, not added to, and the 2 does not displace the 9.
    prev().row(qs(u"売伝備考"), {qs(u"sname"), qs(u"Cnt")}, {qs(u"朝"), 9});
    prev().row(qs(u"売伝備考"), {qs(u"sname"), qs(u"Cnt")}, {qs(u"朝"), 2});
    prev().row(qs(u"売伝備考"), {qs(u"sname"), qs(u"Cnt")}, {qs(u"O'Neill様"), 1});
    EXPECT_EQ(runPrev(), ConversionOutcome::Finished);
    EXPECT_EQ(runPrev(), ConversionOutcome::Finished);
    EXPECT_EQ(rows(qs(u"商品マスタ"), qs(u"\"名称\", \"単価\", \"単位\", \"クイック\"")),
              (QList<QVariantList>{{qs(u"牛乳"), qs(u"120.5"), qs(u"本"), 1},
                                   {qs(u"手入力"), 5, null(), 1}}));
    EXPECT_EQ(rows(qs(u"コードマスタ")),
              (QList<QVariantList>{{qs(u"単位"), qs(u"01"), null()},
                                   {qs(u"単位"), qs(u"02"), qs(u"個")},
                                   {qs(u"担当"), qs(u"01"), qs(u"佐藤")},
                                   {qs(u"単位"), qs(u"03"), qs(u"箱")}}));
    EXPECT_EQ(rows(qs(u"売伝備考")),
              (QList<QVariantList>{{qs(u"朝"), 9}, {qs(u"夕"), 3}, {qs(u"O'Neill様"), 1}}));
}

TEST_F(PreviousVersionTest, headers_are_rewritten_keeping_receipt_fields_and_target_only_ones) {
    // Slip 7 is in both places, 8 only here and 9 only in the file, so the three results show
    // rewriting, leaving alone and adding.
    ASSERT_TRUE(t->DataDb.exec(
        qs(u"INSERT INTO \"顧客元帳ヘッダ\" (\"伝票番号\", \"名称\", \"備考\", "
           u"\"但書\", \"領収証番号\", \"領収証日付\", \"領収証金額\", \"入力伝票\") "
           u"VALUES (7, '旧', '消える', '品代', 12, '2004-01-02', 500, 'U'), "
           u"(8, '残る', 'x', NULL, NULL, NULL, NULL, 'U')")));
    const QStringList f = {qs(u"伝票番号"), qs(u"日付"),     qs(u"名称"), qs(u"備考"),
                           qs(u"入力伝票"), qs(u"クイック"), qs(u"金額")};
    // A null in the file counts as a value, so 備考 loses its 消える. The receipt fields are not among
    // those given, and slip 7 keeps its 品代, 12, date and 500.
    prev().row(qs(u"顧客元帳ヘッダ"), f,
               {7, qs(u"2003-05-01 00:00:00"), qs(u"新"), null(), qs(u"C"), qs(u"する"), 1080});
    prev().row(qs(u"顧客元帳ヘッダ"), f,
               {9, qs(u"2003-05-02 00:00:00"), qs(u"追加"), qs(u"b"), qs(u"U"), null(), 5});
    EXPECT_EQ(runPrev(), ConversionOutcome::Finished);
    EXPECT_EQ(runPrev(), ConversionOutcome::Finished);
    // Header dates lose their time part. The null クイック of slip 9 is stored as 0, while slip 8,
    // which the run does not touch, keeps its null.
    EXPECT_EQ(rows(qs(u"顧客元帳ヘッダ"),
                   qs(u"\"伝票番号\", \"日付\", \"名称\", \"備考\", \"入力伝票\", \"クイック\", "
                      u"\"金額\", \"但書\", \"領収証番号\", \"領収証日付\", \"領収証金額\"")),
              (QList<QVariantList>{{7, qs(u"2003-05-01"), qs(u"新"), null(), qs(u"C"), 1, 1080,
                                    qs(u"品代"), 12, qs(u"2004-01-02"), 500},
                                   {8, null(), qs(u"残る"), qs(u"x"), qs(u"U"), null(), null(),
                                    null(), null(), null(), null()},
                                   {9, qs(u"2003-05-02"), qs(u"追加"), qs(u"b"), qs(u"U"), 0, 5,
                                    null(), null(), null(), null()}}));
}

TEST_F(PreviousVersionTest, ledger_rows_match_by_all_six_fields_to_the_second) {
    // Rows here with the old rows' keys, one with the day but not the time of an old row.
    for (const auto& [at, kind, slip] : {std::tuple{QTime(23, 59, 59), 21, 9999999},
                                         {QTime(23, 59, 50), 15, 0},
                                         {QTime(0, 0, 0), 21, 9999999}})
        insertRow(t.ctx(), {.billName = qs(u"O'Neill"),
                            .at = QDateTime(QDate(2003, 4, 30), at),
                            .slip = slip,
                            .kind = kind,
                            .amount = yen(1),
                            .balance = yen(1),
                            .innerTax = yen(7)});
    // Were rows matched by day alone, the 23:59:59 row below would also hit the one here at
    // 00:00:00, which has the same slip 9999999 and kind 21.
    const QStringList f = kLedgerKey + QStringList{qs(u"金額"), qs(u"入金額"), qs(u"残高"),
                                                   qs(u"顧客名"), qs(u"グループ名")};
    prev().row(qs(u"顧客元帳"), f,
               {qs(u"O'Neill"), qs(u""), qs(u"2003-04-30 23:59:59"), 9999999, 21, 0, null(), 30, 70,
                qs(u"O'Neill"), qs(u"")});
    prev().row(qs(u"顧客元帳"), f,
               {qs(u"O'Neill"), qs(u""), qs(u"2003-04-30 23:59:50"), 0, 15, 0, 10, null(), 100,
                qs(u"O'Neill"), qs(u"")});
    // Two rows that differ only in the group, and a kind nothing here knows.
    prev().row(qs(u"顧客元帳"), f,
               {qs(u"山田"), qs(u"東"), qs(u"2003-04-01 00:00:00"), 3, 1, 1, 50, null(), 50,
                qs(u"山田"), null()});
    prev().row(qs(u"顧客元帳"), f,
               {qs(u"山田"), qs(u"西"), qs(u"2003-04-01 00:00:00"), 3, 1, 1, 60, null(), 60,
                qs(u"山田"), null()});
    prev().row(qs(u"顧客元帳"), f,
               {qs(u"山田"), qs(u"西"), qs(u"2003-04-02 10:00:00"), 4, 99, 1, 5, null(), 60,
                qs(u"山田"), null()});
    // O'Neill's balances are worked out again from the earliest row taken over, the one at
    // 23:59:50. The untouched row before it gives 1, the row of kind 15 leaves that at 1, and the
    // payment makes it 1 - 30 = -29, so the file's 100 and 70 are not kept. 山田 had no rows here
    // and keeps the file's 50, 60 and 60.
    EXPECT_EQ(runPrev(), ConversionOutcome::Finished);
    const auto after = rows(qs(u"顧客元帳"),
                            qs(u"\"請求先名\", \"請求先グループ名\", \"日付\", \"伝票区分\", "
                               u"\"金額\", \"入金額\", \"内税額\", \"グループ名\""),
                            qs(u"\"請求先名\", \"請求先グループ名\", \"日付\""));
    // A matched row is replaced as a whole: the 7 in 内税額, which the file does not give, is gone
    // from both, while the untouched row at 00:00:00 keeps it. The unknown kind 99 comes over
    // unchanged.
    EXPECT_EQ(
        after,
        (QList<QVariantList>{
            {qs(u"O'Neill"), qs(u""), qs(u"2003-04-30 00:00:00"), 21, 1, null(), 7, null()},
            {qs(u"O'Neill"), qs(u""), qs(u"2003-04-30 23:59:50"), 15, 10, null(), null(), qs(u"")},
            {qs(u"O'Neill"), qs(u""), qs(u"2003-04-30 23:59:59"), 21, null(), 30, null(), qs(u"")},
            {qs(u"山田"), qs(u"東"), qs(u"2003-04-01 00:00:00"), 1, 50, null(), null(), null()},
            {qs(u"山田"), qs(u"西"), qs(u"2003-04-01 00:00:00"), 1, 60, null(), null(), null()},
            {qs(u"山田"), qs(u"西"), qs(u"2003-04-02 10:00:00"), 99, 5, null(), null(), null()}}));
    // New targets keep the old balances exactly; O'Neill had rows here and is walked.
    EXPECT_EQ(rows(qs(u"顧客元帳"), qs(u"\"残高\""),
                   qs(u"\"請求先名\" = '山田' DESC, \"請求先グループ名\", \"日付\"")),
              (QList<QVariantList>{{50}, {60}, {60}, {1}, {1}, {-29}}));
    // Running again must reach the same balances, although the file still says 100 and 70 for
    // O'Neill.
    const auto everythingAfter = everything();
    EXPECT_EQ(runPrev(), ConversionOutcome::Finished);
    EXPECT_EQ(everything(), everythingAfter);
}

TEST_F(PreviousVersionTest, what_is_left_out_or_cut_is_counted_in_the_closing_message) {
    // Fifty characters fit the name; the fiftieth is a surrogate pair, kept whole.
    const QString fits = QString(49, u'長') + qs(u"𠮷");
    // The name is 49 + 1 + 9,950 = 10,000 characters long. The 50 that are kept take 51 UTF-16
    // units, since 𠮷 needs two; a cut after 50 units would split it in half.
    prev().row(qs(u"顧客マスタ"), {qs(u"名称"), qs(u"グループ名")},
               {QString(fits + QString(9950, u'長')), qs(u"")});
    // A header is matched by its slip number, so an unreadable date costs only that value: the row
    // comes over with the field empty, counted as 1 件.
    prev().row(qs(u"顧客元帳ヘッダ"), {qs(u"伝票番号"), qs(u"名称"), qs(u"日付")},
               {5, qs(u"山田"), qs(u"abc")});
    const QStringList f = kLedgerKey + QStringList{qs(u"金額"), qs(u"残高")};
    // Here the date is part of the key, so a row whose date cannot be read is left out: two of
    // these three, which the message counts as 2 行.
    for (const char16_t* date : {u"0000-00-00", u"abc", u"2003-04-01 00:00:00"})
        prev().row(qs(u"顧客元帳"), f, {qs(u"山田"), qs(u""), qs(date), 5, 1, 1, 100, 100});
    EXPECT_EQ(runPrev(), ConversionOutcome::Finished);
    EXPECT_EQ(told(), QStringList{qs(u"コンバートが終了しました\n"
                                     u"次の表は見つかりませんでした。\n"
                                     u"・自社情報\n・商品マスタ\n・コードマスタ\n・売伝備考\n"
                                     u"次の行は取り込みませんでした。\n"
                                     u"・顧客元帳 2 行（日付や番号が読めないため）\n"
                                     u"読めなかった値は空欄のまま取り込みました。\n"
                                     u"・顧客元帳ヘッダ 1 件\n"
                                     u"項目の長さを超える文字は切り詰めました。\n"
                                     u"・顧客マスタ 1 件")});
    EXPECT_EQ(rows(qs(u"顧客マスタ"), qs(u"\"名称\"")), (QList<QVariantList>{{fits}}));
    EXPECT_EQ(rows(qs(u"顧客元帳"), qs(u"\"日付\"")),
              (QList<QVariantList>{{qs(u"2003-04-01 00:00:00")}}));
    EXPECT_TRUE(ledgerConsistent(t.ctx()));
    // A second run finds the cut name and adds no second customer.
    EXPECT_EQ(runPrev(), ConversionOutcome::Finished);
    EXPECT_EQ(rows(qs(u"顧客マスタ"), qs(u"\"名称\"")), (QList<QVariantList>{{fits}}));
}

TEST_F(PreviousVersionTest, a_row_without_a_slip_number_comes_over_and_only_once) {
    // The previous version's invoice-period tax rows carry no slip number.
    const QStringList f = kLedgerKey + QStringList{qs(u"金額")};
    prev().row(qs(u"顧客元帳"), f,
               {qs(u"山田"), qs(u""), qs(u"2003-04-01 10:00:00"), 3, 1, 1, 1000});
    // In SQL, null = null is not true, so a plain comparison of 伝票番号 would not find this row again
    // and each run would add one more.
    prev().row(qs(u"顧客元帳"), f,
               {qs(u"山田"), qs(u""), qs(u"2003-04-30 23:59:50"), null(), 15, 0, 50});
    const auto taken = [this] {
        return rows(qs(u"顧客元帳"), qs(u"\"伝票番号\", \"伝票区分\", \"金額\""), qs(u"\"日付\""));
    };
    EXPECT_EQ(runPrev(), ConversionOutcome::Finished);
    EXPECT_EQ(taken(), (QList<QVariantList>{{3, 1, 1000}, {null(), 15, 50}}));
    EXPECT_EQ(runPrev(), ConversionOutcome::Finished);
    EXPECT_EQ(taken(), (QList<QVariantList>{{3, 1, 1000}, {null(), 15, 50}}))
        << "a second run rewrites the row instead of adding it again";
}

TEST_F(PreviousVersionTest, a_target_with_rows_here_is_walked_from_its_earliest_taken_over_row) {
    // A slip entered here after installation, its balance walked without the old history.
    insertHeader(t.ctx(), 20, qs(u"U"));
    insertRow(t.ctx(), {.billName = qs(u"山田"),
                        .at = QDateTime(QDate(2004, 1, 10), QTime(0, 0)),
                        .slip = 20,
                        .amount = yen(300),
                        .taxMode = qs(u"非課税"),
                        .balance = yen(300),
                        .origin = qs(u"U")});
    const QStringList f =
        kLedgerKey + QStringList{qs(u"金額"), qs(u"入金額"), qs(u"残高"), qs(u"税区分")};
    prev().row(qs(u"顧客元帳"), f,
               {qs(u"山田"), qs(u""), qs(u"2003-12-01 00:00:00"), 3, 1, 1, 1000, null(), 1000,
                qs(u"非課税")});
    prev().row(qs(u"顧客元帳"), f,
               {qs(u"山田"), qs(u""), qs(u"2003-12-31 23:59:59"), 9999999, 21, 0, null(), 400, 600,
                qs(u"非課税")});
    prev().row(qs(u"顧客元帳ヘッダ"), {qs(u"伝票番号"), qs(u"名称"), qs(u"入力伝票")},
               {3, qs(u"山田"), qs(u"U")});
    EXPECT_EQ(runPrev(), ConversionOutcome::Finished);
    // The walk goes on through the row entered here: 1000, then 1000 - 400 = 600, then 600 + 300 =
    // 900, where that last row stood at 300 before. The rows are all 非課税, so no tax enters the
    // balances.
    EXPECT_EQ(rows(qs(u"顧客元帳"), qs(u"\"残高\""), qs(u"\"日付\"")),
              (QList<QVariantList>{{1000}, {600}, {900}}));
    EXPECT_TRUE(ledgerConsistent(t.ctx()));
    // The row of slip 20 now stands at 900; a repeated run must walk to 900 again and not add the
    // old history on top of it.
    EXPECT_EQ(runPrev(), ConversionOutcome::Finished);
    EXPECT_EQ(rows(qs(u"顧客元帳"), qs(u"\"残高\""), qs(u"\"日付\"")),
              (QList<QVariantList>{{1000}, {600}, {900}}));
}

// The old program taxed a sales line whose 非課税 was empty (its period row shows it): the line
// comes over as taxable, so the period row still matches its lines; other rows keep their flag.
TEST_F(PreviousVersionTest, a_sales_line_with_an_empty_exempt_flag_comes_over_taxable) {
    const QStringList f = kLedgerKey + QStringList{qs(u"金額"),   qs(u"残高"),   qs(u"非課税"),
                                                   qs(u"税区分"), qs(u"税処理"), qs(u"商品名")};
    const QString outer = qs(u"外税"), perInvoice = qs(u"請求書"), rice = qs(u"米");
    // The tax row below fixes what the empty flag has to mean: its 200 is 5% of 2000 + 2000, so
    // this line was taxed. Taken as exempt, it would leave 2000 and a tax of 100, and the period
    // row would no longer match its lines.
    prev().row(qs(u"顧客元帳"), f,
               {qs(u"山田"), qs(u""), qs(u"2003-04-10 09:00:00"), 3, 1, 1, 2000, 2000, null(),
                outer, perInvoice, rice});
    prev().row(qs(u"顧客元帳"), f,
               {qs(u"山田"), qs(u""), qs(u"2003-04-12 09:00:00"), 4, 1, 1, 2000, 4000, false, outer,
                perInvoice, rice});
    prev().row(qs(u"顧客元帳"), f,
               {qs(u"山田"), qs(u""), qs(u"2003-04-14 09:00:00"), 5, 1, 1, 500, 4500, true, outer,
                perInvoice, rice});
    prev().row(qs(u"顧客元帳"), f,
               {qs(u"山田"), qs(u""), qs(u"2003-04-30 23:59:50"), null(), 15, 1, 200, 4700, null(),
                outer, perInvoice, qs(u"　消費税")});
    for (int slip : {3, 4, 5})
        prev().row(qs(u"顧客元帳ヘッダ"), {qs(u"伝票番号"), qs(u"名称"), qs(u"入力伝票")},
                   {slip, qs(u"山田"), qs(u"U")});
    EXPECT_EQ(runPrev(), ConversionOutcome::Finished);
    // The sales lines come out as 0, 0 and 1; the row of kind 15 is no sales line, so its empty
    // flag stays null.
    EXPECT_EQ(rows(qs(u"顧客元帳"), qs(u"\"伝票区分\", \"非課税\""), qs(u"\"日付\"")),
              (QList<QVariantList>{{1, 0}, {1, 0}, {1, 1}, {15, null()}}));
    EXPECT_TRUE(ledgerConsistent(t.ctx()));
}

// The ledger is read a few thousand rows at a time: rows the file holds out of order come over
// in the step's order, named in it, and a key the file repeats far apart is written once with
// the later row's values, into an empty file and again over it.
TEST_F(PreviousVersionTest, a_large_ledger_out_of_order_comes_over_in_order_and_once_per_key) {
    constexpr int kRows = 9000;
    const QStringList f = kLedgerKey + QStringList{qs(u"担当者"), qs(u"金額"), qs(u"残高")};
    // Row i belongs to customer i / 3000 and lies i % 3000 minutes after midnight: row 2999 is 客0
    // on 3 January at 01:59, row 3000 is 客1 on 1 January at 00:00. Counting i upwards thus gives
    // the order by name, then time.
    const auto name = [](int i) { return QStringLiteral("客%1").arg(i / 3000); };
    const auto at = [](int i) {
        return QDateTime(QDate(2003, 1, 1), QTime(0, 0)).addSecs(60 * (i % 3000));
    };
    // Slip number i + 1 lets a stored row be traced back to i. Each row adds an amount of 1, so
    // the balance i % 3000 + 1 is the running total within a customer and restarts at 1 with the
    // next one.
    const auto row = [&](int i, const QString& clerk) {
        prev().row(qs(u"顧客元帳"), f,
                   {name(i), qs(u""), at(i).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), i + 1,
                    1, 1, clerk, 1, i % 3000 + 1});
    };
    // Row 0 is written three times: here, in the last pass of the loop, and once more behind it.
    // The file therefore holds 9002 rows for 9000 keys, and the loop supplies them in the reverse
    // of the expected order.
    row(0, qs(u"先"));
    for (int i = kRows - 1; i >= 0; --i) row(i, qs(u"中"));
    row(0, qs(u"後"));
    QStringList shown;
    // Blank texts and immediate repeats are dropped, but a name that came back after another would
    // be listed again, so three entries mean that each customer was handled in one stretch.
    m_view.rowName = [&](const QString& s) {
        if (!s.isEmpty() && shown.value(shown.size() - 1) != s) shown.append(s);
    };
    EXPECT_EQ(runPrev(), ConversionOutcome::Finished);
    EXPECT_EQ(shown,
              (QStringList{qs(u"客0　のデータコンバート中･･･"), qs(u"客1　のデータコンバート中･･･"),
                           qs(u"客2　のデータコンバート中･･･")}));
    // In this freshly filled table rowid follows the order of insertion, so the loop below tests
    // the order in which the run wrote its rows, which a sort by key would hide.
    const auto stored = rows(qs(u"顧客元帳"), qs(u"\"伝票番号\", \"担当者\""), qs(u"rowid"));
    ASSERT_EQ(stored.size(), kRows);
    for (int i = 0; i < kRows; ++i) {
        ASSERT_EQ(stored[i][0], i + 1) << "row " << i << " is out of the step's order";
        ASSERT_EQ(stored[i][1], i == 0 ? qs(u"後") : qs(u"中")) << "row " << i;
    }
    EXPECT_TRUE(balancesWalked(t.ctx()));
    const auto everythingAfter = everything();
    // Each key is already present now, so this run has to match all 9000 rows and leave them as
    // they are, order included.
    EXPECT_EQ(runPrev(), ConversionOutcome::Finished);
    EXPECT_EQ(everything(), everythingAfter);
}

}  // namespace
}  // namespace rivo::test
