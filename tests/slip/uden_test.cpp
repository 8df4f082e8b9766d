/*
 * Drives the Uden sales slip screen through its widgets, as an operator would, and checks what it
 * then shows, stores and asks. The first fixture owns a test context, a shell, scripted lookup
 * answers and the screen; tests put settings and master rows in place, call open(), then move the
 * focus, press keys or click, and read back boxes, messages and database rows. The derived ledger
 * fixture also stores slips through the registration code, for the tests of reading back,
 * registering, deleting and stepping. Much of the screen's work happens when the focus leaves a
 * box, so the order of the focus moves is part of each scenario. Two tests exercise the postal and
 * remark pickers alone, and one opens the screen from the main menu.
 */
#include "slip/ui/uden.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "core/counters.h"
#include "core/ledgerdefs.h"
#include "core/messages/showmsg.h"
#include "core/ui/appshell.h"
#include "core/ui/mainmenu.h"
#include "ledger/storedslip.h"
#include "ledgerfixture.h"
#include "lookup/common/lookups.h"
#include "lookup/common/remarkhistory.h"
#include "lookup/common/ui/postalpickerdialog.h"
#include "lookup/common/ui/remarkpickerdialog.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/grid/datagrid.h"
#include "platform/widgets/busypanel.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/tabcontrol.h"
#include "platform/widgets/textbox.h"
#include "slip/sliplinetable.h"
#include "slip/slipregistration.h"
#include "slip/ui/udenregisterpanel.h"
#include "support/ledgercheck.h"
#include "support/recordinginputmethod.h"
#include "support/tabpages.h"
#include "support/testcontext.h"
#include "udenfixture.h"

namespace rivo::slip {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// The reading is stored equal to the name. The honorific 様 and the tax type 内税 are fixed; 内税
// differs from the 外税 a new screen shows, so a test can tell a block filled from the master from
// an untouched one. A failed insert ends this helper, not the calling test.
void addCustomer(core::Context& ctx, const QString& name, const QString& group,
                 const QString& address, bool quick = false, QVariant closingDay = {},
                 const QString& billName = {}, const QString& billGroup = {}) {
    ASSERT_TRUE(ctx.DataDb.exec(
        u("INSERT INTO \"顧客マスタ\" (\"名称\", \"グループ名\", \"ふりがな\", \"住所1\", "
          "\"クイック\", \"締日\", \"請求先名\", \"請求先グループ名\", \"敬称\", \"税区分\") "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, '様', '内税')"),
        {name, group, name, address, quick ? 1 : 0, closingDay, billName, billGroup}));
}

// Writes the codes 01 to 05 of one kind. The names in `used` take the first codes and the others
// get a null name, which marks a free slot: with two names, 03 is the first free one.
void makeSlots(core::Context& ctx, const QString& kind, const QStringList& used) {
    for (int i = 1; i <= 5; ++i)
        ASSERT_TRUE(ctx.DataDb.exec(
            u("INSERT INTO \"コードマスタ\" (\"kcode\", \"code\", \"sname\") VALUES (?, ?, ?)"),
            {kind, QStringLiteral("%1").arg(i, 2, 10, QChar(u'0')),
             i <= used.size() ? QVariant(used[i - 1]) : QVariant()}));
}

// The table must already exist in the database at `path`. Both codes begin with 100 and share
// prefecture and city, so a search for 100 finds two entries while the town name tells them apart.
void fillPostal(const QString& path) {
    db::Database postal;
    ASSERT_TRUE(postal.open(path));
    ASSERT_TRUE(
        postal.exec(u("INSERT INTO \"郵便番号\" VALUES "
                      "('1000001', '東京都', '千代田区', '千代田'), "
                      "('1000002', '東京都', '千代田区', '皇居外苑')")));
}

// Returns the entries of the drop-down list in their order. The text in the edit part is not
// included, so a typed value that was not added to the list does not show up here.
QStringList items(const QComboBox* combo) {
    QStringList out;
    for (int i = 0; i < combo->count(); ++i) out << combo->itemText(i);
    return out;
}

class UdenTest : public ::testing::Test {
protected:
    // Runs before open(), so the screen is built with these settings. The paper is set after the
    // shared settings and therefore stands whatever they hold.
    void SetUp() override {
        UseSlipScreenSettings(t);
        t->settings.InvoicePaperSetting = u("B-610");
    }
    // Opens the screen as the menu does and makes it the active window.
    Uden& open() {
        // The new screen is constructed before the assignment destroys the previous one, so in
        // tests that open it in a loop two screens exist for a moment. A reference returned by an
        // earlier call dangles afterwards.
        screen = std::make_unique<Uden>(shell, lookups);
        bringForward(screen.get());
        return *screen;
    }
    // Another window comes forward, then the screen again (as when coming back to it).
    void reactivate() {
        // open() must have run before. The other window is a local that lives until the screen is
        // in front again, so the screen really loses and regains activation within one call.
        QWidget other;
        bringForward(&other);
        bringForward(screen.get());
    }
    // The key goes to whichever widget holds the focus at that moment, so a test sets the focus
    // first, and some widget must have it.
    void key(int k) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(k)); }
    // Types into a box and leaves it for `next`.
    void typeAndLeave(QWidget* box, const QString& text, QWidget* next) {
        // The box needs the focus first, or moving on to `next` would not count as leaving it. The
        // text is set in one go, without key events. A widget that is neither a ComboBox nor a
        // QLineEdit keeps its content. Both widgets must be on a visible tab page, because Qt does
        // not give a hidden widget the focus at once.
        box->setFocus();
        if (auto* combo = qobject_cast<widgets::ComboBox*>(box))
            combo->setText(text);
        else if (auto* line = qobject_cast<QLineEdit*>(box))
            line->setText(text);
        next->setFocus();
    }
    QWidget* focused() const { return QApplication::focusWidget(); }

    // The order of these members matters: the shell is built from the context and the input
    // method, and the screen from the shell and the lookups. Members are destroyed in reverse, so
    // the screen goes first, while everything it was given still exists.
    test::TestContext t;
    test::RecordingInputMethod ime;
    core::AppShell shell{t.ctx(), ime};
    ScriptedLookups lookups;
    std::unique_ptr<Uden> screen;
};

TEST_F(UdenTest, set_up_follows_the_era_decimal_and_paper_settings) {
    // Positions and widths are divided by 15 in integer arithmetic before they are compared with
    // pixels: 6070 expects an x of 404, and 2115 a width of 141. The era display needs wider date
    // boxes, which widens the date frame and moves the staff frame right, from 404 to 468.
    struct Case {
        const char* era;
        int staffLeft, dateFrameWidth, dateWidth;
        const char* shownDate;
    };
    // Both rows show the same day. 2024 is the sixth year of 令和, hence 06 in the era form.
    const Case cases[] = {
        {"西暦", 6070, 2115, 1335, "24/05/20"},
        {"和暦", 7020, 3075, 2340, "令和 06年05月20日"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.era);
        t->settings.EraDisplaySetting = u(c.era);
        t->settings.DecimalUseSetting = u("数量");
        t->settings.SlipPaperSetting = u("D-620");
        Uden& w = open();
        // Checked straight after opening, before anything else moves the focus: the screen starts
        // in the slip number box.
        EXPECT_EQ(focused(), w.ui().txt伝票番号);
        EXPECT_EQ(w.ui().frame担当->x(), c.staffLeft / 15);
        EXPECT_EQ(w.ui().frame日付->width(), c.dateFrameWidth / 15);
        for (QWidget* box : {static_cast<QWidget*>(w.ui().txt日付),
                             static_cast<QWidget*>(w.ui().customer.txt入金日付),
                             static_cast<QWidget*>(w.ui().Dt領収証日付)})
            EXPECT_EQ(box->width(), c.dateWidth / 15);
        w.ui().txt伝票番号->setFocus();
        EXPECT_EQ(w.ui().txt日付->text(), u(c.shownDate));
        // The setting 数量 gives decimals to the quantity column 4 alone, and the price column 5
        // keeps the whole number format.
        EXPECT_EQ(w.ui().Grid明細->column(4).format, u("Standard"));
        EXPECT_EQ(w.ui().Grid明細->column(5).format, u("#,###"));
        EXPECT_EQ(w.ui().cmb売上伝票用紙->text(), u("D-620"));
        EXPECT_EQ(items(w.ui().cmb請求明細用紙).last(), u("A4白紙"));
        EXPECT_EQ(w.ui().txt伝票番号->text(), u("1"));
        EXPECT_EQ(w.ui().customer.cmb税区分->text(), u("外税"));
        EXPECT_EQ(items(w.ui().customer.cmb税端数),
                  (QStringList{u("切り捨て"), u("四捨五入"), u("切り上げ")}));
        EXPECT_EQ(w.ui().Grid明細->rowCount(), 100);
        test::expectPagesShowControlsWhole(*w.ui().customer.SSTab1);
        // These panels lie over the screen and open on demand, so none may be visible after
        // opening. The object name in the failure text tells which one was.
        for (QWidget* panel :
             {static_cast<QWidget*>(w.ui().SelEnt), static_cast<QWidget*>(w.ui().Sel請求書),
              static_cast<QWidget*>(w.ui().Cn商品詳細), static_cast<QWidget*>(w.ui().Cn但書),
              static_cast<QWidget*>(w.ui().CnEntryMsg)})
            EXPECT_FALSE(panel->isVisible()) << panel->objectName().toStdString();
    }
}

TEST_F(UdenTest, decimal_setting_picks_the_grid_formats) {
    // Column 4 follows the quantity part of the setting and column 5 the price part. The last row
    // is a value the setting does not know, which must behave like しない. Column 6 keeps whole
    // numbers in every case.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"数量+単価", "Standard", "Standard"},
        {"数量", "Standard", "#,###"},
        {"単価", "#,###", "Standard"},
        {"しない", "#,###", "#,###"},
        {"??", "#,###", "#,###"},
    };
    for (const auto& [setting, qty, price] : cases) {
        SCOPED_TRACE(setting);
        t->settings.DecimalUseSetting = u(setting);
        Uden& w = open();
        EXPECT_EQ(w.ui().Grid明細->column(4).format, u(qty));
        EXPECT_EQ(w.ui().Grid明細->column(5).format, u(price));
        EXPECT_EQ(w.ui().Grid明細->column(6).format, u("#,###"));
    }
}

TEST_F(UdenTest, typed_customer_fills_the_block_and_keeps_its_billing_group) {
    // The three customers cover the cases: 鈴木 is quick, with a group, a closing day and a billing
    // party; 佐藤 is quick, without a group and with closing day 0; 加藤 is not quick and is found
    // through the group 南.
    addCustomer(t.ctx(), u("鈴木"), u("北"), u("札幌"), true, 20, u("鈴木"), u("北"));
    addCustomer(t.ctx(), u("佐藤"), u(""), u("東京"), true, 0);
    addCustomer(t.ctx(), u("加藤"), u("南"), u("大阪"), false);
    Uden& w = open();
    // 佐藤 comes first although 鈴木 was inserted first, so the list is not in insertion order. The
    // index 1 picked below relies on this.
    EXPECT_EQ(items(w.ui().customer.cmb顧客名), (QStringList{u("佐藤"), u("鈴木")}))
        << "quick customers";

    // Picked from the quick list.
    w.ui().customer.cmb顧客名->setFocus();
    w.ui().customer.cmb顧客名->setCurrentIndex(1);
    // Picking from the list is not enough: the block is filled when the name box loses the focus.
    w.ui().customer.cmb敬称->setFocus();
    EXPECT_EQ(w.ui().customer.cmbグループ名->text(), u("北"));
    EXPECT_EQ(w.ui().customer.txt住所1->text(), u("札幌"));
    EXPECT_EQ(w.ui().customer.cmb敬称->text(), u("様"));
    EXPECT_EQ(w.ui().customer.cmb税区分->text(), u("内税"));
    EXPECT_EQ(w.ui().customer.txt締日->text(), u("20"));
    EXPECT_TRUE(w.ui().customer.Chk顧客クイック->isChecked());
    EXPECT_EQ(w.ui().customer.txt請求先->text(), u("鈴木"));
    EXPECT_EQ(w.ui().customer.txt請求先グループ名->text(), u("北"));
    // The billing party must also arrive in the slip that is built from the screen, not just in
    // the boxes.
    EXPECT_EQ(w.slipFromScreen().billTo(), (BillTo{u("鈴木"), u("北")}));

    // With a group shown, only that group's customer is found: an unknown one keeps the block.
    typeAndLeave(w.ui().customer.cmb顧客名, u("佐藤"), w.ui().customer.cmb敬称);
    EXPECT_EQ(w.ui().customer.txt住所1->text(), u("札幌"));
    // 佐藤 has no group, so the 北 left over from 鈴木 kept him from being found. With the group
    // emptied the same name is found and replaces the block.
    w.ui().customer.cmbグループ名->setText(u(""));
    typeAndLeave(w.ui().customer.cmb顧客名, u("佐藤"), w.ui().customer.cmb敬称);
    EXPECT_EQ(w.ui().customer.txt住所1->text(), u("東京"));
    EXPECT_TRUE(w.ui().customer.txt締日->text().isEmpty()) << "closing day 0 shows empty";

    // Leaving the name empty clears the whole block back to the settings.
    typeAndLeave(w.ui().customer.cmb顧客名, u(""), w.ui().customer.cmb敬称);
    EXPECT_TRUE(w.ui().customer.txt住所1->text().isEmpty());
    EXPECT_TRUE(w.ui().customer.txt請求先->text().isEmpty());
    EXPECT_EQ(w.ui().customer.cmb税区分->text(), u("外税"));

    // Leaving the group offers that group's customers.
    typeAndLeave(w.ui().customer.cmbグループ名, u("南"), w.ui().customer.txtふりがな);
    EXPECT_EQ(items(w.ui().customer.cmb顧客名), QStringList{u("加藤")});

    // A name past 40 bytes is cut and nothing is looked up.
    typeAndLeave(w.ui().customer.cmb顧客名, QString(25, QChar(u'あ')), w.ui().customer.cmb敬称);
    // Each of these characters counts as two bytes: 25 of them make 50, and the 20 that are kept
    // make exactly 40.
    EXPECT_EQ(w.ui().customer.cmb顧客名->text(), QString(20, QChar(u'あ')));
}

TEST_F(UdenTest, customer_lookup_and_billing_party_lookup) {
    addCustomer(t.ctx(), u("鈴木"), u("北"), u("札幌"));
    Uden& w = open();
    // The scripted lookup hands out these answers in order. The first is a choice; the second,
    // with an empty name, stands for a dialog closed without choosing. The count of 2 further down
    // proves that the second lookup really ran.
    lookups.customers = {{u("鈴木"), u("北")}, {u(""), u("")}};
    key(Qt::Key_F4);
    EXPECT_EQ(w.ui().customer.cmb顧客名->text(), u("鈴木"));
    EXPECT_EQ(w.ui().customer.txt住所1->text(), u("札幌"));
    EXPECT_EQ(focused(), w.ui().customer.cmb顧客名);
    w.ui().cmd顧客参照->click();  // nothing chosen: nothing changes
    EXPECT_EQ(w.ui().customer.cmb顧客名->text(), u("鈴木"));
    EXPECT_EQ(lookups.customerLookups, 2);

    lookups.customers = {{u("本社"), u("")}};
    // The chosen party has no group, so the 北 put in here must be overwritten by an empty text. If
    // it were kept, the bill would name a group that does not belong to 本社.
    w.ui().customer.txt請求先グループ名->setText(u("北"));
    w.ui().cmd請求先参照->click();
    EXPECT_EQ(w.ui().customer.txt請求先->text(), u("本社"));
    EXPECT_EQ(w.ui().customer.txt請求先グループ名->text(), u(""));
}

TEST_F(UdenTest, new_honorific_goes_into_the_first_free_slot_and_stays_typed) {
    makeSlots(t.ctx(), u("敬称"), {u("様"), u("御中")});
    // Off has to run before on: the second pass fills slot 03, and the first one needs it still
    // free. Off keeps the typed text in the box but leaves list and table alone; on also adds it
    // to both.
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        t->settings.AutoEntryHonorific = on;
        Uden& w = open();
        typeAndLeave(w.ui().customer.cmb敬称, u("殿"), w.ui().customer.txtふりがな);
        EXPECT_EQ(w.ui().customer.cmb敬称->text(), u("殿"));
        EXPECT_EQ(items(w.ui().customer.cmb敬称).contains(u("殿")), on);
        const auto slot3 = t->DataDb.scalar(u(
            "SELECT \"sname\" FROM \"コードマスタ\" WHERE \"kcode\" = '敬称' AND \"code\" = '03'"));
        EXPECT_EQ(slot3->toString(), on ? u("殿") : QString());
    }
    // Enter on an empty honorific takes the first of the list.
    Uden& w = open();
    // This newly opened screen has no honorific yet, so Enter takes 様, the first entry, and moves
    // on as it would after a typed one.
    w.ui().customer.cmb敬称->setFocus();
    key(Qt::Key_Return);
    EXPECT_EQ(w.ui().customer.cmb敬称->text(), u("様"));
    EXPECT_EQ(focused(), w.ui().customer.txtふりがな);
}

TEST_F(UdenTest, closing_day_outside_the_month_is_removed) {
    Uden& w = open();
    // The range is 1 to 31 with both ends accepted; 0 and 32 lie just outside and leave the box
    // empty. An empty box stays empty.
    const std::pair<const char*, const char*> cases[] = {
        {"0", ""}, {"32", ""}, {"31", "31"}, {"1", "1"}, {"", ""}};
    for (const auto& [typed, kept] : cases) {
        SCOPED_TRACE(typed);
        // The closing day and phone boxes are on the second page, which has to be in front before
        // they can take the focus.
        w.ui().customer.SSTab1->setCurrentIndex(1);
        typeAndLeave(w.ui().customer.txt締日, u(typed), w.ui().customer.txt電話番号);
        EXPECT_EQ(w.ui().customer.txt締日->text(), u(kept));
    }
}

TEST_F(UdenTest, postal_code_fills_an_empty_first_address_line) {
    fillPostal(t->paths.PostalDbPath);
    Uden& w = open();
    // Leaving the code box looks the code up and joins prefecture, city and town into the first
    // address line. That happens while the line is empty; the second code below must not replace
    // an address already there.
    typeAndLeave(w.ui().customer.txt郵便番号, u("1000001"), w.ui().customer.txt住所2);
    EXPECT_EQ(w.ui().customer.txt住所1->text(), u("東京都千代田区千代田"));
    w.ui().customer.txt住所1->setText(u("札幌の住所"));
    typeAndLeave(w.ui().customer.txt郵便番号, u("1000002"), w.ui().customer.txt住所2);
    EXPECT_EQ(w.ui().customer.txt住所1->text(), u("札幌の住所"));

    // Unlike a typed code, an entry taken in the picker replaces a filled first line. The second,
    // empty answer is a picker closed without a choice: the addresses stay, and the focus goes to
    // the code box instead of the address.
    lookups.addresses = {{u("0600000"), u("北海道札幌市中央区")}, {}};
    w.ui().customer.cmd郵便->click();
    EXPECT_EQ(w.ui().customer.txt郵便番号->text(), u("0600000"));
    EXPECT_EQ(w.ui().customer.txt住所1->text(), u("北海道札幌市中央区"));
    EXPECT_EQ(focused(), w.ui().customer.txt住所1);
    w.ui().customer.txt住所2->setText(u("2-1"));
    w.ui().customer.cmd郵便->click();  // nothing picked
    EXPECT_EQ(focused(), w.ui().customer.txt郵便番号);
    EXPECT_EQ(w.ui().customer.txt住所1->text(), u("北海道札幌市中央区"));
    EXPECT_EQ(w.ui().customer.txt住所2->text(), u("2-1"));

    // Without the dictionary file the button shows a message and opens no picker, so the number of
    // picks stays at the two made above.
    QFile::remove(t->paths.PostalDbPath);
    w.ui().customer.cmd郵便->click();
    EXPECT_EQ(lookups.postalPicks, 2) << "no picker without a dictionary";
    ASSERT_FALSE(t.messages().shown.isEmpty());
    EXPECT_EQ(t.messages().shown.last().kind, u("ファイルなし"));
}

TEST_F(UdenTest, enter_and_arrows_move_along_the_header_across_tab_pages) {
    Uden& w = open();
    struct Case {
        QWidget* from;
        int key;
        QWidget* to;
        int page;  // -1: not checked
    };
    // Enter and the arrows differ at the end of a page: from 住所2, Right goes on to the phone box
    // on the second page, while Enter skips the other pages and goes to the grid. Going from the
    // mail box to the grid turns the tabs back to the first page.
    const Case cases[] = {
        {w.ui().customer.cmb顧客名, Qt::Key_Return, w.ui().customer.cmb敬称, -1},
        {w.ui().customer.cmb顧客名, Qt::Key_Left, w.ui().customer.cmb担当, -1},
        {w.ui().customer.cmb敬称, Qt::Key_Left, w.ui().customer.cmb顧客名, -1},
        {w.ui().customer.cmb敬称, Qt::Key_Right, w.ui().customer.txtふりがな, 0},
        {w.ui().customer.txt郵便番号, Qt::Key_Down, w.ui().customer.txt住所1, 0},
        {w.ui().customer.txt郵便番号, Qt::Key_Up, w.ui().customer.txt電話番号, 1},
        {w.ui().customer.txt住所2, Qt::Key_Right, w.ui().customer.txt電話番号, 1},
        {w.ui().customer.txt住所2, Qt::Key_Left, w.ui().customer.txt住所1, 0},
        {w.ui().customer.txt住所2, Qt::Key_Return, w.ui().Grid明細, 0},
        {w.ui().customer.cmb顧客区分, Qt::Key_Return, w.ui().customer.txt締日, 1},
        {w.ui().customer.txtMail, Qt::Key_Left, w.ui().customer.cmb税処理, 1},
        {w.ui().customer.txtMail, Qt::Key_Return, w.ui().Grid明細, 0},
        {w.ui().customer.txtMail, Qt::Key_Right, w.ui().Grid明細, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from->objectName().toStdString() + " " + std::to_string(c.key));
        // Brings the page that holds the starting box to the front, since a box on a hidden page
        // would not get the focus. For a box outside the tabs no page matches and the current one
        // stays.
        for (int i = 0; i < w.ui().customer.SSTab1->count(); ++i)
            if (w.ui().customer.SSTab1->widget(i)->isAncestorOf(c.from))
                w.ui().customer.SSTab1->setCurrentIndex(i);
        c.from->setFocus();
        key(c.key);
        // The grid may pass the focus on to a widget inside it, so a focused descendant of the
        // target counts as well.
        EXPECT_TRUE(c.to == focused() || c.to->isAncestorOf(focused()));
        if (c.page >= 0) {
            EXPECT_EQ(w.ui().customer.SSTab1->currentIndex(), c.page);
        }
    }
}

TEST_F(UdenTest, slip_number_enter_proposes_or_reads_and_dates_fill_in) {
    Uden& w = open();
    w.ui().txt伝票番号->clear();
    w.ui().txt伝票番号->setFocus();
    key(Qt::Key_Return);
    EXPECT_EQ(w.ui().txt伝票番号->text(), u("1"));
    EXPECT_EQ(focused(), w.ui().txt日付);
    // The focus is in the date box after Enter, so going back to the number is what leaves it
    // empty and triggers the fill. Today is 2024-05-20 in the test context.
    w.ui().txt日付->clearValue();
    w.ui().txt伝票番号->setFocus();
    EXPECT_EQ(w.ui().txt日付->value(), QDate(2024, 5, 20)) << "an empty date takes today";

    w.ui().customer.SSTab1->setCurrentIndex(0);
    // Leaving the payment date copies it into the receipt date while that is empty. The first
    // date, May 1, is copied; changing the payment to May 2 then leaves the receipt at May 1.
    w.ui().customer.txt入金日付->setFocus();
    w.ui().customer.txt入金日付->setValue(QDate(2024, 5, 1));
    w.ui().customer.txt住所1->setFocus();
    EXPECT_EQ(w.ui().Dt領収証日付->value(), QDate(2024, 5, 1));
    w.ui().customer.txt入金日付->setFocus();
    w.ui().customer.txt入金日付->setValue(QDate(2024, 5, 2));
    w.ui().customer.txt住所1->setFocus();
    EXPECT_EQ(w.ui().Dt領収証日付->value(), QDate(2024, 5, 1)) << "a receipt date set is kept";
}

// When the stored slips change under the open screen (a restore, a bulk deletion), a proposed
// number is proposed again from the counter; a typed one stays.
TEST_F(UdenTest, a_proposed_number_follows_the_counter_after_the_slips_changed) {
    Uden& w = open();
    // open() builds the screen without the menu, so the test itself enters it in the shell's
    // window list before the shell announces changed slips.
    shell.windows.add(QString::fromUtf16(kUdenName), &w);
    ASSERT_EQ(w.ui().txt伝票番号->text(), u("1"));
    // The counter holds the last number used, so setting it to 5 makes 6 the next proposal.
    core::SlipNoCounter(t.ctx(), u("売伝番号"), core::CounterOp::Set, u("5"));
    shell.storedSlipsChanged(core::StoredSlipsChange::Restored);
    EXPECT_EQ(w.ui().txt伝票番号->text(), u("6"));
    w.ui().txt伝票番号->setFocus();
    w.ui().txt伝票番号->selectAll();
    // The box ends up with the same 6 that was proposed, but entered key by key. The digits are
    // equal, so how the number got there decides: if it still counted as proposed, the counter at
    // 8 would turn it into 9.
    QTest::keyClicks(w.ui().txt伝票番号, u("6"));
    core::SlipNoCounter(t.ctx(), u("売伝番号"), core::CounterOp::Set, u("8"));
    shell.storedSlipsChanged(core::StoredSlipsChange::DeletedInBulk);
    EXPECT_EQ(w.ui().txt伝票番号->text(), u("6"));
}

TEST_F(UdenTest, function_keys_and_escape) {
    Uden& w = open();
    w.ui().txt伝票番号->setFocus();
    key(Qt::Key_F1);
    EXPECT_EQ(shell.formStack.at(0), u("Uden")) << "the menu key pushes the screen";

    // The two panels can be open together. Escape closes one at a time, the registration panel
    // before the invoice panel, and puts the focus on the date after closing one.
    key(Qt::Key_F5);
    EXPECT_TRUE(w.ui().SelEnt->isVisible());
    EXPECT_FALSE(w.ui().Cn但書->isVisible());
    key(Qt::Key_F8);
    EXPECT_TRUE(w.ui().Sel請求書->isVisible());
    w.ui().txt伝票番号->setFocus();
    key(Qt::Key_Escape);
    EXPECT_FALSE(w.ui().SelEnt->isVisible());
    EXPECT_TRUE(w.ui().Sel請求書->isVisible());
    EXPECT_EQ(focused(), w.ui().txt日付);
    key(Qt::Key_Escape);
    EXPECT_FALSE(w.ui().Sel請求書->isVisible());
    w.ui().txt伝票番号->setFocus();
    key(Qt::Key_Escape);  // nothing open: not even the focus moves
    EXPECT_EQ(focused(), w.ui().txt伝票番号);

    // F9 clears and proposes the stored maximum + 1; F2 and F10 do nothing.
    core::SlipNoCounter(t.ctx(), u("売伝番号"), core::CounterOp::Set, u("41"));
    // Name, tab page and number are all moved away from their cleared state, so F9 has something
    // to reset. F2 and F10 are pressed before it, because afterwards an empty name could not show
    // that they left it alone.
    w.ui().customer.cmb顧客名->setText(u("誰か"));
    w.ui().customer.SSTab1->setCurrentIndex(2);
    w.ui().txt伝票番号->setText(u("7"));
    w.ui().txt伝票番号->setFocus();
    key(Qt::Key_F2);
    key(Qt::Key_F10);
    EXPECT_EQ(w.ui().customer.cmb顧客名->text(), u("誰か"));
    key(Qt::Key_F9);
    EXPECT_EQ(w.ui().txt伝票番号->text(), u("42"));
    EXPECT_TRUE(w.ui().customer.cmb顧客名->text().isEmpty());
    EXPECT_EQ(w.ui().customer.SSTab1->currentIndex(), 0);
    EXPECT_EQ(focused(), w.ui().txt伝票番号);
}

TEST_F(UdenTest, address_picker_lists_the_dictionary_and_returns_the_entry_taken) {
    fillPostal(t->paths.PostalDbPath);
    lookup::PostalPickerDialog picker(t->paths.PostalDbPath);
    // Taking with nothing listed leaves the choice empty. The search box accepts part of an
    // address as well as the beginning of a code. The list shows the code as 100-0002, while the
    // chosen entry returns it without the hyphen, as it is stored.
    picker.take();
    EXPECT_TRUE(picker.chosen().code.isEmpty()) << "nothing listed, nothing taken";
    picker.searchBox()->setText(u("皇居"));
    picker.search();
    ASSERT_EQ(picker.list()->count(), 1);
    EXPECT_EQ(picker.list()->item(0)->text(), u("100-0002  東京都千代田区皇居外苑"));
    picker.searchBox()->setText(u("100"));
    picker.search();
    ASSERT_EQ(picker.list()->count(), 2);
    picker.list()->setCurrentRow(1);
    picker.take();
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_EQ(picker.chosen().code, u("1000002"));
    EXPECT_EQ(picker.chosen().address, u("東京都千代田区皇居外苑"));
}

TEST_F(UdenTest, remark_picker_lists_the_most_used_remarks_first_and_returns_the_one_taken) {
    // The empty remark has the highest count but is not listed, so three remain. 代引 and 午後着 tie at
    // 2, and 代引 comes first although it was inserted last, so a tie does not follow insertion
    // order.
    for (const auto& [remark, count] :
         {std::pair{"午後着", 2}, {"午前着", 5}, {"", 9}, {"代引", 2}})
        ASSERT_TRUE(t->DataDb.exec(u("INSERT INTO \"売伝備考\" (\"sname\", \"Cnt\") VALUES (?, ?)"),
                                   {u(remark), count}));
    lookup::RemarkPickerDialog empty({});
    empty.take();
    EXPECT_TRUE(empty.chosen().isEmpty()) << "nothing listed, nothing taken";
    lookup::RemarkPickerDialog picker(lookup::RemarkHistory(t.ctx()));
    ASSERT_EQ(picker.list()->count(), 3);
    EXPECT_EQ(picker.list()->item(0)->text(), u("午前着"));
    EXPECT_EQ(picker.list()->item(1)->text(), u("代引"));
    picker.list()->setCurrentRow(2);
    picker.take();
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_EQ(picker.chosen(), u("午後着"));
}

TEST(UdenInMenu, the_menu_button_opens_the_screen_and_its_menu_key_comes_back) {
    test::TestContext tc(false);
    test::RecordingInputMethod ime;
    core::AppShell shell(tc.ctx(), ime);
    ScriptedLookups lookups;
    auto [menu, screen] = openUdenFromMenu(shell, lookups);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->windowTitle(), u("売上伝票"));
    EXPECT_EQ(screen->ui().txt伝票番号->text(), u("1"));
    screen->ui().cmdメニュー->click();
    EXPECT_TRUE(shell.windows.isLoaded(QStringLiteral("Uden"))) << "stays open behind the menu";
    screen->ui().cmd閉じる->click();
    // The window is deleted through a deferred delete event, and no event loop is running here to
    // deliver it. Without this call the screen would still be on the shell's list when the next
    // line looks.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(shell.windows.isLoaded(QStringLiteral("Uden")));
    menu->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Adds stored slips to the screen fixture. They go in through the registration code itself rather
// than as raw rows, so header, ledger rows and balances agree with what the screen later reads.
class UdenLedgerTest : public UdenTest {
protected:
    // Every slip has one line of りんご and goes to 山田商店 in group 北, which is also its own billing
    // party. Slips of different numbers therefore share one running balance.
    void registerSlip(const QString& number, const QDate& date, qint64 amount) {
        auto s = test::makeSlip(number, date, u("09:00"), u("山田商店"), {{u"りんご", amount}});
        s.cmbグループ名 = u("北");
        s.txt請求先 = u("山田商店");
        s.txt請求先グループ名 = u("北");
        ASSERT_EQ(Entry売上伝票(t.ctx(), s), RegisterOutcome::Registered);
    }
};

TEST_F(UdenLedgerTest, handed_over_slip_is_read_once) {
    registerSlip(u("5"), QDate(2024, 5, 10), 1000);
    Uden& w = open();
    // The number is handed over after opening, so it is picked up when the screen is activated
    // again. The hand-over is emptied once used; otherwise each later activation would read the
    // slip again over the operator's input.
    t->handover.HandoverSlipNo = u("5");
    reactivate();
    EXPECT_EQ(w.ui().txt伝票番号->text(), u("5"));
    EXPECT_EQ(w.ui().customer.cmb顧客名->text(), u("山田商店"));
    EXPECT_EQ(w.ui().txt日付->value(), QDate(2024, 5, 10));
    EXPECT_EQ(w.ui().Grid明細->value(0, 1).toString(), u("りんご"));
    EXPECT_TRUE(t->handover.HandoverSlipNo.isEmpty());

    // A number without a sales slip is taken once too: coming back keeps what was typed.
    t->handover.HandoverSlipNo = u("77");
    w.ui().customer.SSTab1->setCurrentIndex(2);
    reactivate();
    EXPECT_EQ(w.ui().customer.SSTab1->currentIndex(), 0);
    EXPECT_EQ(w.ui().txt伝票番号->text(), u("77"));
    EXPECT_TRUE(w.ui().customer.cmb顧客名->text().isEmpty());
    w.ui().customer.cmb顧客名->setText(u("入力中"));
    reactivate();
    EXPECT_EQ(w.ui().customer.cmb顧客名->text(), u("入力中"));
    EXPECT_EQ(w.ui().txt伝票番号->text(), u("77"));
    EXPECT_TRUE(test::ledgerConsistent(t.ctx()));
}

// The screen replaces a stored slip only when it read that slip back. A slip stored under the
// proposed number meanwhile (by a restore or another screen) is refused before anything is
// printed and at registration, and keeps its rows; read back, it registers again. After a
// registration, 新規 and a deletion the proposed numbers register as usual.
TEST_F(UdenLedgerTest, a_proposed_number_never_replaces_a_slip_stored_under_it_meanwhile) {
    // The screen must open before slip 1 is stored: it has to propose 1 while that number is still
    // free, and then find it taken.
    Uden& w = open();
    ASSERT_EQ(w.ui().txt伝票番号->text(), u("1"));
    registerSlip(u("1"), QDate(2024, 5, 10), 1000);
    const auto stored = test::ledgerRows(t.ctx());
    // The lines are written straight into the work table the grid shows, so the grid has to be
    // refreshed to display them.
    const auto fill = [&](const QString& customer) {
        w.ui().customer.cmb顧客名->setText(customer);
        ASSERT_TRUE(WriteSlipLines(t->WorkDb, {pricedLine(u("パン"), 1, 80)}));
        w.ui().Grid明細->refresh();
    };
    // Returns the first message shown since the click, with older ones cleared beforehand. This
    // makes the order visible: a print confirmation shown before the refusal would be returned in
    // its place.
    const auto registerAs = [&](UdenRegisterPanel::Choice choice) {
        t.messages().shown.clear();
        w.ui().cmd登録->click();
        w.registerPanel().choiceButton(choice)->setFocus();
        static_cast<widgets::PictureButton*>(w.registerPanel().choiceButton(choice))->click();
        return t.messages().shown.value(0);
    };
    const auto unchanged = [&] {
        const auto rows = test::ledgerRows(t.ctx());
        ASSERT_EQ(rows.size(), stored.size());
        for (int i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].product, stored[i].product);
            EXPECT_EQ(rows[i].balance, stored[i].balance);
        }
    };

    fill(u("佐藤食堂"));
    for (const auto choice : {UdenRegisterPanel::RegisterAndPrint, UdenRegisterPanel::Register}) {
        SCOPED_TRACE(int(choice));
        const core::Message m = registerAs(choice);
        EXPECT_EQ(m.text, QString::fromUtf16(ledger::kUnreadSlipRefusalText))
            << "refused before the print is confirmed";
        EXPECT_EQ(focused(), w.ui().txt伝票番号);
        unchanged();
    }
    EXPECT_TRUE(test::ledgerRows(t.ctx(), u("佐藤食堂")).isEmpty());

    // Enter on the number reads slip 1 back, replacing the customer and the パン line put in above.
    // From then on the screen may replace that slip, and the ledger still holds りんご after
    // registering.
    w.ui().txt伝票番号->setFocus();
    key(Qt::Key_Return);
    ASSERT_EQ(w.ui().customer.cmb顧客名->text(), u("山田商店"));
    EXPECT_EQ(registerAs(UdenRegisterPanel::Register).kind, u("完了"));
    EXPECT_EQ(test::ledgerRows(t.ctx(), u("山田商店")).value(0).product, u("りんご"));

    EXPECT_EQ(w.ui().txt伝票番号->text(), u("2"));
    fill(u("佐藤食堂"));
    EXPECT_EQ(registerAs(UdenRegisterPanel::Register).kind, u("完了"));
    w.cmdクリア_Click();
    EXPECT_EQ(w.ui().txt伝票番号->text(), u("3"));
    w.ui().txt伝票番号->setText(u("2"));
    w.Read売上伝票();
    t.messages().answer(true);
    w.DeleteUden();
    // Deleting slip 2 does not free its number: the counter does not go back, and 3 is proposed
    // again.
    EXPECT_EQ(w.ui().txt伝票番号->text(), u("3"));
    fill(u("鈴木"));
    EXPECT_EQ(registerAs(UdenRegisterPanel::Register).kind, u("完了"));
    EXPECT_TRUE(test::ledgerRows(t.ctx(), u("佐藤食堂")).isEmpty());
    EXPECT_EQ(test::ledgerRows(t.ctx(), u("鈴木")).size(), 2);
    EXPECT_TRUE(test::ledgerConsistent(t.ctx()));
}

// With automatic customer registration, a slip read back and registered unchanged leaves the
// customer's terms as the customer screen set them since; a box the operator changes on it goes
// to the master, and only that box.
TEST_F(UdenLedgerTest, a_read_back_slip_sends_only_the_changed_customer_boxes_to_the_master) {
    // Must be on before the slip is registered, because that registration creates the customer row
    // the test then changes and compares.
    t->settings.AutoEntryCustomer = true;
    registerSlip(u("1"), QDate(2024, 5, 10), 1005);
    // Reads tax rounding, closing day and address of each row with this name, in insertion order.
    // Comparing the whole list also catches a second row for the same customer, not just changed
    // values.
    const auto master = [&] {
        db::Query q = t->DataDb.query(u("SELECT \"税端数\", \"締日\", \"住所1\" FROM "
                                        "\"顧客マスタ\" WHERE \"名称\" = ? ORDER BY rowid"),
                                      {u("山田商店")});
        QStringList rows;
        while (q.next())
            rows << q.value(0).toString() + u' ' + q.value(1).toString() + u' ' +
                        q.value(2).toString();
        return rows;
    };
    ASSERT_EQ(master().size(), 1);
    // Plays the part of a later edit on the customer screen. These values differ from those the
    // slip was registered with, so sending the slip's old terms back would show.
    ASSERT_TRUE(
        t->DataDb.exec(u("UPDATE \"顧客マスタ\" SET \"税端数\" = '切り上げ', "
                         "\"締日\" = 20, \"住所1\" = '札幌'")));
    Uden& w = open();
    // A null address leaves the box as it was read. The test is for null and not for empty, so an
    // empty text would still be set.
    const auto readAndRegister = [&](const QString& address) {
        w.ui().txt伝票番号->setText(u("1"));
        w.Read売上伝票();
        ASSERT_EQ(w.ui().customer.cmb顧客名->text(), u("山田商店"));
        if (!address.isNull()) w.ui().customer.txt住所1->setText(address);
        t.messages().shown.clear();
        w.ui().cmd登録->click();
        static_cast<widgets::PictureButton*>(
            w.registerPanel().choiceButton(UdenRegisterPanel::Register))
            ->click();
        EXPECT_EQ(t.messages().shown.value(0).kind, u("完了"));
    };

    readAndRegister(QString());
    EXPECT_EQ(master(), QStringList{u("切り上げ 20 札幌")});
    // Taken after the first unchanged registration and compared after the second: registering
    // again must not move the time, the amounts or the balances, although the master's rounding
    // has changed since the slip was stored.
    const auto ledger = test::ledgerRows(t.ctx());
    readAndRegister(QString());
    EXPECT_EQ(master(), QStringList{u("切り上げ 20 札幌")});
    const auto rows = test::ledgerRows(t.ctx());
    ASSERT_EQ(rows.size(), ledger.size());
    for (int i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].at, ledger[i].at);
        EXPECT_EQ(rows[i].amount, ledger[i].amount);
        EXPECT_EQ(rows[i].balance, ledger[i].balance);
    }

    readAndRegister(u("函館"));
    EXPECT_EQ(master(), QStringList{u("切り上げ 20 函館")});
    EXPECT_TRUE(test::ledgerConsistent(t.ctx()));
}

// A slip read back before a restore is not registered over what the restore put there, even
// when that is the same slip: the refusal says the data was restored since the slip was read and
// offers to read it again. No (the default) keeps the screen as it is; Yes reads the stored
// slip, which then registers.
TEST_F(UdenLedgerTest, a_slip_read_back_before_a_restore_is_refused_and_offered_to_read_again) {
    registerSlip(u("1"), QDate(2024, 5, 10), 1000);
    Uden& w = open();
    shell.windows.add(QString::fromUtf16(kUdenName), &w);
    const auto registerNow = [&] {
        t.messages().shown.clear();
        w.ui().cmd登録->click();
        const auto choice = UdenRegisterPanel::Register;
        w.registerPanel().choiceButton(choice)->setFocus();
        static_cast<widgets::PictureButton*>(w.registerPanel().choiceButton(choice))->click();
        return t.messages().shown.value(0);
    };
    w.ui().txt伝票番号->setText(u("1"));
    w.Read売上伝票();
    ASSERT_EQ(w.ui().customer.cmb顧客名->text(), u("山田商店"));
    // Announces a restore without touching any row, so the stored slip is identical to the one on
    // the screen. The announcement alone has to bring up the question.
    shell.storedSlipsChanged(core::StoredSlipsChange::Restored);
    w.ui().customer.cmb顧客名->setText(u("鈴木"));
    const core::Message asked = registerNow();
    EXPECT_EQ(asked.text, QString::fromUtf16(ledger::kRestoredSlipQuestionText));
    EXPECT_EQ(asked.style, core::MessageStyle::AskNoFirst);
    EXPECT_EQ(w.ui().customer.cmb顧客名->text(), u("鈴木"));

    // With Yes the same question comes once more, and that attempt still registers nothing: it
    // reads slip 1 again, which discards the 鈴木 entered over it. Only the next attempt registers.
    t.messages().answer(true);
    EXPECT_EQ(registerNow().text, QString::fromUtf16(ledger::kRestoredSlipQuestionText));
    EXPECT_EQ(t.messages().shown.size(), 1);
    EXPECT_EQ(w.ui().customer.cmb顧客名->text(), u("山田商店"));
    EXPECT_TRUE(test::ledgerRows(t.ctx(), u("鈴木")).isEmpty());
    EXPECT_EQ(registerNow().kind, u("完了"));
    EXPECT_TRUE(test::ledgerConsistent(t.ctx()));
}

TEST_F(UdenLedgerTest, delete_asks_removes_and_recomputes_the_later_balance) {
    registerSlip(u("1"), QDate(2024, 5, 10), 1000);
    registerSlip(u("2"), QDate(2024, 5, 11), 300);
    Uden& w = open();
    w.ui().txt伝票番号->setText(u("1"));
    w.Read売上伝票();
    ASSERT_EQ(w.ui().customer.cmb顧客名->text(), u("山田商店"));
    auto& sink = t.messages();
    sink.shown.clear();

    // Declining comes first and must leave both the ledger row and the screen as they are; the
    // second F6 then works on the same slip still shown.
    sink.answer(false);
    w.ui().txt伝票番号->setFocus();
    key(Qt::Key_F6);
    EXPECT_EQ(test::countRows(t.ctx(), u("顧客元帳"), u("\"伝票番号\" = 1")), 1);
    EXPECT_EQ(w.ui().customer.cmb顧客名->text(), u("山田商店"));

    sink.shown.clear();
    sink.answer(true);
    key(Qt::Key_F6);
    EXPECT_EQ(test::countRows(t.ctx(), u("顧客元帳"), u("\"伝票番号\" = 1")), 0);
    EXPECT_EQ(test::countRows(t.ctx(), u("顧客元帳ヘッダ"), u("\"伝票番号\" = 1")), 0);
    QStringList kinds;
    for (const auto& m : sink.shown) kinds << m.kind;
    EXPECT_EQ(kinds, (QStringList{u("伝票確認"), u("完了")}));
    EXPECT_EQ(sink.shown[0].text, u("伝票 1 を削除します。よろしいですか"));
    // The later slip's balance no longer counts the deleted one.
    const auto rows = test::ledgerRows(t.ctx(), u("山田商店"));
    ASSERT_FALSE(rows.isEmpty());
    // Before the deletion the balance after slip 2 was 1000 + 300 = 1300. Without slip 1 it has to
    // be recomputed to 300.
    EXPECT_EQ(rows.last().balance, test::yen(300));
    EXPECT_EQ(w.ui().txt伝票番号->text(), u("3"));
    EXPECT_TRUE(w.ui().customer.cmb顧客名->text().isEmpty());

    sink.shown.clear();
    w.ui().txt伝票番号->clear();
    key(Qt::Key_F6);
    EXPECT_TRUE(sink.shown.isEmpty()) << "an empty number asks nothing";
    EXPECT_TRUE(test::ledgerConsistent(t.ctx()));
}

// Slip 2 is read back after slip 1 while the work file refuses the lines' writes (a full disk;
// a trigger stands in for it): slip 1's lines stay under slip 2's header, and registering them
// would post them as slip 2.
TEST_F(UdenLedgerTest, a_read_back_the_work_file_refuses_is_told_and_never_registered) {
    registerSlip(u("1"), QDate(2024, 5, 10), 1000);
    registerSlip(u("2"), QDate(2024, 5, 11), 300);
    // Turns each ledger row into one text of slip number, product, amount and balance, so two
    // states compare as plain lists. A row without a slip number shows -1, and a missing amount or
    // balance counts as zero.
    const auto ledger = [&] {
        QStringList out;
        for (const test::LedgerRow& r : test::ledgerRows(t.ctx(), u("山田商店")))
            out << QStringLiteral("%1 %2 %3 %4")
                       .arg(r.slip.value_or(-1))
                       .arg(r.product)
                       .arg(r.amount.value_or(Money()).toPlainString())
                       .arg(r.balance.value_or(Money()).toPlainString());
        return out;
    };
    const QStringList before = ledger();
    Uden& w = open();
    w.ui().txt伝票番号->setText(u("1"));
    w.Read売上伝票();
    auto& sink = t.messages();
    sink.shown.clear();
    ASSERT_TRUE(
        t->WorkDb.exec(u("CREATE TRIGGER \"full\" BEFORE INSERT ON \"w売伝明細\" "
                         "BEGIN SELECT RAISE(ABORT, 'disk full'); END")));
    w.ui().txt伝票番号->setText(u("2"));
    w.Read売上伝票();
    // The trigger is dropped before registering, so the work file accepts writes again. The
    // refusal below must come from the screen remembering the failed read, not from another
    // failing write.
    ASSERT_TRUE(t->WorkDb.exec(u("DROP TRIGGER \"full\"")));
    ASSERT_FALSE(sink.shown.isEmpty());
    for (const core::Message& m : sink.shown)
        EXPECT_EQ(m.text, QString::fromUtf16(core::kReadFailedText));

    sink.shown.clear();
    // Yes is made ready so that any question would be let through. Exactly one message, the
    // refusal, shows that registering stopped before asking, and the ledger comparison shows that
    // nothing was posted.
    sink.answer(true);
    w.ui().cmd登録->click();
    static_cast<widgets::PictureButton*>(
        w.registerPanel().choiceButton(UdenRegisterPanel::Choice::Register))
        ->click();
    ASSERT_EQ(sink.shown.size(), 1) << "nothing asked";
    EXPECT_EQ(sink.shown[0].text, QString::fromUtf16(core::kNotReadText));
    EXPECT_EQ(ledger(), before);

    // Read again, the slip registers as it is stored.
    w.Read売上伝票();
    sink.shown.clear();
    w.ui().cmd登録->click();
    static_cast<widgets::PictureButton*>(
        w.registerPanel().choiceButton(UdenRegisterPanel::Choice::Register))
        ->click();
    EXPECT_EQ(sink.shown.size(), 1) << "only the completion";
    // The number box still holds 2, so the second read gets slip 2's own line. Its balance is the
    // 1000 of slip 1 plus 300.
    EXPECT_TRUE(ledger().contains(u("2 りんご 300 1300")));
    EXPECT_TRUE(test::ledgerConsistent(t.ctx()));
}

TEST_F(UdenLedgerTest, stepping_reads_neighbours_and_marks_calendar_slips_red) {
    registerSlip(u("1"), QDate(2024, 5, 10), 1000);
    // Slip 3 comes from the calendar, marked by C in both the ledger row and the header. Number 2
    // is left free, so stepping meets a stored sales slip, a gap and a calendar slip.
    test::insertRow(t.ctx(), {.billName = u("田中"),
                              .at = QDateTime(QDate(2024, 5, 1), QTime(0, 0)),
                              .slip = 3,
                              .kind = 1,
                              .amount = test::yen(10),
                              .origin = u("C")});
    ASSERT_TRUE(
        t->DataDb.exec(u("INSERT INTO \"顧客元帳ヘッダ\" (\"伝票番号\", \"名称\", \"入力伝票\") "
                         "VALUES (3, '田中', 'C')")));
    Uden& w = open();
    // Stepping back stops at 1: from 1 or 0 the number shows 1 but nothing is read, hence no
    // customer. Forward from 0 reads slip 1, forward from 1 reaches the gap at 2, and an empty
    // number stays empty in both directions.
    const std::tuple<const char*, bool, const char*, const char*> cases[] = {
        {"2", true, "1", "山田商店"},  {"1", true, "1", ""},  {"0", true, "1", ""},
        {"0", false, "1", "山田商店"}, {"1", false, "2", ""}, {"", true, "", ""},
        {"", false, "", ""},
    };
    for (const auto& [from, previous, to, customer] : cases) {
        SCOPED_TRACE(std::string(from) + (previous ? " previous" : " next"));
        // Clears the screen so that a customer read in the previous case cannot pass for one read
        // in this case.
        w.Clear売上伝票(false);
        w.ui().txt伝票番号->setText(u(from));
        (previous ? w.ui().cmdMonBef : w.ui().cmdMonNext)->click();
        EXPECT_EQ(w.ui().txt伝票番号->text(), u(to));
        EXPECT_EQ(w.ui().customer.cmb顧客名->text(), u(customer));
        if (*to) {
            EXPECT_EQ(focused(), w.ui().txt日付);
        }
    }

    // From 2 the next number is 3, the calendar slip. Its number turns red and its customer is not
    // loaded; registering then shows one message and does not open the panel. Stepping back to 2
    // takes the red away.
    w.ui().txt伝票番号->setText(u("2"));
    w.ui().cmdMonNext->click();
    EXPECT_EQ(w.ui().txt伝票番号->foreColor(), QColor(255, 0, 0));
    EXPECT_TRUE(w.ui().customer.cmb顧客名->text().isEmpty());
    t.messages().shown.clear();
    w.ui().cmd登録->click();
    EXPECT_FALSE(w.ui().SelEnt->isVisible());
    ASSERT_EQ(t.messages().shown.size(), 1);
    EXPECT_EQ(t.messages().shown[0].kind, u("メッセージ"));
    // Nor is a calendar slip deleted from here, whatever the operator answers.
    t.messages().answer(true);
    w.ui().cmd削除->click();
    EXPECT_EQ(test::countRows(t.ctx(), u("顧客元帳"), u("\"伝票番号\" = 3")), 1);
    EXPECT_EQ(test::countRows(t.ctx(), u("顧客元帳ヘッダ"), u("\"伝票番号\" = 3")), 1);
    w.ui().cmdMonBef->click();
    EXPECT_NE(w.ui().txt伝票番号->foreColor(), QColor(255, 0, 0));
}

}  // namespace
}  // namespace rivo::slip
