// The register step's messages, its answer No, a failed write and the cache reload.
#include "printsettings/common/printformentry.h"

#include <gtest/gtest.h>

#include "core/printform/loadprintform.h"
#include "platform/db/recordset.h"
#include "printsettings/common/printformrows.h"
#include "printsettings/common/printformstore.h"
#include "printsettings/slips/slipprofiles.h"
#include "support/testcontext.h"

using namespace rivo;
using namespace rivo::printsettings;

namespace {

// What a dialog shows after clear when no fonts are offered. InitialShown has to run first,
// because ClearShown changes existing values and leaves some alone, such as Q610's receipt number
// switch.
ShownValues cleared(const PrintFormProfile& p) {
    ShownValues shown = InitialShown(p);
    ClearShown(p, {}, shown);
    return shown;
}

const core::PrintFormRecord& slotOf(core::Context& ctx, const QString& code) {
    return ctx.printForms.slot(ctx.printForms.findSlot(code));
}

}  // namespace

// The wording cannot be built from the form code. LC620U asks with LC620 and confirms with LC-620,
// Q610 does the reverse, and データ is followed by two blanks. The texts are therefore compared
// whole.
TEST(PrintFormEntry, messages_name_the_form_as_each_dialog_does) {
    struct Case {
        PrintFormProfile profile;
        QString asked, done;
    } cases[] = {
        {slips::SetPrnLC610U(), "LC-610 伝票設定 を登録します。よろしいですか",
         "データ  LC-610 伝票設定 を登録しました。"},
        {slips::SetPrnLC620U(), "LC620 伝票設定 を登録します。よろしいですか",
         "データ  LC-620 伝票設定 を登録しました。"},
        {slips::SetPrnQ610(), "Q-610 伝票設定 を登録します。よろしいですか",
         "データ  Q610 伝票設定 を登録しました。"},
        {slips::SetPrnDA4(), "A4白紙 伝票設定 を登録します。よろしいですか",
         "データ  A4白紙 伝票設定 を登録しました。"},
        {slips::SetPrnD620(), "D620 伝票設定 を登録します。よろしいですか",
         "データ  D620 伝票設定 を登録しました。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile.code.toStdString());
        // A fresh context for each form starts with no messages, so indexes 0 and 1 below are this
        // form's question and confirmation.
        test::TestContext t;
        t.messages().answer(true);
        EXPECT_TRUE(RegisterPrintForm(t.ctx(), c.profile, cleared(c.profile)));
        ASSERT_EQ(t.messages().shown.size(), 2);
        EXPECT_EQ(t.messages().shown[0].text, c.asked);
        EXPECT_EQ(t.messages().shown[0].title, "登録の確認");
        EXPECT_EQ(t.messages().shown[1].text, c.done);
        EXPECT_EQ(t.messages().shown[1].title, "登録完了");
    }
}

TEST(PrintFormEntry, no_writes_nothing_and_still_reloads_the_slot_from_the_table) {
    test::TestContext t;
    const PrintFormProfile p = slips::SetPrnD610();
    // Loads the slot before 納品書 is put in the table, so the title found there at the end can only
    // come from the reload.
    core::LoadPrintForm(t.ctx(), QStringLiteral("D610"));
    // A row changed behind the dialog shows in the slot after a declined registration.
    ASSERT_TRUE(db::upsertRow(t->DataDb, QStringLiteral("印刷フォーム"),
                              {{QStringLiteral("型番"), "D610"}},
                              {{QStringLiteral("タイトル1"), QStringLiteral("納品書")}}));
    t.messages().answer(false);
    EXPECT_FALSE(RegisterPrintForm(t.ctx(), p, cleared(p)));
    EXPECT_EQ(t.messages().shown.size(), 1);
    // The direct write set タイトル1 alone. A registration would have put 売上伝票 in タイトル2, so Null here
    // shows that the answer No wrote nothing.
    EXPECT_EQ(ReadPrintFormRow(t.ctx(), "D610")->value("タイトル2"), QVariant());
    EXPECT_EQ(slotOf(t.ctx(), "D610").タイトル1, "納品書");
}

TEST(PrintFormEntry, a_failed_write_says_so_keeps_the_row_and_still_reloads) {
    test::TestContext t;
    const PrintFormProfile p = slips::SetPrnD640();
    // The row has to exist first: the trigger below fires on UPDATE only, so a registration that
    // inserted a new row would go through.
    ASSERT_TRUE(db::upsertRow(t->DataDb, QStringLiteral("印刷フォーム"),
                              {{QStringLiteral("型番"), "D640"}},
                              {{QStringLiteral("タイトル1"), QStringLiteral("納品書")}}));
    // Writes refused, as a read-only file refuses them.
    ASSERT_TRUE(t->DataDb.exec(QStringLiteral(
        "CREATE TRIGGER no_write BEFORE UPDATE ON \"印刷フォーム\" BEGIN SELECT RAISE(ABORT, "
        "'read only'); END")));
    t.messages().answer(true);
    EXPECT_FALSE(RegisterPrintForm(t.ctx(), p, cleared(p)));
    // One question and one failure message; the success text must not follow.
    ASSERT_EQ(t.messages().shown.size(), 2);
    EXPECT_EQ(t.messages().shown[1].text, "登録できませんでした。データは変更されていません。");
    EXPECT_EQ(ReadPrintFormRow(t.ctx(), "D640")->value("タイトル1"), "納品書");
    EXPECT_EQ(slotOf(t.ctx(), "D640").タイトル1, "納品書");
}

// A size text has to become a number before it is stored. The text abc gives none, so the column
// keeps 24 and the registration still succeeds, while 13 in another column is stored as usual.
TEST(PrintFormEntry, a_size_that_is_no_number_never_reaches_its_column) {
    test::TestContext t;
    const PrintFormProfile p = slips::SetPrnQ610();
    ASSERT_TRUE(db::upsertRow(t->DataDb, QStringLiteral("印刷フォーム"),
                              {{QStringLiteral("型番"), "Q610"}},
                              {{QStringLiteral("領収書金額サイズ"), 24}}));
    ShownValues shown = cleared(p);
    shown[QStringLiteral("領収書金額サイズ")].text = QStringLiteral("abc");
    shown[QStringLiteral("領収書顧客名サイズ")].text = QStringLiteral("13");
    t.messages().answer(true);
    EXPECT_TRUE(RegisterPrintForm(t.ctx(), p, shown));
    const QVariantHash row = *ReadPrintFormRow(t.ctx(), "Q610");
    EXPECT_EQ(row.value("領収書金額サイズ").toDouble(), 24);
    EXPECT_EQ(row.value("領収書顧客名サイズ").toDouble(), 13);
}

// With no fonts offered, a face is stored as Null rather than as empty text. An invalid QVariant
// is how the row reports Null.
TEST(PrintFormEntry, no_fonts_leave_empty_lists_and_store_null_faces) {
    test::TestContext t;
    const PrintFormProfile p = slips::SetPrnD620();
    const ShownValues shown = cleared(p);
    for (const PrintFormField& f : p.fields)
        if (f.kind == FieldKind::FontFace) {
            EXPECT_TRUE(shown[f.field].items.isEmpty());
        }
    t.messages().answer(true);
    ASSERT_TRUE(RegisterPrintForm(t.ctx(), p, shown));
    EXPECT_FALSE(ReadPrintFormRow(t.ctx(), "D620")->value("領収書金額フォント").isValid());
}
