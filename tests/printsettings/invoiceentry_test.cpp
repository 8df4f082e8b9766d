// The invoice dialogs' registration: their messages, a declined question, a refused write,
// typed sizes and kinds, and rows of the other invoice forms left alone.
#include <gtest/gtest.h>

#include "core/printform/loadprintform.h"
#include "printsettings/common/printformentry.h"
#include "printsettings/common/printformrows.h"
#include "printsettings/common/printformstore.h"
#include "printsettings/invoices/invoiceprofiles.h"
#include "rowcheck.h"
#include "support/testcontext.h"

using namespace rivo;
using namespace rivo::printsettings;

namespace {

// The values a dialog holds after clearing, made without a window. InitialShown must come first
// because ClearShown works on what it made. The font list is empty, as no test here looks at the
// lists.
ShownValues cleared(const PrintFormProfile& p) {
    ShownValues shown = InitialShown(p);
    ClearShown(p, {}, shown);
    return shown;
}

// The form must have a slot already, from LoadPrintForm or from a RegisterPrintForm call, which
// loads the form even when nothing is written.
const core::PrintFormRecord& slotOf(core::Context& ctx, const QString& code) {
    return ctx.printForms.slot(ctx.printForms.findSlot(code));
}

// The form must have a row, because the result of the read is used without a check. A Null column
// compares equal to an empty QVariant.
QVariant stored(core::Context& ctx, const QString& code, const QString& field) {
    return ReadPrintFormRow(ctx, code)->value(field);
}

}  // namespace

TEST(InvoiceEntry, messages_name_each_form_and_no_writes_nothing_but_reloads) {
    const struct {
        PrintFormProfile profile;
        QString text;
    } cases[] = {
        {invoices::SetPrnB610(), "B610 伝票設定"}, {invoices::SetPrnB620(), "B620 伝票設定"},
        {invoices::SetPrnB630(), "B630 伝票設定"}, {invoices::SetPrnB640(), "B640 伝票設定"},
        {invoices::SetPrnB650(), "B650 伝票設定"}, {invoices::SetPrnB710(), "B710 伝票設定"},
        {invoices::SetPrnB810(), "B810 伝票設定"}, {invoices::SetPrnBA4(), "A4白紙 伝票設定"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.profile.code.toStdString());
        // A new context for each form, so the counts of shown messages below start from zero.
        test::TestContext t;
        const QString code = c.profile.code;
        // Loaded before the row changes, so the slot can hold 345 later only if RegisterPrintForm
        // loaded the form again.
        core::LoadPrintForm(t.ctx(), code);
        // A row changed behind the dialog reaches the slot even when the answer is No.
        test::storeOnlyRow(t.ctx(), code, {{QStringLiteral("LM"), 345}});
        t.messages().answer(false);
        EXPECT_FALSE(RegisterPrintForm(t.ctx(), c.profile, cleared(c.profile)));
        ASSERT_EQ(t.messages().shown.size(), 1);
        EXPECT_EQ(t.messages().shown[0].text, c.text + " を登録します。よろしいですか");
        // The stored row set LM alone, while registering the cleared values would put 0 in TM.
        // Null therefore proves that nothing was written.
        EXPECT_EQ(stored(t.ctx(), code, "TM"), QVariant());
        EXPECT_EQ(slotOf(t.ctx(), code).LM, 345);

        t.messages().answer(true);
        EXPECT_TRUE(RegisterPrintForm(t.ctx(), c.profile, cleared(c.profile)));
        // The list still holds the first, declined question: that is 0, the second question is 1
        // and the completion message is 2.
        ASSERT_EQ(t.messages().shown.size(), 3);
        EXPECT_EQ(t.messages().shown[2].text, "データ  " + c.text + " を登録しました。");
        EXPECT_EQ(t.messages().shown[2].title, "登録完了");
        EXPECT_EQ(slotOf(t.ctx(), code).LM, 0);
    }
}

TEST(InvoiceEntry, a_read_only_file_shows_the_failure_and_keeps_the_row) {
    test::TestContext t;
    const PrintFormProfile p = invoices::SetPrnB810();
    test::storeOnlyRow(t.ctx(), "B810", {{QStringLiteral("TM2"), 120}});
    // The trigger makes SQLite abort an UPDATE of this table, as a file that can't be written
    // would. It has to come after the row is stored, and it acts on updates only, so the test
    // depends on B810 having a row.
    ASSERT_TRUE(t->DataDb.exec(QStringLiteral(
        "CREATE TRIGGER no_write BEFORE UPDATE ON \"印刷フォーム\" BEGIN SELECT RAISE(ABORT, "
        "'read only'); END")));
    t.messages().answer(true);
    EXPECT_FALSE(RegisterPrintForm(t.ctx(), p, cleared(p)));
    // The question and the failure, with no completion message after them.
    ASSERT_EQ(t.messages().shown.size(), 2);
    EXPECT_EQ(t.messages().shown[1].text, "登録できませんでした。データは変更されていません。");
    EXPECT_EQ(stored(t.ctx(), "B810", "TM2").toInt(), 120);
    // The cleared TM2 is 0, so 120 shows that the refused value did not reach the slot either.
    // Nothing else in this test loads the form: the failed registration did.
    EXPECT_EQ(slotOf(t.ctx(), "B810").TM2, 120);
}

// Receipt sizes and the number kind take typing: a typed number and any kind are stored as
// typed, a text that is no number never replaces a stored size.
TEST(InvoiceEntry, typed_receipt_sizes_and_kinds_on_b650_and_b710) {
    for (const PrintFormProfile& p : {invoices::SetPrnB650(), invoices::SetPrnB710()}) {
        SCOPED_TRACE(p.code.toStdString());
        test::TestContext t;
        // 24 differs from the 20 that clearing shows, so finding 24 afterwards means the stored
        // size was kept and not replaced by the default.
        test::storeOnlyRow(t.ctx(), p.code, {{QStringLiteral("領収書金額サイズ"), 24}});
        ShownValues shown = cleared(p);
        shown[QStringLiteral("領収書金額サイズ")].text = QStringLiteral("abc");
        // 13 is missing from this combo's list, which goes from 12 to 14, so a typed size need not
        // be a listed one.
        shown[QStringLiteral("領収書顧客名サイズ")].text = QStringLiteral("13");
        shown[QStringLiteral("領収書番号区分")].text = QStringLiteral("XYZ");
        t.messages().answer(true);
        ASSERT_TRUE(RegisterPrintForm(t.ctx(), p, shown));
        EXPECT_EQ(stored(t.ctx(), p.code, "領収書金額サイズ").toInt(), 24);
        EXPECT_EQ(stored(t.ctx(), p.code, "領収書顧客名サイズ").toInt(), 13);
        EXPECT_EQ(stored(t.ctx(), p.code, "領収書番号区分"), "XYZ");
        // Clearing shows 売上伝票 as the kind, so "XYZ" can only have come from the row.
        ShownValues reading = cleared(p);
        ReadShown(p, *ReadPrintFormRow(t.ctx(), p.code), reading);
        EXPECT_EQ(reading[QStringLiteral("領収書番号区分")].text, "XYZ");
    }
}

// The three titled forms each write their own row: a registration of one leaves the others'.
TEST(InvoiceEntry, titled_forms_never_touch_each_others_rows) {
    test::TestContext t;
    const QList<PrintFormProfile> titled{invoices::SetPrnB620(), invoices::SetPrnB630(),
                                         invoices::SetPrnB640()};
    // Each row starts with its own code as title, so a write to the wrong row would show.
    for (const PrintFormProfile& p : titled)
        ASSERT_TRUE(WritePrintFormRow(t.ctx(), p.code, {{QStringLiteral("タイトル1"), p.code}}));
    for (const PrintFormProfile& p : titled) {
        SCOPED_TRACE(p.code.toStdString());
        ShownValues shown = cleared(p);
        shown[QStringLiteral("タイトル1")].text = QStringLiteral("新");
        t.messages().answer(true);
        ASSERT_TRUE(RegisterPrintForm(t.ctx(), p, shown));
        // This needs the forms in ascending order of code. After B630 is registered, B620 and B630
        // hold 新 and B640 still holds "B640".
        for (const PrintFormProfile& other : titled)
            EXPECT_EQ(stored(t.ctx(), other.code, "タイトル1"),
                      other.code <= p.code ? QStringLiteral("新") : other.code)
                << other.code.toStdString();
    }
}
