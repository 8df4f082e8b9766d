/*
 * Checks the receipt screen: when a receipt number is used up, what the printed page holds, how
 * the marks around the amount are stored and how the customer lookup fills its box. Each test
 * builds a Fixture, which seeds the database and settings and registers the screen, then opens the
 * screen and works its boxes and buttons. The stored counter is read through next, apart from the
 * number the screen shows, because the two differ after a print. Pages go to a recording target,
 * except in the one test that prints through a real CUPS queue.
 */
#include "analysis/ui/frmreceipt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QTest>

#include "core/context.h"
#include "core/counters.h"
#include "core/messages/showmsg.h"
#include "core/ui/appshell.h"
#include "layouts/frame/printcontext.h"
#include "lookup/common/lookups.h"
#include "platform/db/recordset.h"
#include "platform/report/qtprinttarget.h"
#include "platform/report/recordingprinttarget.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/textbox.h"
#include "support/printerdialog.h"
#include "support/privatecups.h"
#include "support/recordinginputmethod.h"
#include "support/testcontext.h"

using namespace rivo;
using analysis::FrmReceipt;

namespace {

// Answers the customer lookup at once with whatever name holds at that moment, so a test can
// change the answer between two clicks. An empty name plays the operator who chooses nothing.
class OneCustomer : public lookup::Lookups {
public:
    lookup::CustomerChoice lookupCustomer(core::Context&) override { return {name, {}}; }
    lookup::PostalEntry pickPostalAddress(core::Context&) override { return {}; }
    QString name;
};

struct Fixture {
    test::TestContext tc;
    test::RecordingInputMethod ime;
    core::AppShell shell{tc.ctx(), ime};
    report::RecordingPrintTarget target;
    layouts::PrintContext print;
    OneCustomer lookups;
    // With numbers false the form's row switches receipt numbering off. The row and the counter
    // are written before any screen opens, so a screen finds them in place.
    explicit Fixture(bool numbers = true) {
        shell.printTarget = &target;
        shell.printContext = &print;
        const db::FieldValues key{{QStringLiteral("型番"), QStringLiteral("Q610")}};
        EXPECT_TRUE(db::replaceRow(
            tc->DataDb, QStringLiteral("印刷フォーム"), key,
            key + db::FieldValues{{QStringLiteral("領収書番号印刷"), numbers ? 1 : 0}}));
        // The last number used is 41, so the screen proposes 42. The two marks are what later
        // surrounds the printed amount.
        EXPECT_TRUE(
            tc->DataDb.exec(QStringLiteral("UPDATE \"自社情報\" SET \"領収証番号max\" = 41, "
                                           "\"領収証記号前\" = '￥', \"領収証記号後\" = '※'")));
        tc->settings.CompanyPostalCode = QStringLiteral("1000001");
        tc->settings.CompanyAddress = QStringLiteral("A");
        tc->settings.CompanyPhone = QStringLiteral("B");
        tc->settings.EraDisplaySetting = QStringLiteral("和暦");
        // The factory captures this and passes lookups by reference, so no screen may outlive the
        // fixture.
        shell.addScreen(QStringLiteral("Frm領収書"),
                        [this](core::AppShell& s) { return new FrmReceipt(s, lookups); });
    }
    // Runs before the members are destroyed: the screens are closed and their pending deletions
    // carried out while the shell and lookups still exist.
    ~Fixture() {
        shell.windows.closeAllExcept(nullptr);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    FrmReceipt* open() {
        return static_cast<FrmReceipt*>(shell.showScreen(QStringLiteral("Frm領収書"), false));
    }
    // Only reads the number that would come next; repeated calls give the same answer until a
    // print moves the counter.
    QString next() { return core::ReceiptNoCounter(tc.ctx(), core::CounterOp::Get); }
};

}  // namespace

TEST(FrmReceipt, printing_stores_the_number_and_clear_proposes_the_next) {
    Fixture f;
    FrmReceipt* screen = f.open();
    EXPECT_EQ(screen->num領収書番号MAX->text(), QStringLiteral("42"));
    screen->num金額->setValue(12345);
    screen->cmd印刷1->click();  // preview
    EXPECT_EQ(f.next(), QStringLiteral("42"));
    // One refusal is queued. It is spent on the next click, and the dialog after that is accepted.
    f.target.dialogAnswers = {false};
    screen->cmd印刷0->click();  // cancelled dialog
    EXPECT_EQ(f.next(), QStringLiteral("42"));
    screen->cmd印刷0->click();
    ASSERT_EQ(f.target.printed.size(), 1);
    EXPECT_EQ(f.next(), QStringLiteral("43"));
    // The screen keeps 42, the number just printed, while the counter has moved on; only the clear
    // button fetches 43.
    EXPECT_EQ(screen->num領収書番号MAX->text(), QStringLiteral("42"));

    const report::Page& page = f.target.printed[0].page(0);
    // The amount 12345 gets its thousands separator and stands between the two stored marks. The
    // year is 2026, the eighth of its era, padded to two digits.
    EXPECT_EQ(page.textOf(QStringLiteral("txt領収書金額")), QStringLiteral("￥12,345※"));
    EXPECT_EQ(page.textOf(QStringLiteral("txt領収書番号")), QStringLiteral("42"));
    EXPECT_EQ(page.textOf(QStringLiteral("txtYY")), QStringLiteral("令和08"));
    EXPECT_EQ(f.print.receipt.CompanyInfo.toString(), QStringLiteral("〒100-0001\r\nA\r\n TEL B"));
    EXPECT_EQ(f.print.receipt.ReceiptDate.toString(), QStringLiteral("令和08年12月17日"));

    // Reprinting under an older number must not pull the counter back: after a print with 10 the
    // next number is still 43.
    screen->num領収書番号MAX->setValue(10);
    screen->cmd印刷0->click();
    EXPECT_EQ(f.next(), QStringLiteral("43"));
    screen->cmdクリア->click();
    EXPECT_EQ(screen->num領収書番号MAX->text(), QStringLiteral("43"));
}

// Through a CUPS queue of the test's own: a receipt the queue rejects names the queue and its
// reason and uses up no number; taken, it reaches the queue and uses the number up.
TEST(FrmReceipt, a_receipt_the_queue_rejects_uses_no_number) {
    RIVO_PRIVATE_CUPS(cups);
    Fixture f;
    report::QtPrintTarget queueTarget;
    // Set before the screen opens, so its print button goes to the real queue instead of the
    // recording target.
    f.shell.printTarget = &queueTarget;
    FrmReceipt* screen = f.open();
    screen->num金額->setValue(12345);
    ASSERT_TRUE(cups.reject(QStringLiteral("用紙切れのため停止中")));
    // The dialog comes up inside the click, so its answer is arranged beforehand, once for each
    // print.
    test::answerPrinterDialog(QString());
    screen->cmd印刷0->click();
    ASSERT_EQ(f.tc.messages().shown.size(), 1);
    EXPECT_EQ(f.tc.messages().shown[0].text,
              core::PrintRefusedText(cups.queue(), report::PrintRefusal::NotAccepting,
                                     QStringLiteral("用紙切れのため停止中")));
    EXPECT_EQ(f.next(), QStringLiteral("42"));

    ASSERT_TRUE(cups.accept());
    test::answerPrinterDialog(QString());
    screen->cmd印刷0->click();
    // Still one message, the earlier refusal: the accepted print adds none.
    EXPECT_EQ(f.tc.messages().shown.size(), 1);
    EXPECT_EQ(cups.waitForJobs(1).size(), 1);
    EXPECT_EQ(f.next(), QStringLiteral("43"));
}

TEST(FrmReceipt, switch_off_leaves_the_counter_and_western_dates_are_slashed) {
    Fixture f(false);
    f.tc->settings.EraDisplaySetting = QStringLiteral("西暦");
    FrmReceipt* screen = f.open();
    screen->cmd印刷0->click();
    EXPECT_EQ(f.next(), QStringLiteral("42"));
    EXPECT_EQ(f.print.receipt.ReceiptDate.toString(), QStringLiteral("2026/12/17"));
    // No amount was entered, so the field stays empty and shows neither a zero nor the marks.
    EXPECT_EQ(f.print.receipt.Amount.toString(), QString());
}

TEST(FrmReceipt, marks_are_stored_by_the_close_button_only_and_ignore_typing) {
    Fixture f;
    FrmReceipt* screen = f.open();
    EXPECT_EQ(screen->cmb領収証記号前->text(), QStringLiteral("￥"));
    // Keyboard focus is only given inside the active window, so the window is activated before
    // setFocus.
    QApplication::setActiveWindow(screen);
    screen->cmb領収証記号前->setFocus();
    QTest::keyClick(screen->cmb領収証記号前, Qt::Key_Backspace);
    QTest::keyClick(screen->cmb領収証記号前, Qt::Key_A);
    EXPECT_EQ(screen->cmb領収証記号前->text(), QStringLiteral("￥"));
    // Typing is ignored, but setText changes the box, as picking an entry would.
    screen->cmb領収証記号前->setText(QStringLiteral("★"));
    screen->cmb領収証記号後->setText(QString());
    screen->close();  // the window's own close box stores nothing
    // Carries out the pending deletion so that the next open builds a new screen, which reads the
    // marks from the database. The old pointer must not be used after this.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    screen = f.open();
    EXPECT_EQ(screen->cmb領収証記号前->text(), QStringLiteral("￥"));
    screen->cmb領収証記号前->setText(QStringLiteral("★"));
    screen->cmb領収証記号後->setText(QString());
    screen->cmd閉じる->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    screen = f.open();
    EXPECT_EQ(screen->cmb領収証記号前->text(), QStringLiteral("★"));
    // An empty mark is stored as a choice of its own and does not fall back to the earlier one.
    EXPECT_EQ(screen->cmb領収証記号後->text(), QString());
    // Saves a picture only when the variable names a folder; the test's result does not depend on
    // it.
    if (const QString dir = qEnvironmentVariable("RIVO_SCREENSHOT_DIR"); !dir.isEmpty())
        screen->grab().save(QDir(dir).filePath(QStringLiteral("receipt.png")));
}

TEST(FrmReceipt, lookup_fills_the_customer_and_nothing_chosen_changes_nothing) {
    Fixture f;
    ASSERT_TRUE(f.tc->DataDb.exec(
        QStringLiteral("INSERT INTO \"顧客マスタ\" (\"名称\") VALUES ('山田'), (NULL)")));
    FrmReceipt* screen = f.open();
    // Two customers were inserted, but the one whose name is NULL is left out of the list.
    EXPECT_EQ(screen->cmb顧客名->count(), 1);
    // hasFocus() at the end can only be true in the active window.
    QApplication::setActiveWindow(screen);
    screen->cmb顧客名->setText(QStringLiteral("手入力"));
    // The lookup's name is still empty here, so the name typed by hand must survive.
    screen->cmd顧客参照->click();
    EXPECT_EQ(screen->cmb顧客名->text(), QStringLiteral("手入力"));
    f.lookups.name = QStringLiteral("佐藤商店");
    screen->cmd顧客参照->click();
    EXPECT_EQ(screen->cmb顧客名->text(), QStringLiteral("佐藤商店"));
    EXPECT_TRUE(screen->cmb顧客名->hasFocus());
}
