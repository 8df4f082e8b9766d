// The dialogs as the operator reaches them from 伝票設定: one window per form, its help, its
// key filters, the colour picker and what the next print takes from a registration.
#include "printsettings/common/ui/printformdialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTest>

#include "core/printform/loadprintform.h"
#include "dialogfixture.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/textbox.h"
#include "printsettings/common/printformstore.h"

using namespace rivo;
using printsettings::PrintFormDialog;

using Fixture = test::DialogFixture;

TEST(PrintFormDialog, setdenpyo_opens_each_dialog_once_and_a_second_press_keeps_its_edits) {
    Fixture f;
    f.tc->WorkDb.exec(QStringLiteral("DELETE FROM \"専用伝票HELP\""));
    f.tc->WorkDb.exec(QStringLiteral(
        "INSERT INTO \"専用伝票HELP\" (\"型番\", \"内容\") VALUES ('D610', 'ヒント')"));
    auto* setDenpyo = static_cast<settings::SetDenpyo*>(f.shell.showScreen("SetDenpyo"));
    for (const char* b : {"CmdD610", "CmdD620", "CmdD630", "CmdD640", "CmdD650", "cmdDA4",
                          "CSCmdBtn8", "CSCmdBtn9", "CSCmdBtn10"})
        EXPECT_TRUE(setDenpyo->launchers.value(b)->isEnabled()) << b;

    setDenpyo->launchers.value("CmdD610")->click();
    auto* d = static_cast<PrintFormDialog*>(f.shell.windows.find("SetPrnD610"));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "売上伝票 D-610");
    EXPECT_EQ(d->txtヘルプ->toPlainText(), "ヒント");
    f.screenshot(d, "SetPrnD610.png");
    f.control<widgets::TextBox>(d, "txtタイトル1")->setText("納品書");
    // A row stored meanwhile is not read again by the second press.
    printsettings::WritePrintFormRow(f.tc.ctx(), "D610", {{"タイトル1", "他"}});
    setDenpyo->launchers.value("CmdD610")->click();
    EXPECT_EQ(f.shell.windows.find("SetPrnD610"), d);
    EXPECT_EQ(f.control<widgets::TextBox>(d, "txtタイトル1")->text(), "納品書");
}

TEST(PrintFormDialog, combos_filter_keys_as_each_form_lists) {
    Fixture f;
    struct Case {
        const char* dialog;
        const char* combo;
        const char* typed;    // "x1-5ab" typed into the emptied combo
        const char* deleted;  // Delete at the start of "19"
    } cases[] = {
        {"SetPrnD610", "cmb顧客名サイズ", "15", "9"},     // free, but digits only
        {"SetPrnD610", "cmb顧客名フォント", "", "9"},     // no typing; Delete works
        {"SetPrnD620", "cmb領収書金額サイズ", "", "19"},  // pick-only
        {"SetPrnD620", "cmb領収書番号区分", "", "19"},
        {"SetPrnD630", "cmb顧客名フォント", "x1-5ab", "9"},
        {"SetPrnD640", "cmb自社名サイズ", "", "19"},
        {"SetPrnD650", "cmb顧客名サイズ", "", "19"},
        {"SetPrnDA4", "cmb自社名フォント", "", "9"},
        {"SetPrnQ610", "cmb領収書金額サイズ", "15", "9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dialog) + " " + c.combo);
        PrintFormDialog* d = f.open(c.dialog);
        auto* combo = f.control<widgets::ComboBox>(d, c.combo);
        ASSERT_NE(combo, nullptr);
        combo->setEditText({});
        QTest::keyClicks(combo, "x1-5ab");
        EXPECT_EQ(combo->text(), c.typed);
        combo->setEditText("19");
        combo->lineEdit()->setCursorPosition(0);
        QTest::keyClick(combo, Qt::Key_Delete);
        EXPECT_EQ(combo->text(), c.deleted);
    }
}

TEST(PrintFormDialog, da4_colour_picks_red_and_white_cancel_and_clear_keep_it) {
    Fixture f;
    PrintFormDialog* d = f.open("SetPrnDA4");
    auto* number = f.control<widgets::NumberBox>(d, "num白紙罫線色");
    EXPECT_EQ(number->wholeValue(), 0);
    EXPECT_TRUE(d->control("numT1")->isHidden());
    f.tc.dialogs().colors.enqueue(255);
    d->pickLineColor();
    EXPECT_EQ(number->wholeValue(), 255);
    d->pickLineColor();  // cancelled
    EXPECT_EQ(number->wholeValue(), 255);
    d->cmdクリア->click();
    EXPECT_EQ(number->wholeValue(), 255);
    f.tc.dialogs().colors.enqueue(16777215);
    d->pickLineColor();
    f.tc.messages().answer(true);
    d->cmd登録->click();
    EXPECT_EQ(printsettings::ReadPrintFormRow(f.tc.ctx(), "DA4")->value("白紙罫線色").toLongLong(),
              16777215);
    f.screenshot(d, "SetPrnDA4.png");
}

TEST(PrintFormDialog, q610_clear_leaves_the_receipt_number_switch) {
    Fixture f;
    printsettings::WritePrintFormRow(f.tc.ctx(), "Q610",
                                     {{"領収書番号印刷", 1}, {"自社情報印刷", 0}});
    PrintFormDialog* d = f.open("SetPrnQ610");
    auto* number = f.control<QCheckBox>(d, "Chk領収書番号印刷");
    auto* company = f.control<QCheckBox>(d, "Chk自社情報印刷");
    EXPECT_TRUE(number->isChecked());
    EXPECT_FALSE(company->isChecked());
    d->cmdクリア->click();
    EXPECT_TRUE(number->isChecked());
    EXPECT_TRUE(company->isChecked());
}

TEST(PrintFormDialog, registering_reaches_the_next_print_through_the_cache) {
    Fixture f;
    PrintFormDialog* d = f.open("SetPrnD620");
    f.control<widgets::TextBox>(d, "txtタイトル1")->setText("納品書(控)");
    f.control<widgets::NumberBox>(d, "numTM1")->setValue(std::int64_t(120));
    f.control<widgets::ComboBox>(d, "cmb顧客名サイズ")->setCurrentIndex(0);
    f.tc.messages().answer(true);
    d->cmd登録->click();
    const int slot = f.tc->printForms.findSlot("D620");
    const core::PrintFormRecord& r = f.tc->printForms.slot(slot);
    EXPECT_EQ(r.タイトル1, "納品書(控)");
    EXPECT_EQ(r.TM1, 120);
    EXPECT_EQ(r.顧客名サイズ, 9);
    f.screenshot(d, "SetPrnD620.png");
}
