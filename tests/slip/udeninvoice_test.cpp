/*
 * Drives the invoice panel of the slip screen and checks what reaches a recording print target. A
 * test picks a paper, opens the panel with F8 and clicks one of its choices; the recorded
 * documents, the form in the print slot and the widgets then show the outcome. Paper B-650 also
 * brings up the receipt panel, whose number, date and proviso are followed from the settings, the
 * slip and the code list to the printed stub.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QTemporaryDir>

#include "core/counters.h"
#include "core/ui/appshell.h"
#include "layouts/frame/printcontext.h"
#include "platform/db/recordset.h"
#include "platform/report/recordingprinttarget.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/keypreview.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/textbox.h"
#include "platform/widgets/twips.h"
#include "slip/ui/uden.h"
#include "slip/ui/udeninvoicepanel.h"
#include "support/recordinginputmethod.h"
#include "support/testcontext.h"
#include "udenprintfixture.h"

namespace rivo::slip {
namespace {

using Choice = UdenInvoicePanel::Choice;

// The slip screen with a two-line slip and a recording print target, opened on the invoice
// panel's papers.
class UdenInvoiceTest : public UdenPrintingTest {
protected:
    void SetUp() override {
        // This paper stands in when the paper box is empty: the case with no paper expects form
        // B620.
        t->settings.InvoicePaperSetting = "B-620";
        SalesSlip s;
        s.txt伝票番号 = "7";
        s.txt日付 = QDate(2024, 5, 20);
        s.cmb顧客名 = "山田商店";
        s.cmb敬称 = "様";
        s.txt入金 = "500";
        s.lines[0].商品名 = "りんご";
        s.lines[0].数量 = Money::fromYen(2);
        s.lines[0].単価 = Money::fromYen(120);
        s.lines[0].金額 = Money::fromYen(240);
        s.lines[2].商品名 = "みかん";
        s.lines[2].数量 = Money::fromYen(1);
        s.lines[2].単価 = Money::fromYen(300);
        s.lines[2].金額 = Money::fromYen(300);
        openOn(s);
    }
    void setForm(const db::FieldValues& values) {
        // The form key has no dash, while the paper name in the box does: B-650 on screen is B650
        // in the table.
        const db::FieldValues key{{"型番", "B650"}};
        ASSERT_TRUE(db::replaceRow(t->DataDb, "印刷フォーム", key, key + values));
    }
    void choose(Choice choice) {
        static_cast<widgets::PictureButton*>(screen->invoicePanel().choiceButton(choice))->click();
    }
    void pressF8() {
        // The key is sent to the widget with the focus, so the focus is first put on a known box
        // of the screen.
        screen->ui().txt伝票番号->setFocus();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &press);
    }
    // Takes the paper, as the operator picks it and leaves the box.
    void pickPaper(const QString& paper) {
        screen->ui().cmb請求明細用紙->setFocus();
        screen->ui().cmb請求明細用紙->setText(paper);
        screen->invoicePanel().choiceButton(Choice::Print)->setFocus();
    }
    // Looks up the form that the last run left in the print slot, so it means something only after
    // a print or a preview.
    QString printedForm() { return t->printForms.at(print.PrintFormSlot)->型番; }
    QWidget* focused() const { return QApplication::focusWidget(); }
};

// Each button runs the paper's driver at once, without a question, then puts the panel away
// and returns to the slip number; 閉じる prints nothing.
TEST_F(UdenInvoiceTest, buttons_print_on_the_chosen_paper_and_close_the_panel) {
    struct Case {
        const char* paper;
        Choice choice;
        const char* form;
        int printed, previewed;
    };
    // An empty form name marks the case that prints nothing, and the form check is skipped for it.
    const Case cases[] = {
        {"B-610", Choice::Print, "B610", 1, 0},   {"B-630", Choice::UndatedPrint, "B630", 1, 0},
        {"B-640", Choice::Preview, "B640", 0, 1}, {"A4白紙", Choice::Preview, "BA4", 0, 1},
        {"", Choice::Print, "B620", 1, 0},        {"B-650", Choice::Print, "B650", 1, 0},
        {"B-650", Choice::Close, "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.paper) + " " + std::to_string(c.choice));
        target.printed.clear();
        target.previews.clear();
        // Clears the slot between cases, so a form chosen in the previous round cannot satisfy
        // this one.
        print.PrintFormSlot = 0;
        pickPaper(c.paper);
        pressF8();
        ASSERT_TRUE(screen->ui().Sel請求書->isVisible());
        EXPECT_EQ(focused(), screen->invoicePanel().choiceButton(Choice::Print));
        choose(c.choice);
        EXPECT_EQ(target.printed.size(), c.printed);
        EXPECT_EQ(target.previews.size(), c.previewed);
        if (*c.form) {
            EXPECT_EQ(printedForm(), c.form);
        }
        // Joins both lists, as a case fills at most one of them; after a close both are empty and
        // the loop does nothing.
        for (const report::Document& d : target.printed + target.previews)
            EXPECT_TRUE(d.page(0).textOf("txt顧客名").startsWith("山田商店"));
        EXPECT_FALSE(screen->ui().Sel請求書->isVisible());
        EXPECT_FALSE(screen->ui().Cn但書->isVisible());
        EXPECT_EQ(focused(), screen->ui().txt伝票番号);
    }
    EXPECT_TRUE(t.messages().shown.isEmpty());
}

// The proposal is only read: closing and opening again shows it again, a preview keeps it,
// a printed stub uses it up.
TEST_F(UdenInvoiceTest, receipt_panel_of_b650_proposes_the_next_number_until_printed) {
    setForm({{"領収書番号印刷", 1}, {"領収書番号区分", "独自番号"}});
    // The counter holds the last number used, so 41 makes 42 the next proposal.
    core::ReceiptNoCounter(t.ctx(), core::CounterOp::Set, "41");
    pickPaper("B-650");
    Uden& w = *screen;
    // Opens the panel, checks the layout with the number row and returns the proposed number, or 0
    // for an empty box.
    const auto proposed = [&] {
        pressF8();
        EXPECT_TRUE(w.ui().Cn但書->isVisible());
        EXPECT_TRUE(w.ui().num領収証番号->isVisible());
        EXPECT_EQ(w.ui().Cn但書->height(), widgets::px(2355));
        EXPECT_EQ(w.ui().Cn但書1->height(), widgets::px(2235));
        return w.ui().num領収証番号->value().value_or(Money()).wholeYen();
    };
    EXPECT_EQ(proposed(), 42);
    choose(Choice::Close);
    EXPECT_EQ(proposed(), 42);
    choose(Choice::Preview);
    EXPECT_EQ(proposed(), 42);
    choose(Choice::Print);
    ASSERT_EQ(target.printed.size(), 1);
    EXPECT_EQ(target.printed[0].page(0).textOf("txt領収書番号"), "42");
    // Printing 42 moved the counter on, where the close and the preview before it had left it
    // alone.
    EXPECT_EQ(proposed(), 43);

    // With this kind the number comes from the slip, which SetUp numbered 7, and the counter plays
    // no part.
    setForm({{"領収書番号印刷", 1}, {"領収書番号区分", "売上伝票"}});
    EXPECT_EQ(proposed(), 7) << "the slip number";

    setForm({{"領収書番号印刷", 0}});
    pressF8();
    EXPECT_FALSE(w.ui().num領収証番号->isVisible());
    EXPECT_FALSE(w.ui().Cn但書->findChild<QLabel*>("Lbl領収証番号印刷")->isVisible());
    // Without the number row both frames are 480 lower: 2355 becomes 1875 and 2235 becomes 1755.
    EXPECT_EQ(w.ui().Cn但書->height(), widgets::px(1875));
    EXPECT_EQ(w.ui().Cn但書1->height(), widgets::px(1755));

    // Leaving the paper box runs the same set-up; another paper puts the receipt panel away.
    setForm({{"領収書番号印刷", 1}, {"領収書番号区分", "独自番号"}});
    // Emptied first, so the 43 expected below must come from leaving the paper box and not from an
    // earlier opening.
    w.ui().num領収証番号->clearValue();
    pickPaper("B-650");
    EXPECT_EQ(w.ui().num領収証番号->value(), Money::fromYen(43));
    pickPaper("B-640");
    EXPECT_FALSE(w.ui().Cn但書->isVisible());
}

TEST_F(UdenInvoiceTest, receipt_date_and_proviso_from_the_slip_and_the_list) {
    Uden& w = *screen;
    pickPaper("B-650");
    // A leftover date shows that opening the panel overwrites the box even when the slip has
    // nothing to put there.
    w.ui().Dt領収証日付->setValue(QDate(2024, 1, 1));
    pressF8();
    EXPECT_TRUE(w.ui().Dt領収証日付->isEmpty()) << "the slip has no payment date";
    EXPECT_EQ(w.ui().cmb但書->text(), "") << "an empty proviso list";

    for (const auto& [code, value] :
         {std::pair<const char*, QVariant>{"01", "お品代"}, {"02", QVariant()}})
        ASSERT_TRUE(t->DataDb.exec(
            "INSERT INTO コードマスタ (kcode, code, sname) VALUES ('但書', ?, ?)", {code, value}));
    // The rows went straight into the database after the screen was built, so its list has to be
    // reloaded by hand.
    w.Read但書();
    w.ui().customer.txt入金日付->setValue(QDate(2024, 5, 18));
    pressF8();
    EXPECT_EQ(w.ui().Dt領収証日付->value(), QDate(2024, 5, 18));
    // The entry with a value is proposed; code 02 has a NULL name.
    EXPECT_EQ(w.ui().cmb但書->text(), "お品代");

    // A new proviso: registered, the list reloaded, printed on the stub.
    w.ui().cmb但書->setText("飲食代として");
    choose(Choice::Preview);
    EXPECT_GE(w.ui().cmb但書->findText("飲食代として"), 0);
    EXPECT_EQ(target.previews.last().page(0).textOf("txt但書"), "飲食代として");
    // The stub prints the day apart from the rest of the date: 18 from 2024-05-18.
    EXPECT_EQ(target.previews.last().page(0).textOf("txtDD"), "18");
}

// The panel and the receipt panel in both heights, against the rows of the receipt frame.
TEST_F(UdenInvoiceTest, receipt_rows_stand_where_the_frame_puts_them) {
    Uden& w = *screen;
    // Tops are measured inside the inner frame, the parent checked below, and converted by
    // widgets::px.
    const std::pair<QWidget*, int> rows[] = {{w.ui().cmb但書, 480},
                                             {w.ui().Dt領収証日付, 930},
                                             {w.ui().num領収証金額, 1340},
                                             {w.ui().num領収証番号, 1800}};
    for (const auto& [box, top] : rows) {
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_EQ(box->parentWidget(), w.ui().Cn但書1);
        EXPECT_EQ(box->y(), widgets::px(top));
    }
    EXPECT_EQ(w.ui().num領収証金額->height(), widgets::px(345));

    QTemporaryDir dir;
    // With the environment variable set, the directory outlives the test and receives pictures of
    // both layouts; otherwise nothing is saved and the directory is removed.
    const bool keep = qEnvironmentVariableIsSet("RIVO_KEEP_PDF");
    if (keep) dir.setAutoRemove(false);
    pickPaper("B-650");
    // Runs the taller layout with the number row, then the lower one without it.
    for (int numbers : {1, 0}) {
        setForm({{"領収書番号印刷", numbers}, {"領収書番号区分", "独自番号"}});
        pressF8();
        ASSERT_TRUE(w.ui().Cn但書->isVisible());
        if (keep) {
            w.grab().save(dir.path() + QString("/uden_b650_%1.png").arg(numbers));
            w.ui().Cn但書->grab().save(dir.path() + QString("/cn但書_%1.png").arg(numbers));
        }
    }
    if (keep) qInfo("kept %s", qPrintable(dir.path()));
}

}  // namespace
}  // namespace rivo::slip
