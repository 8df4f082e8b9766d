/*
 * Drives the customer screen as an operator would, with function keys, focus changes and button
 * clicks, and checks the widgets, the database and the recorded print output. The fixture opens
 * the screen through the main menu, so a test starts with three customers listed. Lookups and
 * questions that would wait for a person are replaced by queues and prepared answers, which must
 * be set before the click or key that needs them. The list feeds the detail panel, which in turn
 * leads to the pattern tab and the product panel.
 */
#include "masters/ui/kokyaku.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include "core/ui/appshell.h"
#include "core/ui/mainmenu.h"
#include "layouts/frame/printcontext.h"
#include "lookup/common/lookups.h"
#include "masters/ui/customerdetailpanel.h"
#include "masters/ui/patterntab.h"
#include "masters/ui/productdetailpanel.h"
#include "masters/ui/tackform2601.h"
#include "platform/grid/datagrid.h"
#include "platform/report/recordingprinttarget.h"
#include "platform/widgets/checkarray.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/optionarray.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/textbox.h"
#include "screenshot.h"
#include "support/recordinginputmethod.h"
#include "support/tabpages.h"
#include "support/testcontext.h"

namespace rivo::masters {
namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// The lookups as the operator answers them, from queues; nothing chosen when empty.
class QueuedLookups : public lookup::Lookups {
public:
    // Each call uses up the first entry, so a test queues its choices in the order in which the
    // screen will ask.
    lookup::CustomerChoice lookupCustomer(core::Context&) override {
        return customers.isEmpty() ? lookup::CustomerChoice{} : customers.takeFirst();
    }
    lookup::PostalEntry pickPostalAddress(core::Context&) override {
        return postal.isEmpty() ? lookup::PostalEntry{} : postal.takeFirst();
    }
    lookup::ProductChoice lookupProduct(core::Context&) override {
        return products.isEmpty() ? lookup::ProductChoice{} : products.takeFirst();
    }
    QList<lookup::CustomerChoice> customers;
    QList<lookup::PostalEntry> postal;
    QList<lookup::ProductChoice> products;
};

class KokyakuTest : public ::testing::Test {
protected:
    void SetUp() override {
        t->settings.EraDisplaySetting = u("西暦");
        t->settings.TaxModeSetting = u("外税");
        for (const char* sql :
             {"INSERT INTO \"顧客マスタ\" (\"名称\", \"グループ名\", \"ふりがな\", \"顧客区分\", "
              "\"郵便番号\", \"敬称\", \"税区分\") VALUES ('山田', '東', 'やまだ', '個人', "
              "'1234567', '様', '内税'), ('青木', '', 'あおき', '法人', '', NULL, NULL), "
              "('井上', '', 'いのうえ', '個人', '', '様', NULL)",
              "INSERT INTO \"コードマスタ\" VALUES ('顧客区分', '01', '個人'), "
              "('顧客区分', '02', '法人'), ('敬称', '01', '様'), ('単位', '01', '本')",
              "INSERT INTO \"商品マスタ\" (\"名称\", \"商品区分\", \"単位\", \"単価\", "
              "\"ふりがな\", \"非課税\", \"クイック\") VALUES ('牛乳', '乳製品', '本', NULL, "
              "'ぎゅうにゅう', "
              "NULL, 1)",
              "INSERT INTO \"注文パターン\" VALUES ('山田', '東', '牛乳', '曜日指定', '月土', 2)"})
            ASSERT_TRUE(t->DataDb.exec(u(sql)));
        // The factory has to be registered before the menu button is clicked, because that click
        // creates the screen. It hands over the test's own lookups and printer, so that no real
        // dialog or printer is used.
        shell.addScreen(QString::fromUtf16(kKokyakuName), [this](core::AppShell& s) {
            return new Kokyaku(s, lookups, printer, print);
        });
        menu = new core::MainMenu(shell);
        shell.windows.add(QStringLiteral("MainMenu"), menu);
        ASSERT_TRUE(menu->load());
        widgets::PictureButton* open = menu->button(u("cmd顧客情報"));
        EXPECT_TRUE(open->isEnabled());
        open->click();
        screen = qobject_cast<Kokyaku*>(shell.windows.find(QString::fromUtf16(kKokyakuName)));
        ASSERT_NE(screen, nullptr);
        // key() sends to the focus widget, and Qt has one only while a window is active.
        activate(screen);
    }
    void TearDown() override {
        menu->close();
        // Deferred deletes wait for an event loop, which these tests do not run, so they are
        // carried out here while the shell and the context still exist.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    grid::DataGrid* grid() { return screen->Grid顧客一覧; }
    CustomerDetailPanel* panel() { return screen->Cn顧客詳細; }
    QStringList names() {
        QStringList out;
        for (int r = 0; r < grid()->rowCount(); ++r) out << grid()->text(r, 1);
        return out;
    }
    void key(int k) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(k)); }
    // Column 0 holds the tick. The click goes to the viewport because visualRect is in its
    // coordinates, and commitEdit ends the cell edit so that the new value can be read from the
    // grid.
    void tickRow(int row) {
        grid()->setRow(row);
        grid()->setCol(0);
        QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {},
                           grid()->visualRect(grid()->model()->index(row, 0)).center());
        grid()->commitEdit();
    }
    QVariant stored(const char* sql) { return t->DataDb.scalar(u(sql)).value_or(QVariant()); }
    QStringList shownTexts() {
        QStringList out;
        for (const auto& m : t.messages().shown) out << m.text;
        return out;
    }

    // Members are destroyed in reverse order: the shell is built on the context and the input
    // method and therefore has to be declared after them.
    test::TestContext t;
    test::RecordingInputMethod ime;
    core::AppShell shell{t.ctx(), ime};
    QueuedLookups lookups;
    report::RecordingPrintTarget printer;
    layouts::PrintContext print;
    core::MainMenu* menu = nullptr;
    Kokyaku* screen = nullptr;
};

TEST_F(KokyakuTest, opens_on_every_customer_by_name_and_reads_in_the_chosen_order) {
    EXPECT_EQ(screen->windowTitle(), u("顧客情報"));
    EXPECT_EQ(names(), (QStringList{u("井上"), u("山田"), u("青木")}));
    EXPECT_EQ(screen->lbl顧客数->text(), u("3 / 3"));
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_FALSE(screen->Cn印刷選択->isVisible());
    EXPECT_EQ(screen->cmb表示順->count(), 8);
    EXPECT_EQ(screen->cmb顧客区分選択->count(), 2);
    saveScreenshot(screen, "kokyaku_list");

    screen->cmb表示順->setCurrentIndex(4);        // ふりがな 昇順
    screen->cmb顧客区分選択->setCurrentIndex(0);  // 個人
    // 青木 is 法人 and drops out; the other two follow their readings いのうえ and やまだ. The total in the
    // count text ignores the filter, hence 2 / 3.
    screen->cmd読込->click();
    EXPECT_EQ(names(), (QStringList{u("井上"), u("山田")}));
    EXPECT_EQ(screen->lbl顧客数->text(), u("2 / 3"));

    key(Qt::Key_F9);
    EXPECT_EQ(grid()->rowCount(), 0);
    EXPECT_TRUE(screen->lbl顧客数->text().isEmpty());
    EXPECT_EQ(screen->cmb顧客区分選択->text(), u("個人")) << "the filter stays for the next read";
}

TEST_F(KokyakuTest, ticks_toggle_and_the_function_keys_follow_the_detail_panel) {
    grid()->setFocus();
    tickRow(1);
    EXPECT_EQ(grid()->value(1, 0).toInt(), 1);
    tickRow(1);
    EXPECT_EQ(grid()->value(1, 0).toInt(), 0) << "twice leaves it as it was";
    key(Qt::Key_F11);
    for (int r = 0; r < 3; ++r) EXPECT_EQ(grid()->value(r, 0).toInt(), 1);
    key(Qt::Key_F12);
    EXPECT_EQ(grid()->value(0, 0).toInt(), 0);

    grid()->setRow(1);  // 山田 of 東
    key(Qt::Key_F8);
    ASSERT_TRUE(panel()->isVisible());
    EXPECT_EQ(panel()->pos(), QPoint(1980 / 15, 1860 / 15));
    EXPECT_FALSE(screen->cmd詳細->isEnabled());
    EXPECT_TRUE(screen->cmd顧客参照->isEnabled());
    EXPECT_EQ(panel()->txt顧客名->text(), u("山田"));
    EXPECT_EQ(panel()->cmbグループ名->text(), u("東"));
    EXPECT_EQ(panel()->cmb税区分->text(), u("内税"));
    EXPECT_EQ(panel()->pattern->cmb品名->count(), 1) << "the customer's patterned products";
    test::expectPagesShowControlsWhole(*panel()->SSTab1);
    saveScreenshot(screen, "kokyaku_detail");

    // F6, F11 and F12 do nothing while the panel is shown.
    key(Qt::Key_F11);
    // F12 cleared the ticks before, so an F11 that got through would show as 1 here.
    EXPECT_EQ(grid()->value(0, 0).toInt(), 0);
    t.messages().shown.clear();
    key(Qt::Key_F6);
    EXPECT_TRUE(t.messages().shown.isEmpty());

    panel()->cmd詳細閉じる->click();
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_TRUE(screen->cmd詳細->isEnabled());
}

TEST_F(KokyakuTest, a_save_from_the_panel_keeps_the_untouched_pattern_and_clears_the_panel) {
    // The pattern is put into the stored row before the panel opens, so the save has to carry 毎日
    // and 3 over from there.
    ASSERT_TRUE(
        t->DataDb.exec(u("UPDATE \"顧客マスタ\" SET \"配達パターン\" = '毎日', "
                         "\"標準数量\" = 3 WHERE \"名称\" = '山田'")));
    grid()->setRow(1);
    screen->cmd詳細->click();
    panel()->txt顧客名->setFocus();
    panel()->cmb敬称->setFocus();  // leaving the name reads the customer
    // The text is set after the focus has moved, since the read on leaving the name would replace
    // it.
    panel()->txtふりがな->setText(u("やまだ２"));
    panel()->txt締日->setFocus();
    panel()->txt締日->setText(u("45"));
    // The day is checked when its box loses the focus, so the focus has to move before 45 is
    // blanked.
    panel()->txt備考->setFocus();
    EXPECT_EQ(panel()->txt締日->text(), u("")) << "no 45th of a month";
    t.messages().answer(true);
    key(Qt::Key_F5);
    // The CAST keeps a quantity held as REAL from joining the text as 3.0.
    EXPECT_EQ(stored("SELECT \"ふりがな\" || \"配達パターン\" || CAST(\"標準数量\" AS INTEGER) "
                     "FROM \"顧客マスタ\" "
                     "WHERE \"名称\" = '山田'")
                  .toString(),
              u("やまだ２毎日3"));
    EXPECT_TRUE(panel()->txt顧客名->text().isEmpty()) << "a save clears the panel";
    EXPECT_EQ(screen->cmb顧客区分選択->text(), u(""));
}

TEST_F(KokyakuTest, the_pattern_tab_reads_saves_and_takes_a_product_from_the_lookup) {
    grid()->setRow(1);
    screen->cmd詳細->click();
    PatternTab* tab = panel()->pattern;
    tab->cmb品名->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which Qt sends for a choice by the user, so the
    // test emits it to have the pattern read. 月土 with quantity 2 becomes option 3 with days 1 and
    // 6.
    Q_EMIT tab->cmb品名->activated(0);
    EXPECT_EQ(tab->pattern(),
              (DeliveryPattern{3, {false, true, false, false, false, false, true}, 2}));

    lookup::ProductChoice milk;
    milk.商品名 = u("牛乳");
    lookups.products = {milk};
    tab->cmd商品->click();
    ProductDetailPanel* product = screen->Cn商品詳細;
    EXPECT_EQ(product->txt品名->text(), u("牛乳"));
    EXPECT_EQ(product->cmb単位->text(), u("本"));
    EXPECT_FALSE(product->num単価->value().has_value()) << "a Null price blanks the box";
    EXPECT_FALSE(product->chk非課税->isChecked());
    EXPECT_TRUE(product->Chkクイック->isChecked());
    tab->cmd商品詳細->click();
    EXPECT_TRUE(product->isVisible());
    EXPECT_EQ(product->pos(), QPoint(360 / 15, 360 / 15));
    product->txt品名->setText(u("低脂肪乳"));
    product->cmd詳細登録->click();
    // The row is looked up under the new name. The unticked 非課税 is written as 0: a Null there
    // would make the whole joined value Null instead of 01.
    EXPECT_EQ(stored("SELECT \"非課税\" || \"クイック\" FROM \"商品マスタ\" WHERE \"名称\" = "
                     "'低脂肪乳'")
                  .toString(),
              u("01"));

    // Changing to option 0 must also empty the stored weekdays 月土. The table holds one pattern, so
    // the query below needs no condition.
    tab->Opt日付マーク->at(0)->click();
    t.messages().answer(true);
    tab->cmdパターン登録->click();
    EXPECT_EQ(
        stored("SELECT \"配達パターン\" || '/' || \"曜日指定\" FROM \"注文パターン\"").toString(),
        u("毎日/"));
    t.messages().answer(true);
    tab->cmdパターン削除->click();
    EXPECT_EQ(stored("SELECT COUNT(*) FROM \"注文パターン\"").toInt(), 0);
    EXPECT_EQ(tab->cmb品名->count(), 0);
}

TEST_F(KokyakuTest, lookups_and_the_postal_picker_fill_the_panel) {
    // The stored 山田 belongs to 東, so a choice with an empty group matches no row exactly; the name
    // decides, and row 1 becomes current.
    lookups.customers = {{u("山田"), u("")}};
    key(Qt::Key_F3);
    EXPECT_EQ(grid()->row(), 1) << "a customer without group: the first row of its name";
    screen->cmd詳細->click();
    lookups.customers = {{u("青木"), u("")}};
    panel()->cmd請求先->click();
    EXPECT_EQ(panel()->txt請求先->text(), u("青木"));
    EXPECT_EQ(panel()->txt請求先グループ名->text(), u(""));

    lookups.postal = {{u("1000001"), u("東京都千代田区千代田")}};
    panel()->txt住所1->setText(u("古い住所"));
    panel()->cmd郵便番号->click();
    EXPECT_EQ(panel()->txt郵便番号->text(), u("1000001"));
    EXPECT_EQ(panel()->txt住所1->text(), u("東京都千代田区千代田"));

    // QueuedLookups never opens the dictionary, so the message has to come from the screen's own
    // check for the file.
    QFile::remove(t->paths.PostalDbPath);
    panel()->cmd郵便番号->click();
    EXPECT_EQ(shownTexts().last(),
              u("郵便番号辞書（%1）がありません。確認してください。").arg(t->paths.PostalDbPath));
    EXPECT_FALSE(panel()->txt郵便番号->accepts(u("12a")));
    EXPECT_FALSE(panel()->txt顧客名->accepts(QString(41, QChar(0x5c71))));
}

TEST_F(KokyakuTest, printing_needs_a_tick_and_starts_labels_at_the_chosen_cell) {
    key(Qt::Key_F7);
    ASSERT_TRUE(screen->Cn印刷選択->isVisible());
    EXPECT_EQ(screen->opt印刷種類1->chosen(), 0);
    // The tick is checked when printing starts, not when F7 opens the panel.
    screen->cmd印刷開始->click();
    EXPECT_EQ(shownTexts().last(), u("行が指定されていません。行指定してください。"));
    EXPECT_TRUE(screen->Cn印刷選択->isVisible()) << "the panel stays";

    screen->cmdオプション->click();
    TackForm2601* form = screen->tackForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->size(), QSize(4365 / 15, 5430 / 15));
    EXPECT_EQ(form->windowTitle(), u("タックシール印字位置指定"));
    form->tacks_Click(5);
    saveScreenshot(form, "tackform2601");
    form->cmd閉じる->click();
    // The closed form must be gone before the button is clicked again, so that tackForm returns a
    // new form and the marked cell proves that the screen kept the choice.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    screen->cmdオプション->click();
    form = screen->tackForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->tacks[5]->palette().color(QPalette::Window), QColor(123, 175, 114))
        << "reopened on the start cell";
    EXPECT_EQ(form->tacks[0]->palette().color(QPalette::Window), QColor(Qt::white));
    form->close();

    // Rows 0 and 2 are 井上 and 青木. Their labels start at cell 5, and the five skipped cells before
    // them print no name.
    tickRow(0);
    tickRow(2);
    screen->opt印刷種類1->choose(3);
    screen->cmd印刷開始->click();
    EXPECT_FALSE(screen->Cn印刷選択->isVisible());
    ASSERT_EQ(printer.previews.size(), 1);
    const report::Page& page = printer.previews[0].page(0);
    ASSERT_EQ(page.itemsOf(u("txt名称")).size(), 2);
    // Cells run two across from 0, so 5 = 2 * 2 + 1 is the third row, second column: one step of
    // 4895 to the right and two of 2408 down, which puts the name at 6224, 7283.
    EXPECT_EQ(page.itemsOf(u("txt名称"))[0].box.topLeft(),
              QPointF(1059 + 4895 + 270, 1207 + 2 * 2408 + 1260))
        << "cell 5";
    EXPECT_EQ(page.itemsOf(u("txt名称"))[1].text, u("青木　"));
}

}  // namespace
}  // namespace rivo::masters
