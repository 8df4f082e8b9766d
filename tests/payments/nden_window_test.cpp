// The payment slip in a real window: keys come through the X server as the operator types
// them, and the customer lookup is the library's own modal dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QTest>

#include "core/context.h"
#include "core/ui/screenwindow.h"
#include "lookup/common/ui/qtlookups.h"
#include "paymentfixture.h"
#include "payments/paymentlinetable.h"
#include "payments/paymentposting.h"
#include "payments/ui/nden.h"
#include "payments/ui/ndencolumns.h"
#include "payments/ui/nyukinlist.h"
#include "paymentscreenfixture.h"
#include "platform/grid/datagrid.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/inputnotice.h"
#include "platform/widgets/picturebutton.h"
#include "support/ledgercheck.h"
#include "support/lookuplibraries.h"
#include "support/tabpages.h"
#include "support/wholetext.h"
#include "support/xinput.h"

namespace rivo::payments {
namespace {

using test::Keys;
using test::yen;

const QDate kDay(2026, 12, 20);

// Stands in for the sales list; it only has to come up.
class StandInSalesList : public core::ScreenWindow {
public:
    explicit StandInSalesList(core::AppShell& shell)
        : core::ScreenWindow(shell, QStringLiteral("UriageList"), QStringLiteral("売上一覧"), 3000,
                             2000) {}
};

// The slip of 2026/12/20 holds 田中 10,000 and 佐藤 3,000; the screen opens on 12/21.
class NdenWindowTest : public test::PaymentScreenTest {
protected:
    void SetUp() override {
        test::registerLookupLibraries(t.programFolder());
        t->settings.EraDisplaySetting = QStringLiteral("西暦");
        t.setNow(QDateTime(kDay.addDays(1), QTime(10, 0)));
        for (const QString& name : {QStringLiteral("田中"), QStringLiteral("佐藤")})
            test::addCustomer(t.ctx(), name, QStringLiteral(""), name, QStringLiteral(""), 20,
                              true);
        test::setLines(t.ctx(), {test::paymentLine(QStringLiteral("田中"), 10000),
                                 test::paymentLine(QStringLiteral("佐藤"), 3000)});
        ASSERT_EQ(Entry入金伝票(t.ctx(), kDay, QStringLiteral("2026/12/20")), PostOutcome::Posted);
        t.messages().shown.clear();
        shell.addScreen(QString::fromUtf16(kNdenName),
                        [this](core::AppShell& s) { return new Nden(s, lookups); });
        shell.addScreen(QStringLiteral("UriageList"),
                        [](core::AppShell& s) { return new StandInSalesList(s); });
        screen = openFromMenu<Nden>(QStringLiteral("cmd入金伝票"), QStringLiteral("Nden"));
    }
    void TearDown() override { EXPECT_TRUE(test::ledgerConsistent(t.ctx())); }

    // Types the slip date into the box the screen opens in and leaves it: the day loads.
    void loadDay() { test::typeAhead(Keys() << "2026/12/20" << Qt::Key_Tab); }
    QStringList paidBy() {
        QStringList names;
        for (const test::LedgerRow& row : test::paymentRows(t.ctx(), kDay)) names << row.billName;
        names.sort();
        return names;
    }
    grid::DataGrid* grid() { return screen->Grid入金; }

    lookup::QtLookups lookups;
    Nden* screen = nullptr;
};

TEST_F(NdenWindowTest, a_read_back_line_deleted_with_f12_is_gone_from_the_ledger_after_f5) {
    loadDay();
    ASSERT_EQ(grid()->rowCount(), 2);
    // A row of the day the grid never showed (posted elsewhere after the load) stays.
    test::addCustomer(t.ctx(), QStringLiteral("鈴木"), QStringLiteral(""), QStringLiteral("鈴木"),
                      QStringLiteral(""));
    test::addRow(t.ctx(), {.billName = QStringLiteral("鈴木"),
                           .at = PaymentMoment(kDay),
                           .slip = 9999999,
                           .kind = 21,
                           .paid = yen(700),
                           .balance = yen(-700)});
    test::typeAhead(Keys() << Qt::Key_F12 << Qt::Key_F5);
    ASSERT_EQ(t.messages().shown.size(), 2);
    EXPECT_EQ(t.messages().shown[1].title, QStringLiteral("登録完了"));
    EXPECT_EQ(paidBy(), (QStringList{QStringLiteral("佐藤"), QStringLiteral("鈴木")}));

    // Read back again, the day no longer holds the deleted payment.
    screen->txt日付->setFocus();
    loadDay();
    EXPECT_EQ(grid()->rowCount(), 2);
}

// After F9 the first line's customer becomes the current cell as the click there leaves the
// date box: keys typed at once fill that line, name and amount in their own cells.
TEST_F(NdenWindowTest, keys_typed_right_after_a_click_on_the_current_cell_are_kept) {
    loadDay();
    test::typeAhead(Keys() << Qt::Key_F9);
    const QRect cell = grid()->visualRect(grid()->model()->index(0, col::名称));
    test::clickAt(grid()->viewport(), cell.center(), Qt::LeftButton);
    test::typeAhead(Keys() << "佐藤" << Qt::Key_Return << Qt::Key_Return << "500"
                           << Qt::Key_Return);
    grid()->commitEdit();
    const QList<PaymentLine> lines = ReadPaymentLines(t->WorkDb).value();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines[0].名称, QStringLiteral("佐藤"));
    EXPECT_TRUE(lines[0].金種.isEmpty());
    EXPECT_EQ(lines[0].入金額, std::optional(yen(500)));
}

// The date typed and the first line clicked: leaving the date box loads the day under the
// click. The name typed after a pause goes onto a new line, never over 田中's, which the
// operator never saw; that name is in no master, so F5 refuses the slip naming the new line and
// the ledger keeps the day as it was.
TEST_F(NdenWindowTest,
       a_day_loaded_under_the_click_is_not_typed_into_and_an_unknown_name_is_refused) {
    test::typeAhead(Keys() << "2026/12/20");
    test::clickAt(grid()->viewport(),
                  grid()->visualRect(grid()->model()->index(0, col::名称)).center(),
                  Qt::LeftButton);
    ASSERT_EQ(grid()->rowCount(), 2);
    // Longer than a click takes to become an edit.
    EXPECT_FALSE(QTest::qWaitFor([this] { return grid()->indexWidget(grid()->currentIndex()); },
                                 2 * QApplication::doubleClickInterval()));
    test::typeAhead(Keys() << "中村商店" << Qt::Key_Return << Qt::Key_Return << "500"
                           << Qt::Key_Return << Qt::Key_F5);
    EXPECT_EQ(grid()->value(0, col::名称).toString(), QStringLiteral("田中"));
    EXPECT_EQ(grid()->value(2, col::名称).toString(), QStringLiteral("中村商店"));
    ASSERT_EQ(t.messages().shown.size(), 1);
    EXPECT_EQ(
        t.messages().shown[0].text,
        QStringLiteral("3 行目の顧客「中村商店」は顧客マスタにありません。顧客マスタにある顧客を"
                       "選んでください。"));
    EXPECT_EQ(paidBy(), (QStringList{QStringLiteral("佐藤"), QStringLiteral("田中")}));
}

// A click on the first line of a cleared slip whose date holds payments, then a payment typed at
// once or after a pause: the click loads the date, and the typed payment joins the stored ones
// instead of replacing the first of them.
class NdenClickThenTypeTest : public NdenWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(NdenClickThenTypeTest, a_payment_typed_after_a_click_that_loads_the_day_is_a_new_line) {
    test::addCustomer(t.ctx(), QStringLiteral("鈴木"), QStringLiteral(""), QStringLiteral("鈴木"),
                      QStringLiteral(""));
    test::typeAhead(Keys() << "2026/12/20");
    test::clickAt(grid()->viewport(),
                  grid()->visualRect(grid()->model()->index(0, col::名称)).center(),
                  Qt::LeftButton);
    if (GetParam() > 0) QTest::qWait(GetParam());
    test::typeAhead(Keys() << "鈴木" << Qt::Key_Return << Qt::Key_Return << "500" << Qt::Key_Return
                           << Qt::Key_F5);
    ASSERT_FALSE(t.messages().shown.isEmpty());
    EXPECT_EQ(t.messages().shown.last().title, QStringLiteral("登録完了"));
    QMap<QString, std::optional<Money>> paid;
    for (const test::LedgerRow& row : test::paymentRows(t.ctx(), kDay))
        paid[row.billName] = row.paid;
    EXPECT_EQ(paid, (QMap<QString, std::optional<Money>>{{QStringLiteral("田中"), yen(10000)},
                                                         {QStringLiteral("佐藤"), yen(3000)},
                                                         {QStringLiteral("鈴木"), yen(500)}}));
}

INSTANTIATE_TEST_SUITE_P(Pauses, NdenClickThenTypeTest, ::testing::Values(0, 300, 1500),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "pause_" + std::to_string(info.param) + "_ms";
                         });

// A read-back line given another customer moves its payment: the old customer's row of the
// day goes, the new one's holds the amount.
TEST_F(NdenWindowTest, a_read_back_line_given_another_customer_moves_its_payment) {
    test::addCustomer(t.ctx(), QStringLiteral("鈴木"), QStringLiteral(""), QStringLiteral("鈴木"),
                      QStringLiteral(""));
    loadDay();
    ASSERT_EQ(grid()->col(), col::名称);
    test::typeAhead(Keys() << "鈴木" << Qt::Key_Return << Qt::Key_F5);
    ASSERT_EQ(t.messages().shown.size(), 2);
    EXPECT_EQ(t.messages().shown[1].title, QStringLiteral("登録完了"));
    EXPECT_EQ(paidBy(), (QStringList{QStringLiteral("佐藤"), QStringLiteral("鈴木")}));
    for (const test::LedgerRow& row : test::paymentRows(t.ctx(), kDay))
        if (row.billName == QStringLiteral("鈴木")) {
            EXPECT_EQ(row.paid, yen(10000));
        }
}

TEST_F(NdenWindowTest, f3_takes_the_customer_chosen_in_the_lookup_dialog_onto_the_line) {
    loadDay();
    test::typeAhead(Keys() << Qt::Key_Down << Qt::Key_Down);  // the new line
    ASSERT_EQ(grid()->row(), 2);
    test::typeAheadIntoDialog(Keys() << Qt::Key_F3, [](QWidget& dialog) {
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("txt顧客名"));
        ASSERT_NE(name, nullptr);
        // Put there by the program: the window manager may still be placing the dialog.
        name->setFocus();
        test::typeAhead(Keys() << "佐藤" << Qt::Key_F5 << Qt::Key_F10);
    });
    EXPECT_EQ(grid()->value(2, 3).toString(), QStringLiteral("佐藤"));
    EXPECT_EQ(grid()->value(2, 7).toString(), QStringLiteral("佐藤")) << "its billing target";

    // Esc in the dialog chooses nothing and leaves the line as it is.
    test::typeAheadIntoDialog(Keys() << Qt::Key_F3,
                              [](QWidget&) { test::typeAhead(Keys() << Qt::Key_Escape); });
    EXPECT_EQ(grid()->value(2, 3).toString(), QStringLiteral("佐藤"));
}

// Esc while the drop-down's completion shows a customer: the cell keeps what it held, and Qt
// finds no editor handed to a view that does not own it (the test run fails on that warning).
TEST_F(NdenWindowTest, esc_on_a_showing_completion_drops_it) {
    loadDay();
    test::typeAhead(Keys() << Qt::Key_Down << Qt::Key_Down << "佐");
    auto* combo = qobject_cast<QComboBox*>(grid()->indexWidget(grid()->currentIndex()));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentText(), QStringLiteral("佐藤")) << "completed";
    test::typeAhead(Keys() << Qt::Key_Escape);
    EXPECT_EQ(grid()->indexWidget(grid()->currentIndex()), nullptr);
    EXPECT_FALSE(grid()->value(2, col::名称).isValid());
    EXPECT_TRUE(screen->isVisible());
}

// F9 with the caret at the end of the date box: the cleared slip's date is selected whole, so
// the date typed next replaces it and its day loads.
TEST_F(NdenWindowTest, a_date_typed_after_f9_replaces_the_cleared_date) {
    const QRect box = screen->txt日付->rect();
    test::clickAt(screen->txt日付, box.center(), Qt::LeftButton);
    test::typeAhead(Keys() << Qt::Key_End << Qt::Key_F9 << "26/12/20" << Qt::Key_Tab);
    EXPECT_EQ(screen->txt日付->value(), kDay);
    EXPECT_EQ(grid()->rowCount(), 2);
    EXPECT_TRUE(widgets::inputNotice(screen->txt日付).isEmpty());
}

// A line of group 本店 naming 中村商店, whom the master holds without a group: F5 says that no
// 中村商店 is in group 本店, and registers nothing.
TEST_F(NdenWindowTest, a_customer_of_another_group_is_refused_naming_the_group) {
    test::addCustomer(t.ctx(), QStringLiteral("中村商店"), QStringLiteral(""),
                      QStringLiteral("中村商店"), QStringLiteral(""));
    loadDay();
    test::typeAhead(Keys() << Qt::Key_Down << Qt::Key_Down << Qt::Key_Left << "本店"
                           << Qt::Key_Return << "中村商店" << Qt::Key_Return << Qt::Key_Return
                           << "500" << Qt::Key_Return << Qt::Key_F5);
    ASSERT_EQ(grid()->value(2, col::グループ名).toString(), QStringLiteral("本店"));
    ASSERT_EQ(t.messages().shown.size(), 1);
    EXPECT_EQ(t.messages().shown[0].text,
              QStringLiteral("3 行目の顧客「中村商店」はグループ「本店」の顧客マスタにありません。"
                             "グループ名と顧客名を確かめてください。"));
    EXPECT_EQ(paidBy(), (QStringList{QStringLiteral("佐藤"), QStringLiteral("田中")}));
}

TEST_F(NdenWindowTest, f6_deletes_the_shown_day_and_f8_opens_the_sales_list_of_the_line) {
    loadDay();
    test::typeAhead(Keys() << Qt::Key_F8);
    EXPECT_EQ(t->handover.HandoverCustomer, QStringLiteral("田中"));
    QWidget* list = shell.windows.find(QStringLiteral("UriageList"));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());

    // The operator closes the list with its title bar's × and is back on the slip.
    ASSERT_TRUE(test::closeFromTitleBar(list));
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
    t.messages().answer(true);  // the question's default is No
    test::typeAhead(Keys() << Qt::Key_F6);
    EXPECT_TRUE(paidBy().isEmpty());
    EXPECT_EQ(grid()->rowCount(), 0);
    EXPECT_EQ(screen->txt日付->value(), kDay.addDays(1)) << "cleared to today";
}

TEST_F(NdenWindowTest, an_amount_that_is_no_number_is_refused_with_a_word) {
    loadDay();
    ASSERT_EQ(grid()->col(), 3);
    test::typeAhead(Keys() << Qt::Key_Right << Qt::Key_Right << "abc" << Qt::Key_Return);
    EXPECT_EQ(grid()->col(), 5);
    EXPECT_FALSE(grid()->value(0, 5).isValid());
    EXPECT_EQ(widgets::inputNotice(grid()->viewport()),
              QStringLiteral("入るのは -999,999,999 から 999,999,999 までの数値です。"));
    EXPECT_EQ(paidBy(), (QStringList{QStringLiteral("佐藤"), QStringLiteral("田中")}))
        << "nothing registered";
}

TEST_F(NdenWindowTest, the_date_box_shows_its_whole_date) {
    for (const char* era : {"西暦", "和暦"}) {
        t->settings.EraDisplaySetting = QString::fromUtf8(era);
        screen->Forminit();
        widgets::DateBox* box = screen->txt日付;
        box->setValue(QDate(2028, 12, 28));
        EXPECT_TRUE(test::showsWholeText(*box)) << era << ": " << box->text().toStdString();
    }
}

// The payment list's two period boxes show their whole dates, shown and being typed, and the
// period frame holds them both.
TEST_F(NdenWindowTest, the_payment_lists_period_boxes_show_their_whole_dates) {
    shell.addScreen(QStringLiteral("NyukinList"),
                    [this](core::AppShell& s) { return new NyukinList(s, lookups); });
    test::typeAhead(Keys() << Qt::Key_F7);
    auto* list = qobject_cast<NyukinList*>(shell.windows.find(QStringLiteral("NyukinList")));
    ASSERT_NE(list, nullptr);
    test::bringForward(list);
    for (const char* era : {"西暦", "和暦"}) {
        t->settings.EraDisplaySetting = QString::fromUtf8(era);
        list->Forminit();
        for (widgets::DateBox* box : {list->txt開始, list->txt終了}) {
            box->setValue(QDate(2028, 12, 28));
            EXPECT_TRUE(test::showsWholeText(*box)) << era << ": " << box->text().toStdString();
            box->setFocus();
            EXPECT_TRUE(test::showsWholeText(*box)) << era << ": " << box->text().toStdString();
        }
        test::expectControlsWhole(*list->ImFrame期間, era);
        const QWidget* next = list->findChild<QWidget*>(QStringLiteral("Label6"));
        ASSERT_NE(next, nullptr);
        EXPECT_LT(list->ImFrame期間->geometry().right(), next->x()) << era;
        EXPECT_LT(list->cmb表示順->geometry().right(), list->cmdHint->x()) << era;
    }
}

// Text left in a drop-down cell without Enter, completed from its list or naming an entry
// exactly: the title bar's × asks first and the default answer keeps the slip open.
TEST_F(NdenWindowTest, text_left_in_a_drop_down_cell_asks_before_the_title_bar_closes) {
    ASSERT_TRUE(t->DataDb.exec(
        QStringLiteral("INSERT INTO \"コードマスタ\" (\"kcode\", \"code\", \"sname\") VALUES "
                       "('入金金種', '00', '振込')")));
    const struct {
        int column;
        const char* typed;
    } cases[] = {{col::名称, "佐"}, {col::名称, "佐藤"}, {col::金種, "振"}, {col::金種, "振込"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        screen->Clear入金伝票();
        test::clickAt(grid()->viewport(),
                      grid()->visualRect(grid()->model()->index(0, c.column)).center(),
                      Qt::LeftButton);
        test::typeAhead(Keys() << c.typed);
        auto* editor = qobject_cast<QComboBox*>(grid()->indexWidget(grid()->currentIndex()));
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->count(), 2 - (c.column == col::金種));
        t.messages().shown.clear();
        EXPECT_TRUE(test::closeFromTitleBar(screen));
        ASSERT_TRUE(shell.windows.isLoaded(QStringLiteral("Nden")));
        ASSERT_EQ(t.messages().shown.size(), 1);
        EXPECT_EQ(t.messages().shown[0].kind, QStringLiteral("終了確認"));
        grid()->cancelEdit();
    }
}

}  // namespace
}  // namespace rivo::payments
