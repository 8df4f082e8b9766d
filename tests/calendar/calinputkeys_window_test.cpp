// The sales calendar in a real window: keys come through the X server as the operator types
// them, and the lookups are the libraries' and the program's own modal dialogs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPainter>

#include "calendar/calendarworktable.h"
#include "calendar/ui/calinput.h"
#include "calendar/ui/daymarkpanel.h"
#include "core/ui/appshell.h"
#include "lookup/common/ui/qtlookups.h"
#include "masters/ui/productdetailpanel.h"
#include "platform/db/query.h"
#include "platform/grid/datagrid.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/inputnotice.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/tabcontrol.h"
#include "platform/widgets/textbox.h"
#include "support/activewindow.h"
#include "support/lookuplibraries.h"
#include "support/recordinginputmethod.h"
#include "support/tabpages.h"
#include "support/testcontext.h"
#include "support/xinput.h"

namespace rivo::calendar {
namespace {

using test::Keys;

const QDate kToday(2026, 12, 17);

// The calendar on 2026/12/17 with 山田 (やまだ, 東京都千代田区) a quick customer, 牛乳 (本, 150)
// a quick product, and two postal codes.
class CalInputKeysWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::registerLookupLibraries(t.programFolder());
        core::CompanySettings& s = t->settings;
        s.EraDisplaySetting = QStringLiteral("西暦");
        s.TaxModeSetting = QStringLiteral("外税");
        s.TaxRoundingSetting = QStringLiteral("切り捨て");
        s.TaxTimingSetting = QStringLiteral("伝票");
        t.setNow(QDateTime(kToday, QTime(10, 0)));
        ASSERT_TRUE(t->DataDb.exec(QStringLiteral(
            "INSERT INTO \"顧客マスタ\" (\"名称\", \"グループ名\", \"ふりがな\", \"住所1\", "
            "\"クイック\", \"請求先名\", \"請求先グループ名\") VALUES ('山田', '', 'やまだ', "
            "'東京都千代田区', 1, '山田', ''), ('佐藤', '', 'さとう', '', 0, '佐藤', '')")));
        ASSERT_TRUE(t->DataDb.exec(QStringLiteral(
            "INSERT INTO \"商品マスタ\" (\"名称\", \"単位\", \"単価\", \"ふりがな\", \"非課税\", "
            "\"クイック\") VALUES ('牛乳', '本', 150, 'ぎゅうにゅう', 0, 1), "
            "('食パン', '斤', 200, 'しょくぱん', 0, 0)")));
        {
            db::Database postal;
            ASSERT_TRUE(postal.open(t->paths.PostalDbPath));
            ASSERT_TRUE(postal.exec(QStringLiteral(
                "INSERT INTO \"郵便番号\" VALUES ('1000001', '東京都', '千代田区', '千代田'), "
                "('1000002', '東京都', '千代田区', '皇居外苑')")));
        }
        screen = std::make_unique<CalInput>(shell, lookups);
        test::bringForward(screen.get());
        // The screen opens in the slip number; leaving it moves on to the issue date.
        test::typeAhead(Keys() << Qt::Key_Tab);
    }

    grid::DataGrid* grid() { return screen->ui().Grid明細; }
    void click(QWidget* w) { test::clickAt(w, w->rect().center(), Qt::LeftButton); }
    void clickCell(int row, int col) {
        const QRect cell = grid()->visualRect(grid()->model()->index(row, col));
        test::clickAt(grid()->viewport(), cell.center(), Qt::LeftButton);
    }
    // The last input-method switch the screen made for the grid.
    std::optional<bool> gridIme() {
        for (auto c = ime.calls.crbegin(); c != ime.calls.crend(); ++c)
            if (c->first == grid()) return c->second;
        return std::nullopt;
    }
    QVariant stored(const QString& sql) {
        const auto v = t->DataDb.scalar(sql);
        return v ? *v : QVariant();
    }
    // Types into a search field of a lookup dialog, then searches and takes the first row.
    // The field gets the focus from the program: the window manager may still be placing
    // the dialog, so a click could miss it.
    static void searchAndTake(QWidget& dialog, const char* box, const QString& text) {
        auto* field = dialog.findChild<QLineEdit*>(QString::fromUtf8(box));
        ASSERT_NE(field, nullptr) << box;
        field->setFocus();
        test::typeAhead(Keys() << text << Qt::Key_F5 << Qt::Key_F10);
    }

    test::TestContext t;
    test::RecordingInputMethod ime;
    core::AppShell shell{t.ctx(), ime};
    lookup::QtLookups lookups;
    std::unique_ptr<CalInput> screen;
};

TEST_F(CalInputKeysWindowTest,
       the_issue_date_takes_only_a_date_and_says_why_while_it_keeps_the_last) {
    // A name typed straight away lands in the issue date, and stays out of it.
    ASSERT_EQ(QApplication::focusWidget(), screen->ui().txt日付);
    test::typeAhead(Keys() << "中村商店" << Qt::Key_Tab);
    EXPECT_EQ(screen->ui().txt日付->value(), kToday);
    EXPECT_EQ(widgets::inputNotice(screen->ui().txt日付),
              QStringLiteral("日付に入るのは数字、区切り (/ . - 年 月 日) と元号 "
                             "(明治 大正 昭和 平成 令和、M T S H R) です。"));

    click(screen->ui().txt日付);
    test::typeAhead(Keys() << "2026/02/30" << Qt::Key_Tab);
    EXPECT_EQ(screen->ui().txt日付->value(), kToday);
    EXPECT_EQ(widgets::inputNotice(screen->ui().txt日付),
              QStringLiteral("2026/02/30 は日付になりません。前の日付のままです。"));

    // A good date, era letters too, is taken and the word about the last try goes with it.
    screen->ui().txt日付->setFocus();
    test::typeAhead(Keys() << "R8/12/18" << Qt::Key_Tab);
    EXPECT_EQ(screen->ui().txt日付->value(), kToday.addDays(1));
    EXPECT_EQ(widgets::inputNotice(screen->ui().txt日付), QString());
}

// Tab out of the slip number goes on to the issue date; a click elsewhere goes where it
// clicked, and the name typed there stays there.
TEST_F(CalInputKeysWindowTest, leaving_the_slip_number_by_a_click_goes_where_it_clicked) {
    screen->ui().txt伝票番号->setFocus();
    test::typeAhead(Keys() << Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), screen->ui().txt日付);
    screen->ui().txt伝票番号->setFocus();
    click(screen->ui().customer.cmb顧客名);
    EXPECT_EQ(QApplication::focusWidget(), screen->ui().customer.cmb顧客名);
    test::typeAhead(Keys() << "山田" << Qt::Key_Return);
    EXPECT_EQ(screen->ui().customer.cmb顧客名->text(), QStringLiteral("山田"));
    EXPECT_EQ(screen->ui().customer.txtふりがな->text(), QStringLiteral("やまだ"));
    EXPECT_EQ(screen->ui().txt日付->value(), kToday);
}

// The width the dark pixels of `image` span; 0 when there are none.
int inkWidth(const QImage& image) {
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right < 0 ? 0 : right - left + 1;
}

// A day cell shows every quantity it holds, several digits or a fraction, smaller where the
// narrow column needs it, as the totals count them: the ink in the cell spans what the whole
// text spans in the font the cell is drawn in (an ellipsis or nothing spans less).
TEST_F(CalInputKeysWindowTest, day_cells_show_every_quantity_whole) {
    clickCell(0, kPos商品名);
    test::typeAhead(Keys() << "牛乳" << Qt::Key_Return);
    const QVariant values[] = {qint64(3), qint64(12), qint64(234), 0.25, 1.5};
    grid()->setRow(0);
    for (int k = 0; k < int(std::size(values)); ++k)
        grid()->setCurrentValue(kFirstDayPos + k, values[k]);
    grid()->commitEdit();
    grid()->setCol(kPos商品名);  // no day cell drawn as the current one
    for (int k = 0; k < int(std::size(values)); ++k) {
        const int col = kFirstDayPos + k;
        const QString text = grid()->text(0, col);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(text, values[k].toString());
        const QRect cell = grid()->visualRect(grid()->model()->index(0, col));
        const QFont font = grid()->cellFont(0, col);
        EXPECT_LT(QFontMetrics(font).horizontalAdvance(text), cell.width());
        QImage whole(cell.size(), QImage::Format_RGB32);
        whole.fill(Qt::white);
        {
            QPainter painter(&whole);
            painter.setFont(font);
            painter.drawText(whole.rect(), Qt::AlignCenter, text);
        }
        const QImage shown = grid()->viewport()->grab(cell).toImage();
        EXPECT_NEAR(inkWidth(shown), inkWidth(whole), 2);
        EXPECT_GT(inkWidth(shown), 0);
    }
}

TEST_F(CalInputKeysWindowTest, a_day_cell_refuses_what_is_no_quantity_and_says_so) {
    clickCell(0, kPos商品名);
    test::typeAhead(Keys() << "牛乳" << Qt::Key_Return);
    for (const char* typed : {"9999999", "abc"}) {
        SCOPED_TRACE(typed);
        widgets::hideInputNotice(grid()->viewport());
        clickCell(0, kFirstDayPos);
        test::typeAhead(Keys() << typed << Qt::Key_Return);
        EXPECT_TRUE(grid()->value(0, kFirstDayPos).toString().isEmpty());
        EXPECT_EQ(widgets::inputNotice(grid()->viewport()),
                  QStringLiteral(
                      "日の欄には -32768 から 32767 までの整数が入ります。前の値のままです。"));
    }
}

TEST_F(CalInputKeysWindowTest, enter_or_right_in_the_customer_box_moves_to_the_reading_and_loads) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Right}) {
        SCOPED_TRACE(key);
        screen->ui().customer.cmb顧客名->setText(QString());
        screen->ui().customer.txtふりがな->clear();
        screen->ui().customer.txt住所1->clear();
        click(screen->ui().customer.cmb顧客名);
        test::typeAhead(Keys() << "山田" << key);
        EXPECT_EQ(QApplication::focusWidget(), screen->ui().customer.txtふりがな);
        EXPECT_EQ(screen->ui().customer.txtふりがな->text(), QStringLiteral("やまだ"));
        EXPECT_EQ(screen->ui().customer.txt住所1->text(), QStringLiteral("東京都千代田区"));
    }
}

// A click on the cell that already is the current one, keys typed at once: they land in it.
TEST_F(CalInputKeysWindowTest, keys_typed_right_after_a_click_on_the_current_cell_are_kept) {
    grid()->setRow(0);
    grid()->setCol(kPos商品名);
    screen->ui().customer.cmb顧客名->setFocus();
    clickCell(0, kPos商品名);
    test::typeAhead(Keys() << "牛乳" << Qt::Key_Return);
    EXPECT_EQ(grid()->value(0, kPos商品名).toString(), QStringLiteral("牛乳"));
    EXPECT_EQ(Money::fromVariant(grid()->value(0, kPos単価)), Money::fromYen(150));
}

TEST_F(CalInputKeysWindowTest, the_input_method_opens_in_the_product_column_only) {
    clickCell(0, kPos商品名);
    EXPECT_EQ(gridIme(), true);
    test::typeAhead(Keys() << Qt::Key_Return);
    EXPECT_NE(grid()->col(), kPos商品名);
    EXPECT_EQ(gridIme(), false);
    // Back with the arrows, column by column.
    for (int i = 0; i < 8 && grid()->col() != kPos商品名; ++i) {
        test::typeAhead(Keys() << Qt::Key_Left);
        EXPECT_EQ(gridIme(), grid()->col() == kPos商品名) << grid()->col();
    }
    EXPECT_EQ(grid()->col(), kPos商品名);
}

TEST_F(CalInputKeysWindowTest, the_product_drop_down_fills_the_row_from_its_list) {
    clickCell(0, kPos商品名);
    // The cell's editor opens with F2 and its list with a click on the arrow; a row is picked
    // with the arrows and Enter.
    test::typeAhead(Keys() << Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, grid());
    test::clickAt(editor, QPoint(editor->width() - 6, editor->height() / 2), Qt::LeftButton);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the list is open";
    test::typeAhead(Keys() << Qt::Key_Down << Qt::Key_Return);
    EXPECT_EQ(grid()->value(0, kPos商品名).toString(), QStringLiteral("牛乳"));
    EXPECT_EQ(grid()->value(0, kPos単位).toString(), QStringLiteral("本"));
    EXPECT_EQ(Money::fromVariant(grid()->value(0, kPos単価)), Money::fromYen(150));
}

// Esc in the product drop-down of an empty line closes its list, a further Esc the cell's
// editor: the line stays empty, and no editor is handed to the grid after it let go of it
// (the test run fails on that warning).
TEST_F(CalInputKeysWindowTest, esc_in_the_product_drop_down_of_an_empty_line_leaves_it_empty) {
    clickCell(0, kPos商品名);
    test::typeAhead(Keys() << Qt::Key_F2);
    QWidget* editor = grid()->indexWidget(grid()->currentIndex());
    ASSERT_NE(editor, nullptr);
    test::clickAt(editor, QPoint(editor->width() - 6, editor->height() / 2), Qt::LeftButton);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the list is open";
    test::typeAhead(Keys() << Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    test::typeAhead(Keys() << Qt::Key_Escape);
    EXPECT_EQ(grid()->indexWidget(grid()->currentIndex()), nullptr);
    EXPECT_FALSE(grid()->value(0, kPos商品名).isValid());
    EXPECT_TRUE(screen->isVisible());
}

TEST_F(CalInputKeysWindowTest, f3_and_f4_take_product_and_customer_from_the_lookup_dialogs) {
    clickCell(0, kPos商品名);
    test::typeAheadIntoDialog(Keys() << Qt::Key_F3, [](QWidget& d) {
        searchAndTake(d, "txt商品名", QStringLiteral("食パン"));
    });
    EXPECT_EQ(grid()->value(0, kPos商品名).toString(), QStringLiteral("食パン"));
    EXPECT_EQ(grid()->value(0, kPos単位).toString(), QStringLiteral("斤"));

    test::typeAheadIntoDialog(Keys() << Qt::Key_F4, [](QWidget& d) {
        searchAndTake(d, "txt顧客名", QStringLiteral("山田"));
    });
    EXPECT_EQ(screen->ui().customer.cmb顧客名->text(), QStringLiteral("山田"));
    EXPECT_EQ(screen->ui().customer.txtふりがな->text(), QStringLiteral("やまだ"))
        << "the customer is loaded";
    EXPECT_EQ(QApplication::focusWidget(), screen->ui().customer.cmb顧客名)
        << QApplication::focusWidget()->objectName().toStdString() << " "
        << QApplication::focusWidget()->metaObject()->className();
}

TEST_F(CalInputKeysWindowTest, billing_target_and_postal_lookups_fill_their_boxes) {
    screen->ui().customer.SSTab1->setCurrentIndex(1);
    test::clickIntoDialog(
        screen->ui().cmd請求先参照, screen->ui().cmd請求先参照->rect().center(),
        [](QWidget& d) { searchAndTake(d, "txt顧客名", QStringLiteral("佐藤")); });
    EXPECT_EQ(screen->ui().customer.txt請求先->text(), QStringLiteral("佐藤"));
    EXPECT_EQ(screen->ui().customer.txt請求先グループ名->text(), QString());

    screen->ui().customer.SSTab1->setCurrentIndex(0);
    test::clickIntoDialog(screen->ui().customer.cmd郵便,
                          screen->ui().customer.cmd郵便->rect().center(), [](QWidget& d) {
                              auto* search = d.findChild<QLineEdit*>(QStringLiteral("txt検索"));
                              ASSERT_NE(search, nullptr);
                              search->setFocus();
                              test::typeAhead(Keys() << "1000002" << Qt::Key_Return << Qt::Key_Down
                                                     << Qt::Key_Return);
                          });
    EXPECT_EQ(screen->ui().customer.txt郵便番号->text(), QStringLiteral("1000002"));
    EXPECT_EQ(screen->ui().customer.txt住所1->text(), QStringLiteral("東京都千代田区皇居外苑"));
    EXPECT_EQ(QApplication::focusWidget(), screen->ui().customer.txt住所1);
}

TEST_F(CalInputKeysWindowTest, the_product_detail_panel_stores_the_product_and_fills_the_row) {
    clickCell(0, kPos商品名);
    click(screen->ui().cmd商品詳細);
    masters::ProductDetailPanel* panel = screen->ui().Cn商品詳細;
    ASSERT_TRUE(panel->isVisible());
    click(panel->txt品名);
    test::typeAhead(Keys() << "ヨーグルト" << Qt::Key_Tab);
    click(panel->num単価);
    test::typeAhead(Keys() << "180" << Qt::Key_Tab);
    click(panel->cmd詳細登録);
    EXPECT_EQ(stored(QStringLiteral("SELECT \"単価\" FROM \"商品マスタ\" WHERE \"名称\" = "
                                    "'ヨーグルト'"))
                  .toInt(),
              180);
    EXPECT_EQ(grid()->value(0, kPos商品名).toString(), QStringLiteral("ヨーグルト"));
    EXPECT_TRUE(panel->txt品名->text().isEmpty()) << "emptied for the next one";
}

TEST_F(CalInputKeysWindowTest, the_quick_marking_panel_shows_and_closes_with_its_close_button) {
    clickCell(0, kPos商品名);
    test::typeAhead(Keys() << "牛乳" << Qt::Key_Return);
    click(screen->ui().cmdマーク設定);
    DayMarkPanel* panel = screen->ui().Cn日付マーク;
    ASSERT_TRUE(panel->isVisible());
    test::expectControlsWhole(*panel, "Cn日付マーク");
    click(panel->cmdマーク設定閉じる);
    EXPECT_FALSE(panel->isVisible());
}

}  // namespace
}  // namespace rivo::calendar
