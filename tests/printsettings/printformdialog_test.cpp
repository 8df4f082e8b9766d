// The dialogs as the operator reaches them from 伝票設定: one window per form, its help, its
// key filters, the colour picker and what the next print takes from a registration.
#include "printsettings/common/ui/printformdialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTest>

#include "core/paperpicture.h"
#include "core/printform/loadprintform.h"
#include "core/ui/appshell.h"
#include "dialogfixture.h"
#include "layouts/frame/printcontext.h"
#include "layouts/invoices/rptQ610.h"
#include "layouts/slips/rpt売上伝票.h"
#include "platform/report/recordingprinttarget.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/textbox.h"
#include "printsettings/common/printformstore.h"
#include "printsettings/common/ui/sheetguide.h"
#include "printsettings/slips/ui/slipformdialogs.h"
#include "settings/ui/setdenpyo.h"
#include "support/buildfolder.h"
#include "support/fixedfontfaces.h"
#include "support/recordinginputmethod.h"
#include "support/testcontext.h"

using namespace rivo;
using printsettings::PrintFormDialog;

using Fixture = test::DialogFixture;

// The help row goes in before the first press because the dialog's help box is checked as soon as
// it opens. The second press has to bring back the same window object: a new window, or a fresh
// read of the row, would lose the operator's unsaved title.
TEST(PrintFormDialog, setdenpyo_opens_each_dialog_once_and_a_second_press_keeps_its_edits) {
    Fixture f;
    ASSERT_TRUE(f.tc->WorkDb.exec(QStringLiteral("DELETE FROM \"専用伝票HELP\"")));
    ASSERT_TRUE(f.tc->WorkDb.exec(QStringLiteral(
        "INSERT INTO \"専用伝票HELP\" (\"型番\", \"内容\") VALUES ('D610', 'ヒント')")));
    auto* setDenpyo = static_cast<settings::SetDenpyo*>(f.shell.showScreen("SetDenpyo"));
    for (const char* b : {"CmdD610", "CmdD620", "CmdD630", "CmdD640", "CmdD650", "cmdDA4",
                          "CSCmdBtn8", "CSCmdBtn9", "CSCmdBtn10"})
        EXPECT_TRUE(setDenpyo->launchers.value(b)->isEnabled()) << b;

    setDenpyo->launchers.value("CmdD610")->click();
    // Windows are looked up by dialog name, not by the name of the button. The static_cast does no
    // type check but passes a null through, so the assertion below still catches a window that did
    // not open.
    auto* d = static_cast<PrintFormDialog*>(f.shell.windows.find("SetPrnD610"));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "売上伝票 D-610");
    EXPECT_EQ(d->txtヘルプ->toPlainText(), "ヒント");
    f.screenshot(d, "SetPrnD610.png");
    f.control<widgets::TextBox>(d, "txtタイトル1")->setText("納品書");
    // A row stored meanwhile is not read again by the second press.
    ASSERT_TRUE(printsettings::WritePrintFormRow(f.tc.ctx(), "D610", {{"タイトル1", "他"}}));
    setDenpyo->launchers.value("CmdD610")->click();
    EXPECT_EQ(f.shell.windows.find("SetPrnD610"), d);
    EXPECT_EQ(f.control<widgets::TextBox>(d, "txtタイトル1")->text(), "納品書");
}

TEST(PrintFormDialog, combos_filter_keys_as_each_form_lists) {
    Fixture f;
    // The filter belongs to one form's combo, not to the column. cmb顧客名サイズ expects 15 and 9 on
    // D610 but nothing and 19 on D650, and cmb領収書金額サイズ differs between D620 and Q610. A changed
    // rule on one form therefore needs its own row here.
    const Fixture::ComboKeys cases[] = {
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
    for (const Fixture::ComboKeys& c : cases) {
        SCOPED_TRACE(std::string(c.dialog) + " " + c.combo);
        // An ASSERT inside the helper only returns from the helper. This wrapper makes such a
        // failure end the test too, and the trace above names the dialog and combo.
        ASSERT_NO_FATAL_FAILURE(f.checkComboKeys(c));
    }
}

// Colours are kept as one number with red in the lowest byte, so 255 is pure red and 255 + 255 *
// 256 + 255 * 65536 = 16777215 is white.
TEST(PrintFormDialog, da4_colour_picks_red_and_white_cancel_and_clear_keep_it) {
    Fixture f;
    PrintFormDialog* d = f.open("SetPrnDA4");
    auto* number = f.control<widgets::NumberBox>(d, "num白紙罫線色");
    EXPECT_EQ(number->wholeValue(), 0);
    // isHidden asks whether the control itself was hidden, so it does not depend on the window
    // being on screen. T1 stays one of DA4's stored columns although its control is hidden.
    EXPECT_TRUE(d->control("numT1")->isHidden());
    // One queued answer serves one call of the picker. The second pickLineColor finds the queue
    // empty, which counts as a cancel, and must leave 255 in the box.
    f.tc.dialogs().colors.enqueue(255);
    d->pickLineColor();
    EXPECT_EQ(number->wholeValue(), 255);
    d->pickLineColor();  // cancelled
    EXPECT_EQ(number->wholeValue(), 255);
    d->cmdクリア->click();
    EXPECT_EQ(number->wholeValue(), 255);
    f.tc.dialogs().colors.enqueue(16777215);
    d->pickLineColor();
    // The answer has to be waiting before the click, because the click runs the whole
    // registration, question included, before it returns.
    f.tc.messages().answer(true);
    d->cmd登録->click();
    EXPECT_EQ(printsettings::ReadPrintFormRow(f.tc.ctx(), "DA4")->value("白紙罫線色").toLongLong(),
              16777215);
    f.screenshot(d, "SetPrnDA4.png");
}

TEST(PrintFormDialog, q610_clear_leaves_the_receipt_number_switch) {
    Fixture f;
    // Both switches are stored opposite to what a cleared first opening has, which is 0 for the
    // receipt number and 1 for the company details. Clear then has to move one of them and leave
    // the other.
    ASSERT_TRUE(printsettings::WritePrintFormRow(f.tc.ctx(), "Q610",
                                                 {{"領収書番号印刷", 1}, {"自社情報印刷", 0}}));
    PrintFormDialog* d = f.open("SetPrnQ610");
    auto* number = f.control<QCheckBox>(d, "Chk領収書番号印刷");
    auto* company = f.control<QCheckBox>(d, "Chk自社情報印刷");
    EXPECT_TRUE(number->isChecked());
    EXPECT_FALSE(company->isChecked());
    d->cmdクリア->click();
    EXPECT_TRUE(number->isChecked());
    EXPECT_TRUE(company->isChecked());
}

// Follows a registration as far as the cached record that printing reads. No load is called by
// hand here, so the new values must have come into the slot through the dialog's own steps.
TEST(PrintFormDialog, registering_reaches_the_next_print_through_the_cache) {
    Fixture f;
    PrintFormDialog* d = f.open("SetPrnD620");
    f.control<widgets::TextBox>(d, "txtタイトル1")->setText("納品書(控)");
    f.control<widgets::NumberBox>(d, "numTM1")->setValue(std::int64_t(120));
    // The first size in this list is 9, the number expected in the slot below.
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

namespace {

// A guide item as "kind:text", the way the tables below name them.
QString guideName(const printsettings::GuideItem& item) {
    // The array is indexed by the enum's number, so its order has to follow GuideItem::Kind, and a
    // new kind needs a word here before an item of that kind is named.
    static const char* kinds[] = {"label", "frame", "line", "cut", "mark"};
    return QString::fromLatin1(kinds[int(item.kind)]) + u':' + item.text;
}

// Where an item stands: a cut line at its line, the rest at their middle.
int guideHeight(const printsettings::GuideItem* item) {
    // A box that starts at y 10 with height 21 ends at 30 and stands at 20. Middles let a tall
    // frame be compared with a short label.
    return item->kind == printsettings::GuideItem::Kind::CutLine ? item->box.top()
                                                                 : item->box.center().y();
}

const printsettings::GuideItem* guideItem(const PrintFormDialog* d, const QString& name) {
    for (const printsettings::GuideItem& item : d->Picture1->items())
        if (guideName(item) == name) return &item;
    return nullptr;
}

}  // namespace

// Compares the guide on each of the nine forms with a list of names, then checks the vertical
// order of chosen pairs. The names alone would still match if two labels had swapped places, so
// both checks are needed.
TEST(PrintFormDialog, each_guide_shows_its_form_picture_with_the_marks_of_its_sheet) {
    Fixture f;
    f.tc->paths.PaperFolder = test::programBuildFolder() + u'/';
    const QStringList twoCopies{"label:タイトル1", "label:タイトル2", "mark:T1",
                                "mark:T2",         "mark:TM1",        "mark:TM2",
                                "mark:TM",         "mark:LM",         "cut:切取線　1"};
    const QStringList headers{"frame:顧客情報", "frame:顧客名", "frame:自社名", "frame:自社情報"};
    const QStringList sizeHeaders{"frame:顧客情報サイズ", "frame:顧客名サイズ",
                                  "frame:自社名サイズ", "frame:自社情報サイズ"};
    struct Case {
        const char* dialog;
        const char* picture;
        QStringList items;  // every item but the short lines
        QList<std::pair<QString, QString>> above;
    } cases[] = {
        {"SetPrnLC610U", "lc610", {"label:タイトル", "mark:TM", "mark:LM"}, {}},
        {"SetPrnLC620U", "lc620", {"label:タイトル", "mark:TM", "mark:LM"}, {}},
        {"SetPrnD610",
         "d610",
         QStringList{"label:タイトル1", "label:タイトル2", "label:タイトル3", "mark:T1", "mark:T2",
                     "mark:T3", "mark:TM1", "mark:TM2", "mark:TM3", "mark:TM", "mark:LM",
                     "cut:切取線　1", "cut:切取線　2"} +
             headers,
         {{"label:タイトル1", "cut:切取線　1"},
          {"cut:切取線　1", "label:タイトル2"},
          {"label:タイトル2", "cut:切取線　2"},
          {"cut:切取線　2", "label:タイトル3"},
          {"frame:顧客情報", "frame:顧客名"},
          {"frame:自社名", "frame:自社情報"},
          {"frame:顧客名", "cut:切取線　1"}}},
        {"SetPrnD620",
         "d620",
         QStringList{"label:タイトル1", "label:タイトル2", "mark:T1", "mark:T2", "mark:TM1",
                     "mark:TM2", "mark:TM3", "mark:TM", "mark:LM", "cut:切取線　1", "cut:切取線　1",
                     "frame:領収書自社名", "frame:領収書自社情報"} +
             headers,
         {{"label:タイトル1", "label:タイトル2"},
          {"mark:TM2", "mark:TM3"},
          {"frame:顧客情報", "frame:顧客名"},
          {"frame:自社名", "frame:自社情報"},
          {"frame:領収書自社名", "frame:領収書自社情報"},
          {"mark:TM3", "frame:領収書自社名"}}},
        {"SetPrnD630",
         "d630",
         twoCopies + headers,
         {{"label:タイトル1", "cut:切取線　1"},
          {"cut:切取線　1", "label:タイトル2"},
          {"frame:顧客情報", "frame:顧客名"},
          {"frame:自社名", "frame:自社情報"}}},
        {"SetPrnD640",
         "d640",
         QStringList{"label:タイトル", "mark:T1", "mark:TM", "mark:LM"} + sizeHeaders,
         {{"frame:顧客情報サイズ", "frame:顧客名サイズ"},
          {"frame:自社名サイズ", "frame:自社情報サイズ"}}},
        {"SetPrnD650",
         "d650",
         twoCopies + sizeHeaders,
         {{"label:タイトル1", "cut:切取線　1"},
          {"cut:切取線　1", "label:タイトル2"},
          {"frame:顧客情報サイズ", "frame:顧客名サイズ"},
          {"frame:自社名サイズ", "frame:自社情報サイズ"}}},
        {"SetPrnDA4",
         "da4",
         QStringList{"label:タイトル", "mark:TM", "mark:LM"} + headers,
         {{"frame:顧客情報", "frame:顧客名"}, {"frame:自社名", "frame:自社情報"}}},
        {"SetPrnQ610",
         "q610",
         {"mark:TM", "mark:LM", "frame:顧客名", "frame:金額", "frame:自社名", "frame:自社情報"},
         {{"frame:顧客名", "frame:金額"},
          {"frame:金額", "frame:自社名"},
          {"frame:自社名", "frame:自社情報"}}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        const QString picture =
            core::PaperPicturePath(f.tc->paths.PaperFolder, c.picture, core::PaperPicture::Large);
        // Checked apart from hasPicture, so a picture absent from the build folder can be told
        // from one the dialog failed to load.
        EXPECT_TRUE(QFileInfo::exists(picture)) << picture.toStdString();
        PrintFormDialog* d = f.open(c.dialog);
        EXPECT_TRUE(d->Picture1->hasPicture());
        f.screenshot(d, QString::fromLatin1(c.dialog) + ".png");

        QStringList shown;
        // The picture spans 0 to width - 1 and 0 to height - 1, so an item starting exactly at the
        // width counts as outside. Only the top left corner is tested; a box may still run over
        // the far edge.
        const QRect inside(0, 0, d->profile().pictureWidth, d->profile().pictureHeight);
        for (const printsettings::GuideItem& item : d->Picture1->items()) {
            EXPECT_TRUE(inside.contains(item.box.topLeft())) << guideName(item).toStdString();
            if (item.kind != printsettings::GuideItem::Kind::Line) shown << guideName(item);
        }
        shown.sort();
        c.items.sort();
        EXPECT_EQ(shown, c.items);
        for (const auto& [upper, lower] : c.above) {
            const auto *u = guideItem(d, upper), *l = guideItem(d, lower);
            ASSERT_TRUE(u && l) << upper.toStdString() << " " << lower.toStdString();
            EXPECT_LT(guideHeight(u), guideHeight(l)) << upper.toStdString();
        }
        // TM marks the top edge and LM the left edge, each with its short line.
        EXPECT_LT(guideItem(d, "mark:TM")->box.top(), inside.height() / 12);
        EXPECT_LT(guideItem(d, "mark:LM")->box.left(), inside.width() / 12);
    }
}

namespace {

// One print of a form with the slot the registration reloaded, as the next print takes it.
report::Page printOnce(report::Report& layout) {
    report::RecordingPrintTarget target;
    EXPECT_TRUE(layout.printReport(target, false));
    EXPECT_EQ(target.printed.size(), 1);
    return target.printed.value(0).pages().value(0);
}

// Prints one slip with one detail line and the same inputs on each call, so two pages can differ
// only through the cached D610 record.
report::Page printD610(test::TestContext& tc) {
    layouts::PrintContext print;
    print.slip.CustomerName = QStringLiteral("山田商店");
    print.slip.TotalPages = print.slip.CurrentPage = print.PageLineCount = 1;
    // Without the DELETE the second print would meet the detail row left by the first.
    EXPECT_TRUE(tc->WorkDb.exec(QStringLiteral("DELETE FROM \"w売伝明細印刷\"")));
    EXPECT_TRUE(tc->WorkDb.exec(
        QStringLiteral("INSERT INTO \"w売伝明細印刷\" (\"行番号\", \"商品名\", "
                       "\"数量\", \"単価\", \"金額\") VALUES (1, '商品', 1, 100, 100)")));
    print.PrintFormSlot = tc->printForms.findSlot(QStringLiteral("D610"));
    layouts::rpt売上伝票 layout(tc.ctx(), print);
    return printOnce(layout);
}

report::Page printQ610(test::TestContext& tc) {
    layouts::PrintContext print;
    print.receipt.CustomerName = QStringLiteral("山田商店 様");
    print.receipt.Amount = QStringLiteral("1,500");
    print.PrintFormSlot = tc->printForms.findSlot(QStringLiteral("Q610"));
    layouts::rptQ610 layout(tc.ctx(), print);
    return printOnce(layout);
}

}  // namespace

// Registers and prints, then edits, registers and prints again. Positions are compared as
// differences because the place of a title at offset 0 belongs to the layout: an LM of 300 has to
// move it exactly 300 units right, and a TM of -150 exactly 150 up.
TEST(PrintFormDialog, d610_and_q610_registrations_reach_the_next_laid_out_page) {
    Fixture f;
    f.tc.messages().answer(true);
    PrintFormDialog* d = f.open("SetPrnD610");
    d->cmd登録->click();
    const report::Page before = printD610(f.tc);
    f.control<widgets::TextBox>(d, "txtタイトル1")->setText("御請求書");
    f.control<widgets::NumberBox>(d, "numLM")->setValue(std::int64_t(300));
    f.control<widgets::NumberBox>(d, "numTM")->setValue(std::int64_t(-150));
    f.control<widgets::ComboBox>(d, "cmb顧客名サイズ")->setEditText("19");  // typed, not listed
    // The first answer was used up by the first registration, so this one needs its own.
    f.tc.messages().answer(true);
    d->cmd登録->click();
    const report::Page after = printD610(f.tc);
    const report::DrawItem title = after.itemsOf("txt売伝タイトル1").value(0);
    EXPECT_EQ(title.text, "御請求書");
    EXPECT_EQ(title.box.left() - before.itemsOf("txt売伝タイトル1").value(0).box.left(), 300);
    EXPECT_EQ(title.box.top() - before.itemsOf("txt売伝タイトル1").value(0).box.top(), -150);
    EXPECT_EQ(after.itemsOf("txt顧客名").value(0).font.size, 19);

    f.tc.messages().answer(true);
    d = f.open("SetPrnQ610");
    d->cmd登録->click();
    const report::Page receiptBefore = printQ610(f.tc);
    // The signs are swapped against the slip, so between them the two forms cover both directions
    // on both axes.
    f.control<widgets::NumberBox>(d, "numLM")->setValue(std::int64_t(-99));
    f.control<widgets::NumberBox>(d, "numTM")->setValue(std::int64_t(450));
    f.control<widgets::ComboBox>(d, "cmb領収書金額サイズ")->setEditText("33");
    f.tc.messages().answer(true);
    d->cmd登録->click();
    const report::Page receipt = printQ610(f.tc);
    const report::DrawItem amount = receipt.itemsOf("txt領収書金額").value(0);
    const report::DrawItem amountBefore = receiptBefore.itemsOf("txt領収書金額").value(0);
    EXPECT_EQ(amount.box.left() - amountBefore.box.left(), -99);
    EXPECT_EQ(amount.box.top() - amountBefore.box.top(), 450);
    EXPECT_EQ(amount.font.size, 33);
}
