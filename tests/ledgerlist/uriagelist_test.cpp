#include "ledgerlist/ui/uriagelist.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "core/ui/appshell.h"
#include "core/ui/mainmenu.h"
#include "ledgerlist/ui/salesprintpanel.h"
#include "lookup/common/lookups.h"
#include "platform/grid/datagrid.h"
#include "platform/report/recordingprinttarget.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/textbox.h"
#include "salesledgerfixture.h"
#include "support/recordinginputmethod.h"

namespace rivo::test {
namespace {

using namespace ledgerlist;

QString s(const char16_t* text) { return QString::fromUtf16(text); }

class NoLookups : public lookup::Lookups {
public:
    lookup::CustomerChoice lookupCustomer(core::Context&) override { return {}; }
    lookup::PostalEntry pickPostalAddress(core::Context&) override { return {}; }
};

// A screen that only records that it was shown (the slip screens the list opens).
class Opened : public QWidget {};

class UriageListTest : public SalesLedgerTest {
protected:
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
        for (const char16_t* name : {u"Uden", u"Nden"})
            shell.addScreen(s(name), [](core::AppShell&) { return new Opened; });
    }
    UriageList& openFromMenu() {
        menu = new core::MainMenu(shell);
        shell.windows.add(QStringLiteral("MainMenu"), menu);
        menu->load();
        widgets::PictureButton* button = menu->button(QStringLiteral("cmd売上一覧"));
        EXPECT_TRUE(button->isEnabled());
        button->click();
        screen = qobject_cast<UriageList*>(shell.windows.find(QStringLiteral("UriageList")));
        EXPECT_NE(screen, nullptr);
        activate(screen);
        return *screen;
    }
    void activate(QWidget* w) {
        w->show();
        w->activateWindow();
        QApplication::setActiveWindow(w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        QCoreApplication::processEvents();
    }

    RecordingInputMethod ime;
    core::AppShell shell{t.ctx(), ime};
    NoLookups lookups;
    report::RecordingPrintTarget target;
    core::MainMenu* menu = nullptr;
    UriageList* screen = nullptr;
};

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
    EXPECT_TRUE(t->handover.HandoverCustomer.isEmpty());
    EXPECT_FALSE(t->handover.HandoverDate.isValid());

    // The month buttons step by billing periods and empty every box first.
    w.cmdMonNext->click();
    EXPECT_EQ(w.txt開始->value(), QDate(2024, 5, 21));
    EXPECT_EQ(w.Grid売上一覧->rowCount(), 0);
    EXPECT_EQ(w.txt繰越->value(), Money::fromYen(800));
    w.txt商品名->setText(s(u"b"));
    w.cmdMonBef->click();
    EXPECT_EQ(w.txt終了->value(), QDate(2024, 5, 20));
    EXPECT_EQ(w.txt売上計->value(), Money::fromYen(300));
    EXPECT_TRUE(w.txt繰越->isEmpty());  // not the earlier figure
    EXPECT_TRUE(w.txt残高->isEmpty());
}

TEST_F(UriageListTest, a_period_from_the_payment_slip_and_f8_on_its_rows) {
    t->handover.HandoverCustomer = s(u"本店");
    t->handover.HandoverPeriodStart = QDate(2024, 5, 1);
    t->handover.HandoverPeriodEnd = QDate(2024, 5, 31);
    UriageList& w = openFromMenu();
    ASSERT_EQ(w.Grid売上一覧->rowCount(), 2);
    w.Grid売上一覧->setRow(0);
    QTest::keyClick(w.Grid売上一覧, Qt::Key_F8);
    EXPECT_EQ(t->handover.HandoverSlipNo, QStringLiteral("11"));
    EXPECT_TRUE(shell.windows.find(QStringLiteral("Uden")));
    activate(&w);
    w.Grid売上一覧->setRow(1);
    w.cmd売上伝票->click();
    EXPECT_EQ(t->handover.HandoverPayDate, QDate(2024, 5, 3));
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
    EXPECT_EQ(w.txt伝票枚数->value(), Money::fromYen(1));

    w.cmd印刷->click();
    EXPECT_TRUE(w.SelEnt->isVisible());
    EXPECT_FALSE(w.SelEnt->cmb印刷開始行->isEnabled());  // standard paper A4白紙
    w.SelEnt->cmd売上一覧印刷[1]->click();
    EXPECT_EQ(target.previews.size(), 1);
    EXPECT_FALSE(w.SelEnt->isVisible());

    QTest::keyClick(w.cmb顧客名, Qt::Key_F9);
    EXPECT_TRUE(w.txt開始->isEmpty());
    EXPECT_TRUE(w.cmb顧客名->text().isEmpty());
    EXPECT_EQ(w.Grid売上一覧->rowCount(), 0);
    for (widgets::NumberBox* box : {w.txt繰越, w.txt売上計, w.txt残高, w.txt伝票枚数})
        EXPECT_TRUE(box->isEmpty());
    EXPECT_EQ(w.SelEnt->cmb売上一覧用紙->text(), s(u"A4白紙"));
}

}  // namespace
}  // namespace rivo::test
