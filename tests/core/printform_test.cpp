/*
 * Checks how LoadPrintForm brings a form's settings from the 印刷フォーム table into the cache of the
 * context and returns the slot they are in. A stored row gives the values, with defaults for its
 * Null columns; a code without a row takes its default row, or the Null defaults when it has none.
 * The tests then read the record through printForms.at with the returned slot. Slots are given out
 * in the order of loading, so each test starts from a context of its own and the order of its
 * calls decides the numbers it expects.
 */
#include <gtest/gtest.h>

#include "core/printform/loadprintform.h"
#include "core/printform/printformdefaults.h"
#include "platform/db/recordset.h"
#include "support/testcontext.h"

namespace rivo::core {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// Sets two columns only, so a later load has to fill the others from the defaults. A title left
// out is a null QString and is stored as NULL.
void addRow(Context& ctx, const QString& code, const QString& title = {}) {
    ASSERT_TRUE(ctx.DataDb.exec(
        QStringLiteral("INSERT INTO \"印刷フォーム\" (\"型番\", \"タイトル1\") VALUES (?, ?)"),
        {code, title.isNull() ? QVariant() : QVariant(title)}));
}

// The loaded record carries the code it was asked for, so the expected one needs it too.
PrintFormRecord defaultsFor(const QString& code) {
    PrintFormRecord r = PrintFormRecord::nullDefaults();
    r.型番 = code;
    return r;
}

TEST(LoadPrintForm, codes_take_their_own_slot_and_refresh_it_on_every_load) {
    test::TestContext tc;
    addRow(tc.ctx(), u("D610"), u("納品書"));
    addRow(tc.ctx(), u("B610"));
    EXPECT_EQ(LoadPrintForm(tc.ctx(), u("D610")), 1);
    EXPECT_EQ(LoadPrintForm(tc.ctx(), u("B610")), 2);
    EXPECT_EQ(tc->printForms.at(1)->タイトル1, u("納品書"));

    ASSERT_TRUE(tc->DataDb.exec(
        QStringLiteral("UPDATE \"印刷フォーム\" SET \"タイトル1\" = ? WHERE \"型番\" = ?"),
        {u("控え"), u("D610")}));
    // The code keeps slot 1, but the table is read again: 納品書 has become 控え. The record of B610 in
    // slot 2 is not touched.
    EXPECT_EQ(LoadPrintForm(tc.ctx(), u("D610")), 1);
    EXPECT_EQ(tc->printForms.at(1)->タイトル1, u("控え"));
    EXPECT_EQ(tc->printForms.at(2)->型番, u("B610"));
}

TEST(LoadPrintForm, null_columns_take_the_loader_defaults) {
    test::TestContext tc;
    addRow(tc.ctx(), u("D620"));
    const int slot = LoadPrintForm(tc.ctx(), u("D620"));
    const PrintFormRecord& r = *tc->printForms.at(slot);
    EXPECT_EQ(r, defaultsFor(u("D620")));
    // Both sides of the comparison above rest on nullDefaults, so these literal values are what
    // notices a change in the defaults themselves.
    EXPECT_EQ(r.顧客名サイズ, 12);
    EXPECT_EQ(r.領収書金額サイズ, 20);
    EXPECT_TRUE(r.単価印刷2);
    EXPECT_TRUE(r.自社情報印刷);
    EXPECT_FALSE(r.領収書番号印刷);
    EXPECT_EQ(r.領収書番号区分, u("売上伝票"));
    EXPECT_EQ(r.自社名位置, u("上"));
    EXPECT_EQ(r.印鑑タイトル1, u(""));
}

TEST(LoadPrintForm, stored_values_are_read_as_stored) {
    test::TestContext tc;
    ASSERT_TRUE(tc->DataDb.exec(QStringLiteral(
        "INSERT INTO \"印刷フォーム\" (\"型番\", \"LM\", \"T3\", \"顧客名サイズ\", "
        "\"顧客名太字\", \"白紙罫線色\", \"自社名位置\", \"単価印刷2\", "
        "\"電話番号印刷\", \"領収書番号区分\", \"領収書金額フォント\", \"タイトル2\") "
        "VALUES ('B650', -120, 45, 10.5, 1, 255, '下', 0, 0, '独自番号', "
        "'ＭＳ 明朝', '')")));
    const PrintFormRecord& r = *tc->printForms.at(LoadPrintForm(tc.ctx(), u("B650")));
    EXPECT_EQ(r.LM, -120);
    EXPECT_EQ(r.T3, 45);
    EXPECT_EQ(r.顧客名サイズ, 10.5);
    EXPECT_TRUE(r.顧客名太字);
    EXPECT_EQ(r.白紙罫線色, 255);
    EXPECT_EQ(r.自社名位置, u("下"));
    // A stored 0 is a value and not a gap: the default of this column is true. 単価印刷1 is not in the
    // INSERT and so keeps its default.
    EXPECT_FALSE(r.単価印刷2);
    EXPECT_TRUE(r.単価印刷1);
    EXPECT_FALSE(r.電話番号印刷);
    EXPECT_EQ(r.領収書番号区分, u("独自番号"));
    EXPECT_EQ(r.領収書金額フォント, u("ＭＳ 明朝"));
    EXPECT_EQ(r.タイトル2, u(""));
}

// The record a form prints with while it has no row.
PrintFormRecord withoutRow(const QString& code) {
    test::TestContext tc;
    // Returned as a copy, because the cached record goes away with tc.
    return *tc->printForms.at(LoadPrintForm(tc.ctx(), code));
}

// The record a form prints with once its default row is stored.
PrintFormRecord withDefaultRow(const QString& code) {
    test::TestContext tc;
    // The default row is dereferenced at once, so the code must have one; the test passes only
    // codes from DefaultPrintFormCodes.
    EXPECT_TRUE(db::replaceRow(tc->DataDb, u("印刷フォーム"), {{u("型番"), code}},
                               *DefaultPrintFormRow(code)));
    return *tc->printForms.at(LoadPrintForm(tc.ctx(), code));
}

// One set of defaults: a form without a row prints exactly as with the row its dialog stores
// unchanged, which a new data file holds; a code without a dialog takes the Null defaults.
TEST(LoadPrintForm, a_code_without_a_row_prints_as_its_default_row_and_keeps_its_slot) {
    for (const QString& code : DefaultPrintFormCodes()) {
        SCOPED_TRACE(code.toStdString());
        EXPECT_EQ(withoutRow(code), withDefaultRow(code));
    }
    const PrintFormRecord d610 = withoutRow(u("D610"));
    EXPECT_EQ(d610.タイトル1, u("売上伝票(控)"));
    // The Null defaults give 12 here, so 14 shows that the values come from the default row of
    // D610.
    EXPECT_EQ(d610.顧客名サイズ, 14);
    EXPECT_EQ(d610.自社名サイズ, 14);
    EXPECT_EQ(withoutRow(u("DA4")).タイトル1, u("売上伝票"));
    EXPECT_EQ(withoutRow(u("X999")), defaultsFor(u("X999")));

    test::TestContext tc;
    // A code without a row takes a slot like any other and is found there again by the third call.
    EXPECT_EQ(LoadPrintForm(tc.ctx(), u("Q610")), 1);
    EXPECT_EQ(LoadPrintForm(tc.ctx(), u("D610")), 2);
    EXPECT_EQ(LoadPrintForm(tc.ctx(), u("Q610")), 1);

    // A row deleted since the last load no longer lends its values to the next print.
    addRow(tc.ctx(), u("B710"), u("請求書"));
    const int slot = LoadPrintForm(tc.ctx(), u("B710"));
    ASSERT_TRUE(tc->DataDb.exec(QStringLiteral("DELETE FROM \"印刷フォーム\"")));
    // The slot held 請求書 from the deleted row; the load replaces it with 納品書, the default title of
    // B710.
    EXPECT_EQ(LoadPrintForm(tc.ctx(), u("B710")), slot);
    EXPECT_EQ(*tc->printForms.at(slot), withoutRow(u("B710")));
    EXPECT_EQ(tc->printForms.at(slot)->タイトル1, u("納品書"));
}

TEST(LoadPrintForm, an_empty_code_borrows_the_first_empty_slot) {
    test::TestContext tc;
    // An unused slot has an empty code, so the empty code matches the first of them. The slot
    // still counts as free afterwards, and D610 gets it next.
    EXPECT_EQ(LoadPrintForm(tc.ctx(), u("")), 1);
    EXPECT_EQ(LoadPrintForm(tc.ctx(), u("D610")), 1);
}

TEST(LoadPrintForm, nineteen_codes_fill_the_cache_and_the_twentieth_gets_the_empty_slot_0) {
    test::TestContext tc;
    const char* codes[] = {"D610", "D620", "D630", "D640",   "D650",  "DA4",
                           "B610", "B620", "B630", "B640",   "B650",  "BA4",
                           "B710", "B810", "Q610", "LC610U", "LC620U"};
    // The seventeen codes take slots 1 to 17, X1 and X2 the last two, 18 and 19. X3 finds none and
    // gets 0, while D630 is still found in slot 3.
    int expected = 1;
    for (const char* code : codes) EXPECT_EQ(LoadPrintForm(tc.ctx(), u(code)), expected++);
    EXPECT_TRUE(tc->printForms.at(18)->型番.isEmpty());
    EXPECT_EQ(LoadPrintForm(tc.ctx(), u("X1")), 18);
    EXPECT_EQ(LoadPrintForm(tc.ctx(), u("X2")), 19);
    EXPECT_EQ(LoadPrintForm(tc.ctx(), u("X3")), 0);
    EXPECT_EQ(LoadPrintForm(tc.ctx(), u("D630")), 3);

    // Slot 0 stays blank: the load of X3 wrote nothing into it. Numbers outside 0 to 19 give a
    // null pointer.
    EXPECT_EQ(*tc->printForms.at(0), PrintFormRecord{});
    EXPECT_EQ(tc->printForms.at(-1), nullptr);
    EXPECT_EQ(tc->printForms.at(20), nullptr);
}

TEST(LoadPrintForm, a_column_missing_from_an_old_file_takes_its_default) {
    test::TestContext tc;
    ASSERT_TRUE(tc->DataDb.exec(
        QStringLiteral("ALTER TABLE \"印刷フォーム\" DROP COLUMN \"電話番号印刷\"")));
    // The INSERT in addRow does not name the dropped column, so it still works on this table.
    addRow(tc.ctx(), u("D640"));
    EXPECT_TRUE(tc->printForms.at(LoadPrintForm(tc.ctx(), u("D640")))->電話番号印刷);
}

TEST(LoadPrintForm, an_unreadable_database_leaves_the_slot_as_it_was) {
    test::TestContext tc;
    addRow(tc.ctx(), u("D610"), u("納品書"));
    const int slot = LoadPrintForm(tc.ctx(), u("D610"));
    tc->DataDb.close();
    // A failed read is not taken for a missing row: the earlier values stay, where a deleted row
    // would have brought the defaults.
    EXPECT_EQ(LoadPrintForm(tc.ctx(), u("D610")), slot);
    EXPECT_EQ(tc->printForms.at(slot)->タイトル1, u("納品書"));
}

}  // namespace
}  // namespace rivo::core
