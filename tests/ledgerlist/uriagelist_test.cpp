/*
 * Drives the sales list screen as a user would, from the main menu button through reading, paging
 * by period and printing to opening the slip screens and the invoice panel. The fixture puts three
 * rows in the ledger and registers the screens with a real AppShell, whose printing goes to a
 * recording target. A test fills t->handover or the company tables first and then opens the
 * screen, because these are taken up on opening. From there it works through clicks, keys and
 * focus changes, and reads results from the boxes, the handover fields and the recorded documents.
 */
#include "ledgerlist/ui/uriagelist.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "core/counters.h"
#include "core/ui/appshell.h"
#include "core/ui/mainmenu.h"
#include "ledgerlist/ui/salesinvoicepanel.h"
#include "ledgerlist/ui/salesprintpanel.h"
#include "lookup/common/lookups.h"
#include "platform/db/recordset.h"
#include "platform/grid/datagrid.h"
#include "platform/report/recordingprinttarget.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/textbox.h"
#include "platform/widgets/twips.h"
#include "salesledgerfixture.h"
#include "support/nolookups.h"
#include "support/recordinginputmethod.h"

namespace rivo::test {
namespace {

using namespace ledgerlist;

QString s(const char16_t* text) { return QString::fromUtf16(text); }

// A screen that only records that it was shown (the slip screens the list opens).
class Opened : public QWidget {};

// The sums in the tests rest on the rows set up here: 700 sold in April, 300 sold on May 2 and 200
// paid on May 3. May therefore starts from 700 and ends at 800.
class UriageListTest : public SalesLedgerTest {
protected:
    // The base fixture must be set up first, since the settings and the ledger written here are
    // its own. The rows go in before walkAll, and the print target is in place before a screen is
    // opened.
    void SetUp() override {
        SalesLedgerTest::SetUp();
        t->settings.ListPaperSetting = s(u"A4白紙");
        add({.customer = s(u"本店"),
             .at = at(4, 25),
             .slip = 10,
             .product = s(u"a"),
             .qty = 1,
             .price = 700,
             .amount = 700});
        add({.customer = s(u"本店"),
             .at = at(5, 2),
             .slip = 11,
             .product = s(u"b"),
             .qty = 1,
             .price = 300,
             .amount = 300});
        add({.customer = s(u"本店"),
             .at = at(5, 3, 23, 59, 59),
             .slip = 9999999,
             .kind = 21,
             .product = s(u"現金"),
             .paid = 200});
        walkAll();
        shell.printTarget = &target;
        shell.printContext = &print;
        shell.addScreen(s(u"UriageList"),
                        [this](core::AppShell& sh) { return new UriageList(sh, lookups); });
        // The two slip screens are replaced by empty widgets, so a test can see which one was
        // opened by looking up its name.
        for (const char16_t* name : {u"Uden", u"Nden"})
            shell.addScreen(s(name), [](core::AppShell&) { return new Opened; });
    }
    // The windows opened from the menu are the test's to close; left open, they outlive the
    // application.
    ~UriageListTest() override {
        // Closing leaves deferred deletes behind, and no event loop is running to carry them out,
        // so they are sent by hand. This happens in the destructor body, while the shell, lookups
        // and print target that the screens use still exist.
        shell.windows.closeAllExcept(nullptr);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The screen opened as the payment slip opens it: 本店's May 2024.
    UriageList& openOnMay() {
        // The period is handed over ready-made, so it need not be worked out from a date and
        // closing day. The fields must be filled before the menu click that opens the screen.
        t->handover.HandoverCustomer = QStringLiteral("本店");
        t->handover.HandoverPeriodStart = QDate(2024, 5, 1);
        t->handover.HandoverPeriodEnd = QDate(2024, 5, 31);
        return openFromMenu();
    }
    // Goes through the menu button and not the constructor, so the button's enabled state and the
    // shell's registration are tested too. The window is then found by its registered name, and
    // the cast gives null if another type stands there.
    UriageList& openFromMenu() {
        menu = new core::MainMenu(shell);
        shell.windows.add(QStringLiteral("MainMenu"), menu);
        EXPECT_TRUE(menu->load());
        widgets::PictureButton* button = menu->button(QStringLiteral("cmd売上一覧"));
        EXPECT_TRUE(button->isEnabled());
        button->click();
        screen = qobject_cast<UriageList*>(shell.windows.find(QStringLiteral("UriageList")));
        EXPECT_NE(screen, nullptr);
        activate(screen);
        return *screen;
    }
    // Key clicks, focus and the boxes' leave handling depend on the window being active, so this
    // waits for it and then lets pending events run before the test goes on.
    void activate(QWidget* w) {
        w->show();
        w->activateWindow();
        QApplication::setActiveWindow(w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        QCoreApplication::processEvents();
    }

    RecordingInputMethod ime;
    // The shell takes a reference to the input method, so ime must stay declared before it. The
    // menu and screen pointers below only point at windows held by the shell and may dangle after
    // a close.
    core::AppShell shell{t.ctx(), ime};
    test::NoLookups lookups;
    report::RecordingPrintTarget target;
    core::MainMenu* menu = nullptr;
    UriageList* screen = nullptr;
};

// With closing day 20, May 10 falls in the period April 21 to May 20. All three rows lie in it, so
// nothing is carried over and the balance is 700 + 300 − 200 = 800.
TEST_F(UriageListTest, a_handed_over_customer_is_listed_for_its_billing_period) {
    t->handover.HandoverCustomer = s(u"本店");
    t->handover.HandoverGroup = s(u"");
    t->handover.HandoverDate = QDate(2024, 5, 10);
    t->handover.HandoverClosingDay = 20;
    UriageList& w = openFromMenu();
    EXPECT_EQ(w.txt開始->value(), QDate(2024, 4, 21));
    EXPECT_EQ(w.txt終了->value(), QDate(2024, 5, 20));
    EXPECT_EQ(w.txt締日->wholeValue(), 20);
    EXPECT_EQ(w.Grid売上一覧->rowCount(), 3);
    EXPECT_EQ(w.txt繰越->value(), Money());
    EXPECT_EQ(w.txt残高->value(), Money::fromYen(800));
    // The handover is emptied once taken, so that a later opening does not start with this
    // customer again.
    EXPECT_TRUE(t->handover.HandoverCustomer.isEmpty());
    EXPECT_FALSE(t->handover.HandoverDate.isValid());

    // The month buttons step by billing periods and empty every box first.
    w.cmdMonNext->click();
    EXPECT_EQ(w.txt開始->value(), QDate(2024, 5, 21));
    EXPECT_EQ(w.Grid売上一覧->rowCount(), 0);
    EXPECT_EQ(w.txt繰越->value(), Money::fromYen(800));
    // With a product entered only b counts, 300 of the 1000 sold. Carry-over and balance concern
    // the whole account, so they stay empty for such a partial list.
    w.txt商品名->setText(s(u"b"));
    w.cmdMonBef->click();
    EXPECT_EQ(w.txt終了->value(), QDate(2024, 5, 20));
    EXPECT_EQ(w.txt売上計->value(), Money::fromYen(300));
    EXPECT_TRUE(w.txt繰越->isEmpty());  // not the earlier figure
    EXPECT_TRUE(w.txt残高->isEmpty());
}

TEST_F(UriageListTest, names_offer_quick_customers_without_group_then_the_chosen_groups_own) {
    addCustomer(s(u"青木"), s(u"北"), s(u"青木"));
    // 鈴木 has a group but is not quick, 田中 has neither group nor quick mark. That separates the two
    // rules: 田中 never shows up, 鈴木 only once the group is chosen.
    ASSERT_TRUE(t->DataDb.exec(
        s(u"INSERT INTO \"顧客マスタ\" (\"名称\", \"グループ名\", \"クイック\", \"ふりがな\") "
          "VALUES ('鈴木', '北', 0, 'すずき'), ('田中', '', 0, 'たなか')")));
    UriageList& w = openFromMenu();
    auto names = [&w] {
        QStringList out;
        for (int i = 0; i < w.cmb顧客名->count(); ++i) out << w.cmb顧客名->itemText(i);
        return out;
    };
    // By reading; a group's customer and a customer that is not quick stay out.
    EXPECT_EQ(names(), (QStringList{s(u"支店"), s(u"本店")}));
    w.cmbグループ名->setText(s(u"北"));
    // Setting the text does not refill the names. That happens on leaving the group box, so the
    // signal is sent here by hand.
    Q_EMIT w.cmbグループ名->left();
    EXPECT_EQ(names(), (QStringList{s(u"鈴木"), s(u"青木")})) << "quick or not";
}

TEST_F(UriageListTest, a_period_from_the_payment_slip_and_f8_on_its_rows) {
    UriageList& w = openOnMay();
    ASSERT_EQ(w.Grid売上一覧->rowCount(), 2);
    // Row 0 is the sale, which hands over its slip number and opens Uden. Row 1 is the payment,
    // which hands over its date without the time and opens Nden.
    w.Grid売上一覧->setRow(0);
    QTest::keyClick(w.Grid売上一覧, Qt::Key_F8);
    EXPECT_EQ(t->handover.HandoverSlipNo, QStringLiteral("11"));
    EXPECT_TRUE(shell.windows.find(QStringLiteral("Uden")));
    // The slip screen just opened may hold the focus, so the list is made active again before the
    // next step.
    activate(&w);
    w.Grid売上一覧->setRow(1);
    w.cmd売上伝票->click();
    EXPECT_EQ(t->handover.HandoverPayDate, QDate(2024, 5, 3));
    // The number 11 from the first row must be gone, or the payment screen would receive both a
    // slip number and a date.
    EXPECT_TRUE(t->handover.HandoverSlipNo.isEmpty());
    EXPECT_TRUE(shell.windows.find(QStringLiteral("Nden")));
}

TEST_F(UriageListTest, the_read_button_checks_the_period_and_clear_empties_everything) {
    UriageList& w = openFromMenu();
    EXPECT_EQ(w.cmb読込順->currentText(), kOrderDateAscending);
    w.cmb顧客名->setText(s(u"本店"));
    w.cmd読込->click();
    EXPECT_EQ(w.txt開始->value(), QDate(2024, 5, 1));
    EXPECT_EQ(w.txt終了->value(), QDate(2024, 5, 31));
    EXPECT_EQ(w.Grid売上一覧->rowCount(), 2);
    // Two rows but one slip, as the payment row is not counted. The box holds its count as Money,
    // hence fromYen.
    EXPECT_EQ(w.txt伝票枚数->value(), Money::fromYen(1));

    w.cmd印刷->click();
    EXPECT_TRUE(w.SelEnt->isVisible());
    EXPECT_FALSE(w.SelEnt->cmb印刷開始行->isEnabled());  // standard paper A4白紙
    // In these button arrays index 1 previews and index 0 prints.
    w.SelEnt->cmd売上一覧印刷[1]->click();
    EXPECT_EQ(target.previews.size(), 1);
    EXPECT_FALSE(w.SelEnt->isVisible());

    // F9 empties the period, customer, rows and totals, but the print panel keeps the standard
    // paper from the settings.
    QTest::keyClick(w.cmb顧客名, Qt::Key_F9);
    EXPECT_TRUE(w.txt開始->isEmpty());
    EXPECT_TRUE(w.cmb顧客名->text().isEmpty());
    EXPECT_EQ(w.Grid売上一覧->rowCount(), 0);
    for (widgets::NumberBox* box : {w.txt繰越, w.txt売上計, w.txt残高, w.txt伝票枚数})
        EXPECT_TRUE(box->isEmpty());
    EXPECT_EQ(w.SelEnt->cmb売上一覧用紙->text(), s(u"A4白紙"));
}

// Under era dates the receipt date of B-650 shows as the issue date does, with the era's name,
// whole in its box; under Western dates both show the full year.
TEST_F(UriageListTest, the_receipt_date_follows_the_date_style_as_the_issue_date) {
    ASSERT_TRUE(t->DataDb.exec(s(u"UPDATE \"自社情報\" SET \"請求書用紙\" = 'B-650'")));
    for (const char16_t* era : {u"和暦", u"西暦"}) {
        // Read on opening.
        ASSERT_TRUE(t->DataDb.exec(s(u"UPDATE \"自社情報\" SET \"年号\" = ?"), {s(era)}));
        UriageList& w = openOnMay();
        SalesInvoicePanel& p = *w.invoicePanel;
        w.cmd請求書->click();
        ASSERT_TRUE(p.Cn但書->isVisible());
        const bool western = s(era) == s(u"西暦");
        EXPECT_EQ(p.Dt領収証日付->text(), western ? s(u"2024/05/31") : s(u"令和06年05月31日"));
        EXPECT_EQ(p.dt請求書印刷日->text(), western ? s(u"2024/05/15") : s(u"令和06年05月15日"));
        // Compares the box with the width its own text needs, since the era form is longer than
        // the Western one and could be cut off.
        EXPECT_GE(p.Dt領収証日付->width(), p.Dt領収証日付->widthToShow(p.Dt領収証日付->text()));
        // The screen is closed so that the next round opens it anew and picks up the other date
        // style.
        w.close();
    }
}

// The printed totals add up to the printed balance: the payments printed hold the period's
// payment discount, which has no figure of its own on the list.
TEST_F(UriageListTest, the_printed_payments_hold_the_discount_so_the_header_adds_up) {
    // Payments become 200 + 30 = 230, and the balance 700 + 300 − 230 = 770. On the screen the
    // discount has a box of its own, on paper it does not.
    add({.customer = s(u"本店"),
         .at = at(5, 3, 23, 59, 59),
         .slip = 9999999,
         .kind = 23,
         .line = 2,
         .product = s(u"値引"),
         .paid = 30});
    walkAll();
    UriageList& w = openFromMenu();
    w.cmb顧客名->setText(s(u"本店"));
    w.cmd読込->click();
    ASSERT_EQ(w.txt入金値引->value(), Money::fromYen(30));
    w.cmd印刷->click();
    w.SelEnt->cmd売上一覧印刷[1]->click();
    ASSERT_EQ(target.previews.size(), 1);
    const report::Page& page = target.previews[0].page(0);
    // Text that is no amount turns into Money::max(), so a missing figure fails the comparison and
    // cannot pass as zero.
    const auto printed = [&](const char* name) {
        return Money::parse(page.textOf(QString::fromUtf8(name))).value_or(Money::max());
    };
    EXPECT_EQ(printed("txt入金計"), Money::fromYen(230));
    EXPECT_EQ(printed("txt繰越") + printed("txt売上計") + printed("txt税計") - printed("txt入金計"),
              printed("txt残高計"));
}

// F6 opens the invoice panel with its defaults; for B-650 the receipt frame proposes the
// counter's next number, each opening again, without raising it.
TEST_F(UriageListTest, f6_opens_the_invoice_panel_and_the_receipt_frame_of_b650) {
    ASSERT_TRUE(t->DataDb.exec(s(u"UPDATE \"自社情報\" SET \"請求書用紙\" = 'B-650'")));
    // The form table is keyed B650, without the hyphen of the company's paper setting. The flag in
    // this row switches the receipt number on.
    ASSERT_TRUE(db::replaceRow(t->DataDb, s(u"印刷フォーム"), {{s(u"型番"), s(u"B650")}},
                               {{s(u"型番"), s(u"B650")}, {s(u"領収書番号印刷"), true}}));
    core::ReceiptNoCounter(t.ctx(), core::CounterOp::Set, s(u"41"));
    ASSERT_TRUE(
        t->DataDb.exec(s(u"INSERT INTO コードマスタ (kcode, code, sname) VALUES ('但書', '01', "
                         "'お品代として')")));
    UriageList& w = openOnMay();
    SalesInvoicePanel& p = *w.invoicePanel;
    EXPECT_TRUE(w.cmd請求書->isEnabled());
    EXPECT_FALSE(p.Cn請求書印刷->isVisible());
    for (int opening = 0; opening < 2; ++opening) {
        // Copies and date are spoiled before each opening, so the second one shows that the panel
        // sets its defaults again and does not keep old entries.
        p.nm印刷部数->setValue(std::int64_t(5));
        p.dt請求書印刷日->clearValue();
        w.cmb顧客名->setFocus();
        QTest::keyClick(w.cmb顧客名, Qt::Key_F6);
        ASSERT_TRUE(p.Cn請求書印刷->isVisible()) << opening;
        EXPECT_EQ(p.Cn請求書印刷->geometry(), QRect(440, 148, 297, 235));
        EXPECT_EQ(p.nm印刷部数->wholeValue(), 1);
        EXPECT_EQ(p.dt請求書印刷日->value(), QDate(2024, 5, 15));
        EXPECT_EQ(p.cmb請求明細用紙->text(), s(u"B-650"));
        ASSERT_TRUE(p.Cn但書->isVisible());
        EXPECT_EQ(p.Cn但書->height(), widgets::px(2355));
        EXPECT_EQ(p.Cn但書1->height(), widgets::px(2235));
        EXPECT_TRUE(p.num領収証番号->isVisible());
        EXPECT_EQ(p.num領収証番号->value(), Money::fromYen(42));
        // The receipt takes its date from the end of the listed period, while the issue date above
        // is separate from it.
        EXPECT_EQ(p.Dt領収証日付->value(), QDate(2024, 5, 31));
        EXPECT_EQ(p.num領収証金額->value(), w.txt残高->value());
        EXPECT_EQ(p.cmb但書->text(), s(u"お品代として"));
        EXPECT_EQ(QApplication::focusWidget(), p.cmd請求書印刷[0]);
    }
    // Get returns the number that comes next. After Set to 41 that is 42, and it would be higher
    // had either opening used one up.
    EXPECT_EQ(core::ReceiptNoCounter(t.ctx(), core::CounterOp::Get), s(u"42"));

    // Without numbers the frame is shorter and the number row hidden; another paper hides it.
    ASSERT_TRUE(db::replaceRow(t->DataDb, s(u"印刷フォーム"), {{s(u"型番"), s(u"B650")}},
                               {{s(u"型番"), s(u"B650")}}));
    // The panel is still open, and the click makes it read the form row again. Without the number
    // row both frames lose 480 twips: 2355 to 1875 and 2235 to 1755.
    w.cmd請求書->click();
    EXPECT_EQ(p.Cn但書->height(), widgets::px(1875));
    EXPECT_EQ(p.Cn但書1->height(), widgets::px(1755));
    EXPECT_FALSE(p.num領収証番号->isVisible());
    p.cmb請求明細用紙->setText(s(u"B-610"));
    // The new paper takes effect when its box is left, so the focus goes in and then on to the
    // next box.
    p.cmb請求明細用紙->setFocus();
    p.nm印刷部数->setFocus();
    EXPECT_FALSE(p.Cn但書->isVisible());
    EXPECT_TRUE(p.Cn請求書印刷->isVisible());

    p.cmd印刷サブ閉じる->click();
    EXPECT_FALSE(p.Cn請求書印刷->isVisible());
    EXPECT_TRUE(target.previews.isEmpty());
}

TEST_F(UriageListTest, the_panel_prints_what_the_list_shows_and_closes) {
    UriageList& w = openOnMay();
    SalesInvoicePanel& p = *w.invoicePanel;
    w.cmd請求書->click();
    p.cmd請求書印刷[1]->click();
    ASSERT_EQ(target.previews.size(), 1);
    // The invoice data lands in the print context shared with the shell, so it can be compared
    // with the box on the screen.
    EXPECT_EQ(print.invoice.BalanceTotal, *w.txt残高->value());
    EXPECT_EQ(print.invoice.PeriodTo, s(u"2024/05/31"));
    EXPECT_FALSE(p.Cn請求書印刷->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), w.cmb顧客名);

    w.cmd請求書->click();
    // The answer is set before the click, because the question comes up inside it. Saying no
    // prints nothing, yet the panel still closes.
    t.messages().answer(false);
    p.cmd請求書印刷[0]->click();
    EXPECT_TRUE(target.printed.isEmpty());
    EXPECT_FALSE(p.Cn請求書印刷->isVisible());

    w.cmd請求書->click();
    p.cmd合計請求書印刷[1]->click();
    // The previews are not cleared in this test, so the count runs on: the invoice above and now
    // the total invoice make 2.
    EXPECT_EQ(target.previews.size(), 2);

    // An empty customer box closes the panel and prints nothing.
    w.cmb顧客名->setText(QString());
    w.cmd請求書->click();
    p.cmd請求書印刷[1]->click();
    EXPECT_EQ(target.previews.size(), 2);
    EXPECT_FALSE(p.Cn請求書印刷->isVisible());

    // The list's print panel puts the invoice panel away too.
    w.cmd請求書->click();
    w.cmd印刷->click();
    w.SelEnt->cmd売上一覧印刷[2]->click();
    EXPECT_FALSE(p.Cn請求書印刷->isVisible());
}

}  // namespace
}  // namespace rivo::test
