/*
 * Writes the SQLite files that stand in for older products' data, table by table as a test asks
 * for them. Two maps from table name to column list hold the layouts, and the schema given at
 * construction decides which one is used for the builder's whole life. Adding a row first creates
 * its table if needed, so a test can start with rows and gets only the tables it touches. Failures
 * of opening, creating or inserting are recorded with EXPECT_TRUE, so the test carries on and
 * later steps may fail in turn.
 */
#include "support/legacyfilebuilder.h"

#include <gtest/gtest.h>

#include <QHash>

#include "platform/db/fieldtype.h"

namespace rivo::test {

namespace {

// Column lists for Schema::Predecessor, ready to go between the parentheses of CREATE TABLE. Each
// type is written so that SQLite derives the right affinity from it: DATETIME TEXT keeps dates as
// text, where DATETIME alone would get numeric affinity and could turn digit-only text into a
// number. INTEGER, REAL and NUMERIC do the same for the other types, and VARCHAR gives text
// through its CHAR. SQLite doesn't enforce the length in VARCHAR(50), so a longer value is stored
// whole.
const QHash<QString, QString>& schemas() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Adjacent literals join with nothing between them, so the comma and space at the end
    // of each piece are part of the SQL.
    static const QHash<QString, QString> s = {
        {QStringLiteral("自社情報"),
         QStringLiteral(
             "\"no\" LONG INTEGER, \"伝票番号\" LONG INTEGER, \"顧客名\" VARCHAR(50), "
             "\"名称2\" VARCHAR(50), \"郵便番号\" VARCHAR(10), \"住所1\" VARCHAR(100), "
             "\"電話番号\" VARCHAR(20), \"fax\" VARCHAR(20), \"税率\" DOUBLE REAL, "
             "\"税実施\" DATETIME TEXT, \"税率2\" DOUBLE REAL, \"メモ\" VARCHAR(255), "
             "\"取引銀行1\" VARCHAR(100), \"取引銀行2\" VARCHAR(100), \"取引銀行3\" VARCHAR(100), "
             "\"顧客番号MAX\" LONG INTEGER, \"売上伝票番号MAX\" LONG INTEGER, "
             "\"見積書番号MAX\" LONG INTEGER, \"税区分\" VARCHAR(10), \"税端数\" VARCHAR(10), "
             "\"税処理\" VARCHAR(10), \"顧客登録\" YESNO INTEGER, \"敬称登録\" YESNO INTEGER, "
             "\"単位登録\" YESNO INTEGER, \"商品登録\" YESNO INTEGER, \"担当登録\" YESNO INTEGER, "
             "\"入金金種\" YESNO INTEGER, \"年号\" VARCHAR(10), \"売伝顧客名\" YESNO INTEGER, "
             "\"売伝住所1\" YESNO INTEGER, \"売伝電話番号\" YESNO INTEGER, "
             "\"売伝郵便番号\" YESNO INTEGER, \"売伝FAX\" YESNO INTEGER, "
             "\"売伝取引銀行1\" YESNO INTEGER, \"売伝名称2\" YESNO INTEGER, "
             "\"請求書顧客名\" YESNO INTEGER, \"請求書住所1\" YESNO INTEGER, "
             "\"請求書電話番号\" YESNO INTEGER, \"請求書郵便番号\" YESNO INTEGER, "
             "\"請求書FAX\" YESNO INTEGER, \"請求書名称2\" YESNO INTEGER, "
             "\"顧客区分\" YESNO INTEGER, \"商品区分\" YESNO INTEGER, \"売上実績\" YESNO INTEGER, "
             "\"商品参照リスト\" VARCHAR(20), \"単価数量ゼロ表示\" YESNO INTEGER, "
             "\"DataPath\" VARCHAR(255), \"YubinDataPath\" VARCHAR(255), "
             "\"YubinLocalEria\" VARCHAR(50), \"YubinLocalEriaSw\" YESNO INTEGER, "
             "\"売上伝票用紙\" VARCHAR(20), \"請求書用紙\" VARCHAR(20), "
             "\"売伝タイトル1\" VARCHAR(50), \"入金値引\" YESNO INTEGER, "
             "\"請求書LeftMargin\" SHORT INTEGER")},
        {QStringLiteral("商品マスタ"),
         QStringLiteral("\"code\" LONG INTEGER, \"名称\" VARCHAR(50), \"単位\" VARCHAR(20), "
                        "\"単価\" CURRENCY NUMERIC, \"非課税\" YESNO INTEGER, "
                        "\"商品区分\" VARCHAR(50)")},
        {QStringLiteral("コードマスタ"),
         QStringLiteral("\"kcode\" VARCHAR(20), \"code\" VARCHAR(10), \"sname\" VARCHAR(255)")},
        {QStringLiteral("顧客マスタ"),
         QStringLiteral(
             "\"code\" LONG INTEGER, \"名称\" VARCHAR(50), \"ふりがな\" VARCHAR(50), "
             "\"郵便番号\" VARCHAR(10), \"住所1\" VARCHAR(60), \"住所2\" VARCHAR(60), "
             "\"電話番号\" VARCHAR(20), \"税区分\" VARCHAR(10), \"税端数\" VARCHAR(10), "
             "\"税処理\" VARCHAR(10), \"敬称\" VARCHAR(20), \"締日\" SHORT INTEGER, "
             "\"支払月\" VARCHAR(10), \"支払日\" SHORT INTEGER, \"顧客区分\" VARCHAR(50), "
             "\"mail\" VARCHAR(60), \"備考\" VARCHAR(255)")},
        {QStringLiteral("顧客元帳ヘッダ"),
         QStringLiteral(
             "\"伝票番号\" LONG INTEGER, \"日付\" DATETIME TEXT, \"名称\" VARCHAR(50), "
             "\"ふりがな\" VARCHAR(50), \"担当者\" VARCHAR(50), \"郵便番号\" VARCHAR(10), "
             "\"住所1\" VARCHAR(60), \"住所2\" VARCHAR(60), \"電話番号\" VARCHAR(20), "
             "\"税区分\" VARCHAR(10), \"税端数\" VARCHAR(10), \"税処理\" VARCHAR(10), "
             "\"消費税\" CURRENCY NUMERIC, \"税抜計\" CURRENCY NUMERIC, \"金額\" CURRENCY NUMERIC, "
             "\"敬称\" VARCHAR(20), \"締日\" SHORT INTEGER, \"支払月\" VARCHAR(10), "
             "\"支払日\" SHORT INTEGER, \"見積番号\" LONG INTEGER, \"顧客区分\" VARCHAR(50)")},
        {QStringLiteral("顧客元帳"),
         QStringLiteral(
             "\"顧客コード\" LONG INTEGER, \"日付\" DATETIME TEXT, \"伝票番号\" LONG INTEGER, "
             "\"伝票区分\" SHORT INTEGER, \"行番号\" SHORT INTEGER, \"担当者\" VARCHAR(50), "
             "\"商品コード\" LONG INTEGER, \"商品名\" VARCHAR(50), \"単位\" VARCHAR(20), "
             "\"数量\" DOUBLE REAL, \"単価\" CURRENCY NUMERIC, \"金額\" CURRENCY NUMERIC, "
             "\"入金額\" CURRENCY NUMERIC, \"残高\" CURRENCY NUMERIC, \"非課税\" YESNO INTEGER, "
             "\"税区分\" VARCHAR(10), \"税処理\" VARCHAR(10), \"メモ\" VARCHAR(255), "
             "\"商品区分\" VARCHAR(50), \"顧客区分\" VARCHAR(50)")},
        {QStringLiteral("商品売上実績"),
         QStringLiteral("\"kcode\" LONG INTEGER, \"code\" LONG INTEGER, \"名称\" VARCHAR(50), "
                        "\"商品区分\" VARCHAR(50), \"単位\" VARCHAR(20), "
                        "\"単価\" CURRENCY NUMERIC, \"非課税\" YESNO INTEGER, "
                        "\"回数\" SHORT INTEGER")},
    };
    return s;
}

// Column lists for Schema::PreviousVersion. Several table names are the same as in schemas(), but
// the fields differ: here 顧客マスタ and 商品マスタ have no code, and 顧客元帳 carries 請求先名 and 請求先グループ名 instead
// of 顧客コード. A row written for one schema may therefore name fields the other lacks, and its insert
// then fails. 売伝備考 exists only here, 商品売上実績 only in schemas().
const QHash<QString, QString>& previousSchemas() {
    static const QHash<QString, QString> s = {
        {QStringLiteral("自社情報"),
         QStringLiteral(
             "\"顧客名\" VARCHAR(50), \"名称2\" VARCHAR(50), \"郵便番号\" VARCHAR(10), "
             "\"住所1\" VARCHAR(100), \"電話番号\" VARCHAR(20), \"fax\" VARCHAR(20), "
             "\"税率\" DOUBLE REAL, \"税実施\" DATETIME TEXT, \"税率2\" DOUBLE REAL, "
             "\"メモ\" VARCHAR(255), \"取引銀行1\" VARCHAR(100), \"取引銀行2\" VARCHAR(100), "
             "\"取引銀行3\" VARCHAR(100), \"売上伝票番号MAX\" LONG INTEGER, "
             "\"税計算\" VARCHAR(10), \"税区分\" VARCHAR(10), \"税端数\" VARCHAR(10), "
             "\"税処理\" VARCHAR(10), \"顧客登録\" YESNO INTEGER, \"顧客グループ登録\" YESNO "
             "INTEGER, "
             "\"敬称登録\" YESNO INTEGER, \"単位登録\" YESNO INTEGER, \"商品登録\" YESNO INTEGER, "
             "\"担当登録\" YESNO INTEGER, \"入金金種\" YESNO INTEGER, \"年号\" VARCHAR(10), "
             "\"顧客区分\" YESNO INTEGER, \"商品区分\" YESNO INTEGER, \"売上実績\" YESNO INTEGER, "
             "\"DataPath\" VARCHAR(255), \"YubinDataPath\" VARCHAR(255), "
             "\"YubinLocalEriaSw\" YESNO INTEGER, \"請求書用紙\" VARCHAR(20), "
             "\"入金値引\" YESNO INTEGER, \"売上伝票用紙\" VARCHAR(20)")},
        {QStringLiteral("顧客マスタ"),
         QStringLiteral(
             "\"名称\" VARCHAR(50), \"グループ名\" VARCHAR(50), \"顧客区分\" VARCHAR(50), "
             "\"ふりがな\" VARCHAR(50), \"郵便番号\" VARCHAR(10), \"住所1\" VARCHAR(60), "
             "\"住所2\" VARCHAR(60), \"電話番号\" VARCHAR(20), \"税区分\" VARCHAR(10), "
             "\"税端数\" VARCHAR(10), \"税処理\" VARCHAR(10), \"敬称\" VARCHAR(20), "
             "\"締日\" SHORT INTEGER, \"支払月\" VARCHAR(10), \"支払日\" SHORT INTEGER, "
             "\"mail\" VARCHAR(60), \"備考\" VARCHAR(255), \"クイック\" VARCHAR(10), "
             "\"Email\" VARCHAR(60), \"fax\" VARCHAR(20), \"請求先名\" VARCHAR(50), "
             "\"印刷名称\" VARCHAR(50), \"請求先グループ名\" VARCHAR(50)")},
        {QStringLiteral("商品マスタ"),
         QStringLiteral("\"名称\" VARCHAR(50), \"商品区分\" VARCHAR(50), \"単位\" VARCHAR(20), "
                        "\"単価\" CURRENCY NUMERIC, \"ふりがな\" VARCHAR(50), "
                        "\"非課税\" YESNO INTEGER, \"クイック\" YESNO INTEGER")},
        {QStringLiteral("コードマスタ"),
         QStringLiteral("\"kcode\" VARCHAR(20), \"code\" VARCHAR(10), \"sname\" VARCHAR(255)")},
        {QStringLiteral("売伝備考"),
         QStringLiteral("\"sname\" VARCHAR(255), \"Cnt\" SHORT INTEGER")},
        {QStringLiteral("顧客元帳ヘッダ"),
         QStringLiteral(
             "\"伝票番号\" LONG INTEGER, \"日付\" DATETIME TEXT, \"グループ名\" VARCHAR(50), "
             "\"名称\" VARCHAR(50), \"ふりがな\" VARCHAR(50), \"担当者\" VARCHAR(50), "
             "\"郵便番号\" VARCHAR(10), \"住所1\" VARCHAR(60), \"住所2\" VARCHAR(60), "
             "\"電話番号\" VARCHAR(20), \"税区分\" VARCHAR(10), \"税端数\" VARCHAR(10), "
             "\"税処理\" VARCHAR(10), \"消費税\" CURRENCY NUMERIC, \"税抜計\" CURRENCY NUMERIC, "
             "\"金額\" CURRENCY NUMERIC, \"敬称\" VARCHAR(20), \"締日\" SHORT INTEGER, "
             "\"支払月\" VARCHAR(10), \"支払日\" SHORT INTEGER, \"顧客区分\" VARCHAR(50), "
             "\"請求先名\" VARCHAR(50), \"fax\" VARCHAR(20), \"クイック\" VARCHAR(10), "
             "\"Email\" VARCHAR(60), \"印刷名称\" VARCHAR(50), \"備考\" VARCHAR(255), "
             "\"カレンダ開始日付\" DATETIME TEXT, \"入力伝票\" VARCHAR(1), "
             "\"請求先グループ名\" VARCHAR(50), \"入金日\" DATETIME TEXT")},
        {QStringLiteral("顧客元帳"),
         QStringLiteral(
             "\"請求先名\" VARCHAR(50), \"請求先グループ名\" VARCHAR(50), \"日付\" DATETIME TEXT, "
             "\"伝票番号\" LONG INTEGER, \"伝票区分\" SHORT INTEGER, \"行番号\" SHORT INTEGER, "
             "\"担当者\" VARCHAR(50), \"商品名\" VARCHAR(50), \"単位\" VARCHAR(20), "
             "\"数量\" DOUBLE REAL, \"単価\" CURRENCY NUMERIC, \"金額\" CURRENCY NUMERIC, "
             "\"入金額\" CURRENCY NUMERIC, \"残高\" CURRENCY NUMERIC, \"非課税\" YESNO INTEGER, "
             "\"税区分\" VARCHAR(10), \"税処理\" VARCHAR(10), \"商品区分\" VARCHAR(50), "
             "\"顧客区分\" VARCHAR(50), \"顧客名\" VARCHAR(50), \"入力伝票\" VARCHAR(1), "
             "\"グループ名\" VARCHAR(50)")},
    };
    return s;
}

}  // namespace

// Opens the database but creates no table yet. EXPECT_TRUE is used because the ASSERT_ macros
// return from the function, which GoogleTest doesn't support in a constructor.
LegacyFileBuilder::LegacyFileBuilder(const QString& path, Schema schema) : m_schema(schema) {
    EXPECT_TRUE(m_db.open(path));
}

void LegacyFileBuilder::table(const QString& name) {
    // Makes repeated calls harmless, which row() relies on, since the CREATE TABLE below has no IF
    // NOT EXISTS and would fail the second time. A table already in the file is kept as it is,
    // without comparing its columns with the schema.
    if (m_db.hasTable(name)) return;
    // A name the chosen schema doesn't have gives an empty column list from value(), so the
    // statement ends in "()", SQLite rejects it and the test fails here. That happens, for
    // example, with 商品売上実績 under PreviousVersion.
    EXPECT_TRUE(m_db.exec(
        u"CREATE TABLE " + db::quoteIdent(name) + u" (" +
        (m_schema == Schema::Predecessor ? schemas() : previousSchemas()).value(name) + u")"))
        << m_db.lastError().toStdString();
}

// Values are matched to fields by position, so both lists need the same length and order. Fields
// left out become Null, as the schemas declare no defaults. They declare no keys either, so
// calling this twice with the same values stores two rows. At least one field must be named,
// because SQLite doesn't accept an empty column list.
void LegacyFileBuilder::row(const QString& table, const QStringList& fields,
                            const QVariantList& values) {
    // The parameter hides the method of the same name, hence the this->.
    this->table(table);
    QStringList names;
    for (const QString& f : fields) names.append(db::quoteIdent(f));
    // One ? is made per field, not per value. Fields kcode and code of コードマスタ give two quoted
    // names and "VALUES (?, ?)", and sname stays Null. Only the names become part of the SQL text;
    // the values are bound, so quotes in them need no escaping.
    EXPECT_TRUE(m_db.exec(u"INSERT INTO " + db::quoteIdent(table) + u" (" + names.join(u", ") +
                              u") VALUES (" +
                              QStringList(fields.size(), QStringLiteral("?")).join(u", ") + u")",
                          values))
        << m_db.lastError().toStdString();
}

}  // namespace rivo::test
