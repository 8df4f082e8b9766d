#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "core/context.h"
#include "core/counters.h"
#include "core/messages/showmsg.h"
#include "core/totallimit.h"
#include "core/ui/appshell.h"
#include "layouts/frame/printcontext.h"
#include "platform/db/recordset.h"
#include "platform/report/pdfwriter.h"
#include "platform/report/qtprinttarget.h"
#include "platform/report/recordingprinttarget.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/textbox.h"
#include "slip/ui/uden.h"
#include "slip/ui/udenregisterpanel.h"
#include "support/ledgercheck.h"
#include "support/ledgerrows.h"
#include "support/printerdialog.h"
#include "support/privatecups.h"
#include "support/recordinginputmethod.h"
#include "support/testcontext.h"
#include "udenprintfixture.h"

namespace rivo::slip {
namespace {

using Choice = UdenRegisterPanel::Choice;

// The slip screen with a recording print target in the shell, holding a two-line slip.
class UdenPrintTest : public UdenPrintingTest {
protected:
    void SetUp() override {
        t->settings.SlipPaperSetting = "D-610";
        t->settings.CompanyName = "株式会社リボ商会";
        SalesSlip s;
        s.txt伝票番号 = "1";
        s.txt日付 = QDate(2024, 5, 20);
        s.txtTime = "10:00:00";
        s.cmb顧客名 = "山田商店";
        s.cmb敬称 = "様";
        s.lines[0].商品名 = "りんご";
        s.lines[0].数量 = Money::fromYen(2);
        s.lines[0].単価 = Money::fromYen(120);
        s.lines[0].金額 = Money::fromYen(240);
        s.lines[2].商品名 = "みかん";
        s.lines[2].数量 = Money::parse("1.5");
        s.lines[2].単価 = Money::fromYen(300);
        s.lines[2].金額 = Money::fromYen(450);
        openOn(s);
    }
    void choose(Choice choice, const QString& paper = "D-610") {
        screen->ui().cmb売上伝票用紙->setText(paper);
        screen->ui().cmd登録->click();
        static_cast<widgets::PictureButton*>(screen->registerPanel().choiceButton(choice))->click();
    }
    int ledgerRows() { return test::countRows(t.ctx(), "顧客元帳"); }
};

// Every paper prints and previews what the screen shows; neither registers the slip.
TEST_F(UdenPrintTest, print_and_preview_every_paper_without_registering) {
    QTemporaryDir dir;
    for (const QString paper : {"D-610", "D-620", "D-630", "D-640", "D-650", "A4白紙"}) {
        SCOPED_TRACE(paper.toStdString());
        target.printed.clear();
        target.previews.clear();
        choose(Choice::Print, paper);
        choose(Choice::Preview, paper);
        ASSERT_EQ(target.printed.size(), 1);
        ASSERT_EQ(target.previews.size(), 1);
        EXPECT_FALSE(screen->ui().SelEnt->isVisible());
        const QString pdf = dir.path() + "/" + paper + ".pdf";
        ASSERT_TRUE(report::writePdf(target.printed[0], pdf));
        QProcess p;
        p.start("pdftotext", {"-layout", pdf, "-"});
        p.waitForFinished();
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_TRUE(text.contains("山田商店"));
        EXPECT_TRUE(text.contains("みかん"));
        // The blank-A4 note prints the date as the box shows it.
        EXPECT_TRUE(text.contains(paper == "A4白紙" ? "24/05/20" : "2024/05/20"));
    }
    EXPECT_EQ(ledgerRows(), 0);
}

TEST_F(UdenPrintTest, register_and_print_asks_first_and_registers_after_printing) {
    t.messages().answer(false);
    choose(Choice::RegisterAndPrint);
    EXPECT_TRUE(target.printed.isEmpty());
    EXPECT_EQ(ledgerRows(), 0);
    EXPECT_TRUE(screen->ui().SelEnt->isVisible()) << "No leaves the panel open";
    EXPECT_EQ(t.messages().shown.last().text, "山田商店  を登録します。よろしいですか");

    // A cancelled printer dialog still registers what was confirmed.
    target.dialogAnswers = {false};
    t.messages().answer(true);
    choose(Choice::RegisterAndPrint);
    EXPECT_TRUE(target.printed.isEmpty());
    EXPECT_GT(ledgerRows(), 0);
}

// The queue refuses every job (a print target that fails, as a CUPS queue that rejects jobs):
// each print says so and ends there, what was confirmed is registered all the same, and no
// receipt number is used up.
TEST_F(UdenPrintTest, a_print_the_system_refuses_is_told_and_the_slip_still_registers) {
    const db::FieldValues form{{"型番", "D620"}};
    ASSERT_TRUE(db::replaceRow(
        t->DataDb, "印刷フォーム", form,
        form + db::FieldValues{{"領収書番号印刷", 1}, {"領収書番号区分", "独自番号"}}));
    core::ReceiptNoCounter(t.ctx(), core::CounterOp::Set, "41");
    const QString failed = QString::fromUtf16(core::kPrintFailedText);
    target.refusing = true;
    choose(Choice::Print, "D-620");
    ASSERT_EQ(t.messages().shown.size(), 1);
    EXPECT_EQ(t.messages().shown[0].text, failed);
    EXPECT_EQ(target.refusedJobs, 1) << "the run ends at the refused job";
    EXPECT_EQ(core::ReceiptNoCounter(t.ctx(), core::CounterOp::Get), "42")
        << "no receipt number used up";

    // The same print taken by the queue uses the number up.
    target.refusing = false;
    t.messages().shown.clear();
    choose(Choice::Print, "D-620");
    EXPECT_TRUE(t.messages().shown.isEmpty());
    EXPECT_EQ(core::ReceiptNoCounter(t.ctx(), core::CounterOp::Get), "43");
    EXPECT_EQ(ledgerRows(), 0);

    target.refusing = true;
    t.messages().answer(true);
    choose(Choice::RegisterAndPrint, "D-620");
    ASSERT_EQ(t.messages().shown.size(), 3);
    EXPECT_EQ(t.messages().shown[1].text, failed);
    EXPECT_EQ(t.messages().shown[2].kind, "完了");
    EXPECT_GT(ledgerRows(), 0);
    EXPECT_EQ(core::ReceiptNoCounter(t.ctx(), core::CounterOp::Get), "43");
}

// The same through a CUPS queue of the test's own that rejects jobs: the print ends at its
// first job naming the queue and its reason, what was confirmed is registered, and no receipt
// number is used up; the queue taking jobs again gets the slip and uses the number up.
TEST_F(UdenPrintTest, a_queue_that_rejects_jobs_ends_the_print_and_uses_no_receipt_number) {
    RIVO_PRIVATE_CUPS(cups);
    report::QtPrintTarget queueTarget;
    shell.printTarget = &queueTarget;
    const db::FieldValues form{{"型番", "D620"}};
    ASSERT_TRUE(db::replaceRow(
        t->DataDb, "印刷フォーム", form,
        form + db::FieldValues{{"領収書番号印刷", 1}, {"領収書番号区分", "独自番号"}}));
    core::ReceiptNoCounter(t.ctx(), core::CounterOp::Set, "41");
    const QString refused = core::PrintRefusedText(cups.queue(), report::PrintRefusal::NotAccepting,
                                                   "用紙切れのため停止中");
    const auto counter = [&] { return core::ReceiptNoCounter(t.ctx(), core::CounterOp::Get); };

    ASSERT_TRUE(cups.reject("用紙切れのため停止中"));
    test::answerPrinterDialog(QString());
    choose(Choice::Print, "D-620");
    ASSERT_EQ(t.messages().shown.size(), 1);
    EXPECT_EQ(t.messages().shown[0].text, refused);
    EXPECT_EQ(counter(), "42");

    ASSERT_TRUE(cups.accept());
    t.messages().shown.clear();
    test::answerPrinterDialog(QString());
    choose(Choice::Print, "D-620");
    EXPECT_TRUE(t.messages().shown.isEmpty());
    EXPECT_EQ(cups.waitForJobs(1).size(), 1);
    EXPECT_EQ(counter(), "43");

    ASSERT_TRUE(cups.reject("用紙切れのため停止中"));
    t.messages().answer(true);
    test::answerPrinterDialog(QString());
    choose(Choice::RegisterAndPrint, "D-620");
    ASSERT_EQ(t.messages().shown.size(), 3);
    EXPECT_EQ(t.messages().shown[1].text, refused);
    EXPECT_EQ(t.messages().shown[2].kind, "完了");
    EXPECT_GT(ledgerRows(), 0);
    EXPECT_EQ(counter(), "43");
    EXPECT_EQ(cups.jobs().size(), 1);
}

// A slip of three D-610 pages prints one job a page through a CUPS queue of the test's own:
// the copies chosen in the printer dialog (and their collation) reach every page's job.
TEST_F(UdenPrintTest, the_dialogs_copies_reach_every_page_of_a_slip) {
    RIVO_PRIVATE_CUPS(cups);
    SalesSlip s;
    s.txt伝票番号 = "1002";
    s.txt日付 = QDate(2024, 5, 20);
    s.txtTime = "10:00:00";
    s.cmb顧客名 = "山田商店";
    for (int i = 0; i < 13; ++i) {
        s.lines[i].商品名 = QStringLiteral("商品%1").arg(i + 1);
        s.lines[i].数量 = Money::fromYen(1);
        s.lines[i].単価 = Money::fromYen(100);
        s.lines[i].金額 = Money::fromYen(100);
    }
    openOn(s);
    report::QtPrintTarget queueTarget;
    shell.printTarget = &queueTarget;
    test::answerPrinterDialog(test::PrinterDialogAnswer{.copies = 2});
    choose(Choice::Print);
    EXPECT_TRUE(t.messages().shown.isEmpty());
    const QStringList jobs = cups.waitForJobs(3);
    ASSERT_EQ(jobs.size(), 3);
    for (const QString& job : jobs) {
        const QString options = test::PrivateCups::optionsOf(job);
        EXPECT_TRUE(options.startsWith("copies=2 ")) << options.toStdString();
        EXPECT_TRUE(options.contains(" Collate ")) << options.toStdString();
    }
}

TEST_F(UdenPrintTest, undated_print_prints_without_date_then_registers) {
    t.messages().answer(true);
    choose(Choice::UndatedPrint, "D-640");
    ASSERT_EQ(target.printed.size(), 1);
    EXPECT_EQ(target.printed[0].page(0).textOf("txt日付"), "");
    EXPECT_EQ(target.printed[0].page(0).textOf("txt商品名"), "りんご");
    EXPECT_GT(ledgerRows(), 0);
    EXPECT_EQ(screen->ui().customer.cmb顧客名->text(), "")
        << "the screen is cleared for the next slip";
}

// The date style saved in the settings while the slip is open is the one its prints use,
// either way round: the pre-printed slip and the blank-A4 note both print the date, in the
// new style.
TEST_F(UdenPrintTest, a_print_uses_the_date_style_in_force_when_it_prints) {
    const struct {
        const char* opened;
        const char* saved;
        const char* d610;
        const char* da4;
    } cases[] = {{"西暦", "和暦", "R 06/05/20", "令和 06年05月20日"},
                 {"和暦", "西暦", "2024/05/20", "24/05/20"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opened);
        t->settings.EraDisplaySetting = c.opened;
        screen->Forminit();  // the slip's date boxes as the screen opened in that style
        t->settings.EraDisplaySetting = c.saved;  // as the settings screen's save reloads it
        for (const QString paper : {"D-610", "A4白紙"}) {
            SCOPED_TRACE(paper.toStdString());
            target.previews.clear();
            choose(Choice::Preview, paper);
            ASSERT_EQ(target.previews.size(), 1);
            const report::Page& page = target.previews[0].page(0);
            if (paper == "D-610")
                EXPECT_EQ(page.textOf("txt日付"), c.d610);
            else
                EXPECT_EQ(page.textOf("txtCday"), c.da4);
        }
    }
}

// Totals registration refuses are not printed either: the paper would show a tax of 0. The
// refusal names the total, and a slip within the limit prints as before.
TEST_F(UdenPrintTest, totals_beyond_what_an_amount_holds_are_refused_before_printing) {
    SalesSlip big;
    big.txt伝票番号 = "2";
    big.txt日付 = QDate(2024, 5, 20);
    big.cmb顧客名 = "山田商店";
    for (int i = 0; i < 2; ++i) {
        big.lines[i].商品名 = "大口";
        big.lines[i].数量 = Money::fromYen(1000);
        big.lines[i].単価 = Money::fromYen(9'999'999);
        big.lines[i].金額 = Money::fromYen(9'999'999'000);
    }
    ASSERT_TRUE(screen->showSlip(big));
    for (const Choice choice : {Choice::Print, Choice::Preview}) {
        t.messages().shown.clear();
        choose(choice);
        ASSERT_EQ(t.messages().shown.size(), 1);
        EXPECT_EQ(t.messages().shown[0].text,
                  core::TotalTooLargeToPrintText(QStringLiteral("税抜計")));
    }
    EXPECT_TRUE(target.printed.isEmpty());
    EXPECT_TRUE(target.previews.isEmpty());

    big.lines[1] = {};
    ASSERT_TRUE(screen->showSlip(big));
    choose(Choice::Preview);
    EXPECT_EQ(target.previews.size(), 1);
    EXPECT_EQ(ledgerRows(), 0);
    EXPECT_TRUE(test::ledgerConsistent(t.ctx()));
}

}  // namespace
}  // namespace rivo::slip
