/*
 * Drives the text, number, date and time boxes as a user would and checks what they keep, show and
 * refuse. In most tests a Form puts the box in an active window; text goes in by key events or
 * insert(), and leave() moves the focus away, which makes the box read it. Accepted input becomes
 * the value and is shown in the display pattern, while refused input leaves the former value. The
 * beep count and the notice outlast a single entry, so tests compare counts by difference and
 * clear notices between rows.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/text/datetext.h"
#include "platform/widgets/beep.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/inputnotice.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/textbox.h"
#include "platform/widgets/timebox.h"

using namespace rivo;
using namespace rivo::widgets;

namespace {

// A shown, active window with the boxes under test and one more box to move the focus to.
struct Form {
    QWidget window;
    // The layout hands the boxes added to it over to window as parent, so they are freed with the
    // Form and need no delete.
    QVBoxLayout* layout = new QVBoxLayout(&window);
    TextBox* other = new TextBox;
    Form() { layout->addWidget(other); }
    template <class Box>
    Box* add(Box* box) {
        layout->insertWidget(0, box);
        return box;
    }
    void show() {
        window.show();
        // Focus goes to a widget only in the active window; without this, setFocus() in the tests
        // would bring no focus events.
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
    }
    // Losing the focus is what makes a box read its text, so values and shown text are checked
    // after this call.
    void leave() {
        other->setFocus();
        QApplication::processEvents();
    }
};

}  // namespace

TEST(TextBox, byte_limit_refuses_typing_past_it_and_counts_wide_characters_twice) {
    // Half-width characters count one byte and wide ones two. With limit 5, "ｱｲｳ日本" takes 3 + 2 =
    // 5 bytes up to 日, and 本 would make 7, so it is refused.
    struct Case {
        int limit;
        QString typed;
        QString kept;
    } cases[] = {
        {4, QStringLiteral("abcdef"), QStringLiteral("abcd")},
        {4, QStringLiteral("日本語"), QStringLiteral("日本")},
        {5, QStringLiteral("ｱｲｳ日本"), QStringLiteral("ｱｲｳ日")},
        {3, QStringLiteral("a日b"), QStringLiteral("a日")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.limit << " " << c.typed.toStdString());
        TextBox box;
        box.setMaxLength(c.limit);
        // Characters go in singly because the limit judges each insertion as a whole: a string too
        // long for the box would be refused entirely, not cut to fit.
        for (QChar ch : c.typed) box.insert(QString(ch));
        EXPECT_EQ(box.text(), c.kept);
    }
}

TEST(TextBox, character_limit_and_digits_only) {
    TextBox chars;
    // Counted in characters, the three wide ones fill the limit exactly; counted in bytes, a limit
    // of 3 would hold just one of them.
    chars.setMaxLength(3, TextBox::LimitUnit::Characters);
    chars.insert(QStringLiteral("日本語"));
    chars.insert(QStringLiteral("x"));
    EXPECT_EQ(chars.text(), QStringLiteral("日本語"));

    TextBox digits;
    digits.setDigitsOnly(true);
    // Refusal works key by key: a, 3 and - arrive separately, so the letter and the hyphen drop
    // out and the digits around them stay.
    QTest::keyClicks(&digits, QStringLiteral("12a3-4"));
    EXPECT_EQ(digits.text(), QStringLiteral("1234"));
    EXPECT_FALSE(digits.testAttribute(Qt::WA_InputMethodEnabled));
}

TEST(NumberBox, empty_is_not_zero_and_the_pattern_shapes_the_shown_text) {
    Form f;
    auto* box = f.add(new NumberBox);
    box->setDisplayPattern(QStringLiteral("#,###"));
    f.show();
    EXPECT_TRUE(box->isEmpty());
    EXPECT_EQ(box->text(), QString());

    // Zero and empty both show as an empty text with this pattern, so isEmpty() and value() have
    // to tell them apart, not text().
    box->setValue(0);
    EXPECT_FALSE(box->isEmpty());
    EXPECT_EQ(box->value(), Money::fromYen(0));
    EXPECT_EQ(box->text(), QString());  // "#,###" shows nought as empty

    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("1234567"));
    f.leave();
    // The commas belong to the shown text alone; the value read back is the plain 1234567.
    EXPECT_EQ(box->value(), Money::fromYen(1234567));
    EXPECT_EQ(box->text(), QStringLiteral("1,234,567"));

    box->setFocus();
    box->selectAll();
    // Deleting the whole text and leaving makes the box empty, not zero.
    QTest::keyClick(box, Qt::Key_Delete);
    f.leave();
    EXPECT_TRUE(box->isEmpty());
}

TEST(NumberBox, typed_value_outside_the_range_or_decimals_is_refused_with_a_beep) {
    Form f;
    auto* box = f.add(new NumberBox);
    box->setRange(Money::fromYen(1), Money::fromYen(31));
    box->setDisplayPattern(QStringLiteral("##"));
    box->setValue(20);
    f.show();
    // Each refusal says why beside the box; a letter never gets in, the digits around it do.
    const struct {
        // There are two kinds of refusal. "32", "0", "1.5" and "-" are judged on leaving, and 20
        // comes back; in "1x" the x is stopped at the key, which leaves a valid 1 to become the
        // value.
        const char* typed;
        const char16_t* notice;
        qint64 kept;
    } cases[] = {{"32", u"1 から 31 までの数値が入ります。前の値のままです。", 20},
                 {"0", u"1 から 31 までの数値が入ります。前の値のままです。", 20},
                 {"1.5", u"小数は入りません。前の値のままです。", 20},
                 {"-", u"- は数値になりません。前の値のままです。", 20},
                 {"1x", u"数字のほかは入りません。", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        box->setValue(20);
        // beepCount() keeps running across rows and tests, so the row remembers its start and
        // expects exactly one more.
        const int beeps = beepCount();
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        f.leave();
        EXPECT_EQ(inputNotice(box), QString::fromUtf16(c.notice));
        EXPECT_EQ(box->value(), Money::fromYen(c.kept));
        EXPECT_EQ(beepCount(), beeps + 1);
        // The notice would otherwise still stand when the next row starts and could pass for that
        // row's own.
        hideInputNotice(box);
    }
    box->setValue(99);  // the program's values are pulled into the range
    EXPECT_EQ(box->value(), Money::fromYen(31));
}

TEST(DateBox, shows_empty_reads_typed_dates_and_refuses_nonsense) {
    Form f;
    auto* box = f.add(new DateBox);
    // Today is fixed because dates typed without a year take it from here: "1224" is read as month
    // 12, day 24 of 2026.
    box->setTodaySource([] { return QDate(2026, 12, 17); });
    box->setDisplayPattern(QStringLiteral("ggg ee年mm月dd日"));
    QSignalSpy left(box, &DateBox::left);
    f.show();
    EXPECT_TRUE(box->isEmpty());

    // The rows cover Western dates, era letters, written eras, bare digits and full-width digits.
    // Reiwa 1 is 2019, so "R1/5/1" and "2019/05/01" give the same day.
    struct Case {
        const char16_t* typed;
        QDate expected;
    } cases[] = {
        {u"2019/05/01", QDate(2019, 5, 1)},       {u"R1/5/1", QDate(2019, 5, 1)},
        {u"平成31年4月30日", QDate(2019, 4, 30)}, {u"1224", QDate(2026, 12, 24)},
        {u"１２/５", QDate(2026, 12, 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString());
        box->setFocus();
        box->selectAll();
        box->insert(QString::fromUtf16(c.typed));
        f.leave();
        EXPECT_EQ(box->value(), c.expected);
    }
    // The last row's date in the display pattern: 2026 is Reiwa 8, padded to 08.
    EXPECT_EQ(box->text(), QStringLiteral("令和 08年12月05日"));
    // One signal for each of the five rows; setting the focus to the box does not count.
    EXPECT_EQ(left.count(), 5);

    box->setFocus();
    EXPECT_EQ(box->text(), QStringLiteral("2026/12/05"));  // edit pattern while focused
    box->selectAll();
    // February has no 30th, so the date from the last row, 5 December, stays.
    box->insert(QStringLiteral("2026/02/30"));
    f.leave();
    EXPECT_EQ(box->value(), QDate(2026, 12, 5));

    box->setFocus();
    box->selectAll();
    box->insert(QString());
    f.leave();
    EXPECT_TRUE(box->isEmpty());
}

// A year of one or two digits is of this century in a box of Western dates and of the current
// era in a box of era dates, in every shape the box reads; an era written out still counts.
TEST(DateBox, a_short_year_follows_the_boxs_date_style) {
    // The same digits give different years by pattern: "26/11/16" is 2000 + 26 = 2026 in a Western
    // box, but Reiwa 26, 2018 + 26 = 2044, in an era box. A written era wins in either: H31 is
    // 1988 + 31 = 2019. A month box gives the first of the month, even when a day was typed.
    const struct {
        const char16_t* pattern;
        const char16_t* typed;
        QDate expected;  // invalid: refused
    } cases[] = {
        {u"yyyy/mm/dd", u"26/11/16", {2026, 11, 16}},
        {u"yyyy/mm/dd", u"26年11月16日", {2026, 11, 16}},
        {u"yyyy/mm/dd", u"26/2/29", {}},  // no era year 26 (2044) stands in for it
        {u"yy/mm/dd", u"60/01/01", {2060, 1, 1}},
        {u"yy/mm/dd", u"H31/4/30", {2019, 4, 30}},
        {u"yy/mm/dd", u"1998/04/01", {1998, 4, 1}},
        {u"ggg ee年mm月dd日", u"8/11/16", {2026, 11, 16}},
        {u"ggg ee年mm月dd日", u"26/11/16", {2044, 11, 16}},
        {u"ggg ee年mm月dd日", u"8年11月16日", {2026, 11, 16}},
        {u"ggg ee年mm月dd日", u"2026/11/16", {2026, 11, 16}},
        {u"ggg ee年mm月dd日", u"S60/1/1", {1985, 1, 1}},
        // A month box reads the same shapes without their day.
        {u"ggg ee年mm月", u"8/11", {2026, 11, 1}},
        {u"ggg ee年mm月", u"R8/11", {2026, 11, 1}},
        {u"ggg ee年mm月", u"R08/12", {2026, 12, 1}},
        {u"ggg ee年mm月", u"2026/12", {2026, 12, 1}},
        {u"ggg ee年mm月", u"8年11月", {2026, 11, 1}},
        {u"ggg ee年mm月", u"令和8年11月", {2026, 11, 1}},
        {u"ggg ee年mm月", u"8/11/16", {2026, 11, 1}},
        {u"ggg ee年mm月", u"8/13", {}},
        {u"yy/mm", u"26/11", {2026, 11, 1}},
        {u"yy/mm", u"2026/12", {2026, 12, 1}},
        {u"yy/mm", u"R8/11", {2026, 11, 1}},
        {u"yy/mm", u"26年11月", {2026, 11, 1}},
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        SCOPED_TRACE(QString::fromUtf16(c.pattern).toStdString() + " " + typed.toStdString());
        Form f;
        auto* box = f.add(new DateBox);
        // This date settles both the century and the current era for short years, so the expected
        // years do not depend on the day the test runs.
        box->setTodaySource([] { return QDate(2026, 5, 20); });
        // Both patterns are set, so that the box has the same date style while focused and after
        // leaving.
        box->setEditPattern(QString::fromUtf16(c.pattern));
        box->setDisplayPattern(QString::fromUtf16(c.pattern));
        f.show();
        box->setFocus();
        box->insert(typed);
        f.leave();
        // The box starts empty, so a refused date must leave it without a value.
        EXPECT_EQ(box->value(), c.expected.isValid() ? std::optional(c.expected) : std::nullopt);
        if (c.expected.isValid()) {
            EXPECT_EQ(box->text(), text::formatDate(c.expected, box->displayPattern()));
        }
    }
}

TEST(DateBox, entering_selects_the_whole_date_by_tab_program_or_click) {
    Form f;
    auto* box = f.add(new DateBox);
    box->setValue(QDate(2026, 12, 5));
    f.show();
    // Checks the focus and the selection, then leaves the box, so that the next way of entering
    // starts from outside it again.
    const auto entered = [&](const char* how) {
        EXPECT_EQ(QApplication::focusWidget(), box) << how;
        EXPECT_EQ(box->selectedText(), QStringLiteral("2026/12/05")) << how;
        f.leave();
    };
    f.other->setFocus();
    QTest::keyClick(f.other, Qt::Key_Tab);
    entered("Tab");
    box->setFocus();  // Enter on the box before moves the focus this way
    entered("program");
    // A click normally sets the cursor and drops a selection, so selecting on focus alone would
    // not be enough to pass here.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    entered("click");

    // What is typed replaces the whole date.
    box->setFocus();
    // There is no selectAll() before the keys: the selection made on entering is what lets them
    // replace the old date.
    QTest::keyClicks(box, QStringLiteral("2027/1/9"));
    f.leave();
    EXPECT_EQ(box->value(), QDate(2027, 1, 9));
}

TEST(DateBox, an_impossible_date_beeps_once_and_keeps_the_last_date) {
    // 2027 is no leap year, and Reiwa 9 is 2027 too, so the first three rows name the same missing
    // 29 February in three styles; the fourth has a month 13.
    const struct {
        const char16_t* pattern;
        const char16_t* typed;
    } cases[] = {{u"yyyy/mm/dd", u"2027/2/29"},
                 {u"yy/mm/dd", u"27/02/29"},
                 {u"ggg ee年mm月dd日", u"令和 09年02月29日"},
                 {u"yyyy/mm/dd", u"2028/13/01"}};
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        // With Enter the box is asked twice, at the key and again on leaving. The refusal at Enter
        // has to put the old date back, or leaving would beep a second time.
        for (const bool byEnter : {true, false}) {
            SCOPED_TRACE(typed.toStdString() + (byEnter ? " Enter" : " leave"));
            Form f;
            auto* box = f.add(new DateBox);
            box->setEditPattern(QString::fromUtf16(c.pattern));
            box->setValue(QDate(2027, 2, 28));
            f.show();
            box->setFocus();
            // Taken after the focus is in, since the focused box shows the edit pattern and the
            // comparison below is made with that text.
            const QString before = box->text();
            box->selectAll();
            box->insert(typed);
            const int beeps = beepCount();
            if (byEnter) {
                QTest::keyClick(box, Qt::Key_Return);
                EXPECT_EQ(box->selectedText(), before) << "ready to be typed over";
            }
            f.leave();
            EXPECT_EQ(beepCount(), beeps + 1);
            EXPECT_EQ(box->value(), QDate(2027, 2, 28));
            EXPECT_EQ(inputNotice(box),
                      typed + QStringLiteral(" は日付になりません。前の日付のままです。"));
        }
    }
}

TEST(DateBox, takes_only_what_a_date_holds_and_a_month_box_reads_a_full_date) {
    Form f;
    auto* day = f.add(new DateBox);
    auto* month = f.add(new DateBox);
    // The rows below without a full year, and the one that could pass for a day of this year, are
    // read against this date.
    for (DateBox* box : {day, month}) box->setTodaySource([] { return QDate(2026, 12, 17); });
    day->setValue(QDate(2026, 12, 1));
    month->setEditPattern(QStringLiteral("yy/mm"));
    month->setDisplayPattern(QStringLiteral("yy/mm"));
    month->setValue(QDate(2026, 11, 1));
    f.show();

    // A name typed into the date box by mistake leaves the date as it was and says so.
    day->setFocus();
    // Each character is sent as a key event carrying its text, as typing would deliver it, so the
    // box can turn it away before it enters.
    for (const QChar ch : QStringLiteral("中村商店"))
        QTest::sendKeyEvent(QTest::Click, day, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    EXPECT_EQ(inputNotice(day), QStringLiteral("日付に入るのは数字、区切り (/ . - 年 月 日) と元号 "
                                               "(明治 大正 昭和 平成 令和、M T S H R) です。"));
    // The refused characters must not even replace the selection: the date is still there and
    // still selected.
    EXPECT_EQ(day->selectedText(), QStringLiteral("2026/12/01"));
    f.leave();
    EXPECT_EQ(day->value(), QDate(2026, 12, 1));

    // Each accepted month is the state the next row starts from. "26/13" and "05/13" therefore
    // both have to leave July 2025 from the row before them.
    const struct {
        const char16_t* typed;
        QDate expected;  // invalid: refused, the month before stays
    } cases[] = {{u"26/12/01", QDate(2026, 12, 1)},
                 {u"2027/03/15", QDate(2027, 3, 1)},
                 {u"25/07", QDate(2025, 7, 1)},
                 {u"26/13", QDate()},
                 {u"05/13", QDate()}};  // no month, though a day of this year
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        SCOPED_TRACE(typed.toStdString());
        // Accepted rows expect no notice at all, so one left by an earlier row has to go first.
        hideInputNotice(month);
        const std::optional<QDate> before = month->value();
        month->setFocus();
        QTest::keyClicks(month, typed);
        f.leave();
        EXPECT_EQ(month->value(), c.expected.isValid() ? c.expected : before);
        EXPECT_EQ(inputNotice(month),
                  c.expected.isValid()
                      ? QString()
                      : typed + QStringLiteral(" は年月になりません。前の年月のままです。"));
    }
}

TEST(DateBox, drop_down_calendar_picks_a_date_under_its_title) {
    Form f;
    auto* box = f.add(new DateBox);
    // The box has no date yet, so the calendar opens on today's month: December 2026, which the
    // title shows as Reiwa 8.
    box->setTodaySource([] { return QDate(2026, 12, 17); });
    box->setCalendarTitlePattern(QStringLiteral("ggg ee年 mm月"));
    f.show();
    box->showCalendar();
    EXPECT_EQ(box->calendarTitle(), QStringLiteral("令和 08年 12月"));
    // The month and the days of the week read Japanese, the week from Sunday.
    auto* weekdays = box->calendar()->findChild<QTableView*>();
    ASSERT_NE(weekdays, nullptr);
    EXPECT_EQ(weekdays->model()->index(0, 0).data().toString(), QStringLiteral("日"));
    // QCalendarWidget gives no access to its month button, so it is looked up by the object name
    // Qt sets on it.
    auto* month =
        box->calendar()->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(month->text(), QStringLiteral("12月"));
    // Emitting the signal stands in for a mouse click on the day; the box must take the date and
    // close the calendar.
    Q_EMIT box->calendar()->clicked(QDate(2026, 12, 3));
    EXPECT_EQ(box->value(), QDate(2026, 12, 3));
    EXPECT_FALSE(box->calendar()->isVisible());

    // From the keyboard: arrows walk the days, Enter picks.
    box->showCalendar();
    // The opened calendar has to take the focus itself, or the arrow keys would not reach its
    // days. It opens on the picked 3 December, so one step right gives the 4th.
    QWidget* days = QApplication::focusWidget();
    ASSERT_NE(days, nullptr);
    QTest::keyClick(days, Qt::Key_Right);
    QTest::keyClick(days, Qt::Key_Return);
    EXPECT_EQ(box->value(), QDate(2026, 12, 4));
    EXPECT_FALSE(box->calendar()->isVisible());
}

TEST(TimeBox, may_be_empty_and_reads_typed_times) {
    Form f;
    auto* box = f.add(new TimeBox);
    f.show();
    EXPECT_TRUE(box->isEmpty());
    box->setFocus();
    // Three digits without a colon are read as one of hour and two of minutes, 9:30, and shown
    // with the hour padded.
    QTest::keyClicks(box, QStringLiteral("930"));
    f.leave();
    EXPECT_EQ(box->value(), QTime(9, 30));
    EXPECT_EQ(box->text(), QStringLiteral("09:30"));
    box->setFocus();
    box->selectAll();
    // Hour 25 does not exist, so the 9:30 read before stays.
    QTest::keyClicks(box, QStringLiteral("25:00"));
    f.leave();
    EXPECT_EQ(box->value(), QTime(9, 30));
}
