// The sales slip typed as an operator types: keys through the window system with no pauses.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>

#include "core/ui/appshell.h"
#include "layouts/frame/printcontext.h"
#include "platform/grid/datagrid.h"
#include "platform/report/previewwindow.h"
#include "platform/report/qtprinttarget.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/inputnotice.h"
#include "platform/widgets/picturebutton.h"
#include "slip/slipcellrules.h"
#include "slip/sliplinetable.h"
#include "slip/ui/uden.h"
#include "slip/ui/udenlines.h"
#include "slip/ui/udenregisterpanel.h"
#include "support/qtwarnings.h"
#include "support/recordinginputmethod.h"
#include "support/xinput.h"
#include "udenfixture.h"

namespace rivo::slip {
namespace {

using test::Keys;

QString u(const char* s) { return QString::fromUtf8(s); }

class UdenTypingTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseSlipScreenSettings(t);
        t->settings.DecimalUseSetting = u("数量");
        ASSERT_TRUE(t->DataDb.exec(
            u("INSERT INTO \"商品マスタ\" (\"名称\", \"ふりがな\", \"単位\", \"単価\", "
              "\"非課税\", \"クイック\") VALUES ('牛乳', 'ぎゅうにゅう', '本', 200, 0, 0)")));
        screen = std::make_unique<Uden>(shell, lookups);
        bringForward(screen.get());
    }

    test::TestContext t;
    test::RecordingInputMethod ime;
    core::AppShell shell{t.ctx(), ime};
    ScriptedLookups lookups;
    std::unique_ptr<Uden> screen;
};

// 牛乳, Enter, Tab, Tab, 2.5 (decimals on) straight after leaving the customer box, line after line
// with no pause: the product fills its line in before the next key is taken, every key lands in the
// cell the operator meant, and no editor is committed after it was closed.
TEST_F(UdenTypingTest, lines_typed_ahead_land_in_the_cells_meant) {
    screen->ui().customer.cmb顧客名->setFocus();
    test::typeAhead(Keys() << "中村商店");
    grid::DataGrid* g = screen->ui().Grid明細;
    test::QtWarnings warnings;
    test::clickAt(g->viewport(), g->visualRect(g->model()->index(0, 1)).center(), Qt::LeftButton);
    const int lines = 12;
    test::typeAhead((Keys() << "牛乳" << Qt::Key_Return << Qt::Key_Tab << Qt::Key_Tab << "2.5"
                            << Qt::Key_Return << Qt::Key_Return << Qt::Key_Return)
                        .repeated(lines));
    g->commitEdit();
    EXPECT_EQ(screen->ui().customer.cmb顧客名->text(), u("中村商店"));
    QStringList expected, typed;
    for (int i = 0; i < lines; ++i) expected << u("牛乳|本|2.5|200|500");
    for (const SlipLine& l : ReadSlipLines(t->WorkDb).value().mid(0, lines + 1)) {
        if (l.商品名.isEmpty()) continue;
        typed << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(l.商品名, l.単位)
                     .arg(l.数量 ? l.数量->toPlainString() : QString())
                     .arg(l.単価 ? l.単価->toPlainString() : QString())
                     .arg(l.金額 ? l.金額->toPlainString() : QString());
    }
    EXPECT_EQ(typed.join('\n').toStdString(), expected.join('\n').toStdString());
    EXPECT_EQ(g->row(), lines);
    EXPECT_EQ(warnings.all().filter("does not belong").join('\n').toStdString(), "");
}

// The operator clicks the cell that already is the current one (after clearing the slip) and
// types at once: the keys open its editor and stay there, as after a click on another cell.
TEST_F(UdenTypingTest, keys_typed_right_after_a_click_on_the_current_cell_are_kept) {
    grid::DataGrid* g = screen->ui().Grid明細;
    g->setRow(0);
    g->setCol(int(LineColumn::商品名));
    screen->ui().customer.cmb顧客名->setFocus();
    test::clickAt(g->viewport(), g->visualRect(g->currentIndex()).center(), Qt::LeftButton);
    test::typeAhead(Keys() << "牛乳" << Qt::Key_Return << Qt::Key_Tab << Qt::Key_Tab << "3"
                           << Qt::Key_Return);
    const SlipLine line = ReadSlipLines(t->WorkDb).value().value(0);
    EXPECT_EQ(line.商品名, u("牛乳"));
    EXPECT_EQ(line.単位, u("本"));
    ASSERT_TRUE(line.数量.has_value());
    EXPECT_EQ(*line.数量, Money::fromYen(3));
}

// What the quantity cell does not take, it says why beside the cell; the cell stays empty
// and keeps the cursor for another try.
TEST_F(UdenTypingTest, a_quantity_that_is_no_number_or_too_large_is_refused_with_a_word) {
    grid::DataGrid* g = screen->ui().Grid明細;
    screen->lines().focusProductName();
    test::typeAhead(Keys() << "牛乳" << Qt::Key_Return);
    for (const char* typed : {"abc", "5x", "99999999999"}) {
        SCOPED_TRACE(typed);
        widgets::hideInputNotice(g->viewport());
        g->setRow(0);
        g->setCol(int(LineColumn::数量));
        test::typeAhead(Keys() << typed << Qt::Key_Return);
        EXPECT_FALSE(ReadSlipLines(t->WorkDb).value().value(0).数量.has_value());
        EXPECT_EQ(g->col(), int(LineColumn::数量));
        EXPECT_EQ(widgets::inputNotice(g->viewport()),
                  u("入るのは -999,999.99 から 999,999.99 までの数値です。"));
    }
}

// Esc while the product cell's completion shows 牛乳: the line stays empty, and Qt finds no
// editor handed to a view that does not own it (the test run fails on that warning).
TEST_F(UdenTypingTest, esc_on_a_showing_completion_drops_it) {
    screen->lines().focusProductName();
    test::typeAhead(Keys() << "牛");
    grid::DataGrid* g = screen->ui().Grid明細;
    auto* combo = qobject_cast<QComboBox*>(g->indexWidget(g->currentIndex()));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentText(), u("牛乳")) << "completed";
    test::typeAhead(Keys() << Qt::Key_Escape);
    EXPECT_EQ(g->indexWidget(g->currentIndex()), nullptr);
    EXPECT_TRUE(ReadSlipLines(t->WorkDb).value().value(0).商品名.isEmpty());
}

// A slip of 25 lines previewed from its register choices: one preview window, titled as its
// form, holds the five pages in order.
TEST_F(UdenTypingTest, a_slip_of_several_pages_previews_in_one_window) {
    report::QtPrintTarget printer;
    layouts::PrintContext print;
    shell.printTarget = &printer;
    shell.printContext = &print;
    QList<SlipLine> lines;
    for (int i = 1; i <= 25; ++i) lines << pricedLine(u("商品%1").arg(i), 1, 100);
    ASSERT_TRUE(WriteSlipLines(t->WorkDb, lines));
    screen->ui().Grid明細->refresh();
    screen->ui().customer.cmb顧客名->setText(u("中村商店"));
    test::typeAhead(Keys() << Qt::Key_F5);
    QWidget* preview = screen->registerPanel().choiceButton(UdenRegisterPanel::Preview);
    ASSERT_TRUE(preview->isVisible());
    test::clickAt(preview, preview->rect().center(), Qt::LeftButton);
    QList<report::PreviewWindow*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<report::PreviewWindow*>(w); p && p->isVisible()) windows << p;
    ASSERT_EQ(windows.size(), 1);
    report::PreviewWindow* window = windows[0];
    EXPECT_EQ(window->windowTitle(), u("売上伝票 D-610"));
    const auto shows = [window](const QString& position) {
        for (const QLabel* label : window->findChildren<QLabel*>())
            if (label->text() == position) return true;
        return false;
    };
    EXPECT_TRUE(shows(u("1 / 5")));
    window->showPage(4);
    EXPECT_TRUE(shows(u("5 / 5")));
    window->close();
}

// Typed lines not registered: every way of closing the slip asks first, and the default
// answer keeps the slip and its lines; a cleared slip closes at once.
TEST_F(UdenTypingTest, closing_with_typed_lines_asks_first) {
    shell.addScreen(QString::fromUtf16(kUdenName),
                    [this](core::AppShell& s) { return new Uden(s, lookups); });
    auto* slip = qobject_cast<Uden*>(shell.showScreen(QString::fromUtf16(kUdenName)));
    ASSERT_NE(slip, nullptr);
    bringForward(slip);
    slip->lines().focusProductName();
    test::typeAhead(Keys() << "牛乳" << Qt::Key_Return);
    auto isOpen = [this] { return shell.windows.isLoaded(QString::fromUtf16(kUdenName)); };

    EXPECT_TRUE(test::closeFromTitleBar(slip));
    ASSERT_TRUE(isOpen());
    slip->ui().cmd戻る->click();
    ASSERT_TRUE(isOpen());
    QStringList asked;
    for (const core::Message& m : t.messages().shown) asked << m.kind;
    EXPECT_EQ(asked, QStringList({"終了確認", "終了確認"}));
    EXPECT_EQ(ReadSlipLines(t->WorkDb).value().value(0).商品名, u("牛乳"));

    slip->ui().cmdクリア->click();
    EXPECT_TRUE(test::closeFromTitleBar(slip));
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(t.messages().shown.size(), 2);
}

// Text left in the product cell without Enter, whether the drop-down completes it or it names a
// product exactly: the title bar's × asks first and the default answer keeps it; Yes closes.
TEST_F(UdenTypingTest, text_left_in_the_product_drop_down_asks_before_the_title_bar_closes) {
    ASSERT_TRUE(
        t->DataDb.exec(u("INSERT INTO \"商品マスタ\" (\"名称\", \"ふりがな\", \"単位\", "
                         "\"非課税\", \"クイック\") VALUES ('卵', 'たまご', 'パック', 0, 0)")));
    shell.addScreen(QString::fromUtf16(kUdenName),
                    [this](core::AppShell& s) { return new Uden(s, lookups); });
    const auto isOpen = [this] { return shell.windows.isLoaded(QString::fromUtf16(kUdenName)); };
    for (const char* typed : {"牛", "卵"}) {
        SCOPED_TRACE(typed);
        auto* slip = qobject_cast<Uden*>(shell.showScreen(QString::fromUtf16(kUdenName)));
        ASSERT_NE(slip, nullptr);
        bringForward(slip);
        slip->lines().focusProductName();
        test::typeAhead(Keys() << typed);
        ASSERT_NE(slip->ui().Grid明細->indexWidget(slip->ui().Grid明細->currentIndex()), nullptr);
        t.messages().shown.clear();
        EXPECT_TRUE(test::closeFromTitleBar(slip));
        ASSERT_TRUE(isOpen());
        ASSERT_EQ(t.messages().shown.size(), 1);
        EXPECT_EQ(t.messages().shown[0].kind, u("終了確認"));
        t.messages().answer(true);
        EXPECT_TRUE(test::closeFromTitleBar(slip));
        EXPECT_FALSE(isOpen());
    }
}

// A unit of three full-width characters shows whole in its column.
TEST_F(UdenTypingTest, a_unit_of_three_full_width_characters_shows_whole) {
    grid::DataGrid* g = screen->ui().Grid明細;
    const int unit = g->columnIndex(u("単位"));
    g->setRow(0);
    g->setCurrentValue(unit, u("パック"));
    const QModelIndex cell = g->model()->index(0, unit);
    ASSERT_EQ(g->text(0, unit), u("パック"));
    EXPECT_GE(g->visualRect(cell).width(), g->sizeHintForIndex(cell).width());
}

}  // namespace
}  // namespace rivo::slip
