#include "calendarslip/calendarslipprint.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include "../layouts/formsetup.h"
#include "calendar/calendardays.h"
#include "core/counters.h"
#include "core/messages/showmsg.h"
#include "layouts/calendar/rptカレンダ伝票明細.h"
#include "layouts/frame/printcontext.h"
#include "platform/db/query.h"
#include "platform/report/pdfwriter.h"
#include "platform/report/qtprinttarget.h"
#include "platform/report/recordingprinttarget.h"
#include "platform/text/datetext.h"
#include "scriptedcalendarview.h"
#include "support/golden.h"
#include "support/printcheck.h"
#include "support/printerdialog.h"
#include "support/privatecups.h"
#include "support/testcontext.h"

using namespace rivo;
using calendarslip::CalendarPrintMode;
using report::DrawItem;
using report::Page;

namespace {

// The page's top-left corner: the base margins of the sheet.
constexpr double kLeft = 1050;
constexpr double kTop = 300;
const core::BillingPeriod kFebruary{QDate(2024, 2, 1), QDate(2024, 2, 29)};

QString u(const char* s) { return QString::fromUtf8(s); }

class CalendarSlipPrint : public ::testing::Test {
protected:
    CalendarSlipPrint() : view(t.ctx()) {
        t.setNow(QDateTime(QDate(2024, 3, 20), QTime(10, 0)));
        test::FillSampleCompany(t->settings);
        view.clearCalendar(false);
        auto& s = view.boxes();
        s.txt伝票番号 = u("30");
        s.cmb顧客名 = u("山田");
        s.cmb敬称 = u("様");
        s.cmb担当 = u("佐藤");
        s.txt郵便番号 = u("1500001");
        s.txt住所1 = u("渋谷区神宮前1-2-3");
        s.txt住所2 = u("リボビル5F");
        s.txt電話番号 = u("03-5555-6666");
        s.txt備考 = u("午前中配達");
        s.cmb但書 = u("お品代として");
        s.txt入金日付 = QDate(2024, 2, 29);
        s.Dt領収証日付 = QDate(2024, 3, 5);
        s.txt日付 = QDate(2024, 3, 20);
        view.setDays(kFebruary);
        view.putRow(1, u("牛乳"), 120, {{0, 12}, {27, 3}, {28, 1}});
        view.putRow(2, u("パン"), 80, {{0, 3}, {5, 1}});
        view.putRow(3, u("ヨーグルト"), 0, {{10, 1234}});
        view.recomputeTotals();
        showDates();
        calendar::CalendarDays(kFebruary).fillHeadings(print.calendar);
        t->handover.ShowPrintDialog = true;
    }

    // The period boxes' texts, in the display form of the era setting.
    void showDates() {
        auto& s = view.boxes();
        const bool western = text::isWesternEra(t->settings.EraDisplaySetting);
        const QString format = western ? u("yyyy/mm/dd") : u("ggg ee年mm月dd日");
        s.shown開始 = text::formatDate(s.txt開始, format);
        s.shown終了 = text::formatDate(s.txt終了, format);
    }

    void setForm(const db::FieldValues& values) { test::StoreForm(t.ctx(), u("B710"), values); }

    Page preview(CalendarPrintMode mode = CalendarPrintMode::Preview) {
        report::RecordingPrintTarget target;
        const auto& slip = view.slip();
        EXPECT_TRUE(calendarslip::Execカレンダ伝票印刷(t.ctx(), print, target, slip, mode));
        if (mode == CalendarPrintMode::Preview) {
            EXPECT_EQ(target.previews.size(), 1);
            EXPECT_EQ(target.previews.value(0).pageCount(), 1);
            return target.previews.value(0).pageCount() ? target.previews[0].page(0) : Page{};
        }
        return target.printed.value(0).pageCount() ? target.printed[0].page(0) : Page{};
    }

    report::Document document() {
        report::RecordingPrintTarget target;
        EXPECT_TRUE(calendarslip::Execカレンダ伝票印刷(t.ctx(), print, target, view.slip(),
                                                       CalendarPrintMode::Preview));
        return target.previews.value(0);
    }

    test::TestContext t;
    test::ScriptedCalendarView view;
    layouts::PrintContext print;
};

QStringList texts(const Page& page, const QString& source) {
    QStringList out;
    for (const DrawItem& item : page.itemsOf(source)) out << test::lf(item.text);
    return out;
}

double topOf(const Page& page, const QString& source, int i = 0) {
    return page.itemsOf(source).value(i).box.top();
}

}  // namespace

// Three grid rows print with two padded empty lines; both copies alike, the stub below.
TEST_F(CalendarSlipPrint, western_page_matches_its_golden_dump) {
    test::expectGolden(u("b710_western.txt"), document().dump());
}

TEST_F(CalendarSlipPrint, japanese_era_page_matches_its_golden_dump) {
    t->settings.EraDisplaySetting = u("和暦");
    showDates();
    const report::Document doc = document();
    test::expectGolden(u("b710_japanese_era.txt"), doc.dump());
    const Page page = doc.page(0);
    EXPECT_EQ(texts(page, u("txt日付")), QStringList(2, u("R 06/03/20")));
    EXPECT_EQ(texts(page, u("txt請求期間")).value(0), u("[請求期間] R06/02/01～R06/02/29"));
    EXPECT_EQ(texts(page, u("txtYY")), QStringList{u("R06")});
    EXPECT_EQ(texts(page, u("txtMM")), QStringList{u("03")});
    EXPECT_EQ(texts(page, u("txtDD")), QStringList{u("05")});
}

// The day columns stand at their pre-printed places in both copies, headings and cells alike,
// all as wide, and the five-line copy (5,015 twips in a 5,000 frame) moves neither the lower
// copy nor the stub. Where the groups meet, the step between two columns is short of the 230
// pitch (182 between 10 and 11, 200 between 20 and 21): those two move apart by a third of the
// shortfall each.
TEST_F(CalendarSlipPrint, day_columns_frames_and_stub_stand_where_the_sheet_has_them) {
    const Page page = preview();
    const double lefts[] = {3618, 3848, 4078, 4308, 4538, 4768, 4998, 5228,  5458, 5688, 5870,
                            6100, 6330, 6560, 6790, 7020, 7250, 7480, 7710,  7940, 8140, 8370,
                            8600, 8830, 9060, 9290, 9520, 9750, 9980, 10210, 10440};
    for (int k = 1; k <= 31; ++k) {
        SCOPED_TRACE(k);
        for (const QString& name : {u("txtカレンダ日付%1").arg(k), u("txtカレンダ曜日%1").arg(k)}) {
            const QList<DrawItem> items = page.itemsOf(name);
            if (k > 29) {  // February 2024: the headings of 30 and 31 are empty
                EXPECT_TRUE(items.isEmpty());
                continue;
            }
            ASSERT_EQ(items.size(), 2);
            const double apart = k == 10 ? -16 : k == 11 ? 16 : k == 20 ? -10 : k == 21 ? 10 : 0;
            for (const DrawItem& item : items) {
                if (k <= 21) EXPECT_EQ(item.box.center().x(), kLeft + lefts[k - 1] + 125 + apart);
                EXPECT_EQ(item.box.width(), 190) << "the shortest step, 214, less the gap";
            }
        }
    }
    // The last group is drawn in evenly from column 21, at most 1.3 mm off its printed column,
    // so that day 31's box ends 4 mm from the sheet's edge (and a little more).
    for (int k = 22; k <= 29; ++k) {
        SCOPED_TRACE(k);
        const double centre = page.itemsOf(u("txtカレンダ日付%1").arg(k)).value(0).box.center().x();
        EXPECT_LE(std::abs(centre - (kLeft + lefts[k - 1] + 125)), 75);
        const double before =
            page.itemsOf(u("txtカレンダ日付%1").arg(k - 1)).value(0).box.center().x();
        EXPECT_NEAR(centre - before, 224.9, 0.1);
    }
    const QRectF last = layouts::rptカレンダ伝票明細::DayBox(31, 0, 1);
    EXPECT_NEAR(kLeft + last.right(), 11905.5 - 226.8 - 10, 0.1);
    EXPECT_LE(std::abs(last.center().x() - (10440 + 125)), 75);
    EXPECT_EQ(page.itemsOf(u("txt日数1")).value(0).box.center().x(), kLeft + 3618 + 125);
    EXPECT_EQ(texts(page, u("txtカレンダ日付1")), QStringList(2, u("1")));

    // Frames at 70 and 5,670: the slip number stands at the top of its copy's header.
    EXPECT_EQ(topOf(page, u("txt伝票番号"), 0), kTop + 70);
    EXPECT_EQ(topOf(page, u("txt伝票番号"), 1), kTop + 5670);
    EXPECT_EQ(topOf(page, u("txt売伝タイトル2")), kTop + 5770);
    EXPECT_EQ(topOf(page, u("txt領収書顧客名")), kTop + 12360);
    EXPECT_EQ(topOf(page, u("txt領収書金額")), kTop + 13150);
    // Five lines in each copy, the padded two empty.
    EXPECT_EQ(texts(page, u("txt商品名")), (QStringList{u("牛乳"), u("パン"), u("ヨーグルト"),
                                                        u("牛乳"), u("パン"), u("ヨーグルト")}));
    EXPECT_EQ(texts(page, u("txt数量計")).value(2), u("1,234"));
    EXPECT_EQ(texts(page, u("txt単価")).value(2), u("0"));
    // The footer of each copy stays inside its frame.
    for (const DrawItem& item : page.itemsOf(u("txt銀行情報")))
        EXPECT_LE(item.box.bottom(), topOf(page, u("txt伝票番号"), 0) + 5000 + 5600);
}

TEST_F(CalendarSlipPrint, customer_line_and_receipt_name_by_print_name_and_group) {
    struct Case {
        const char* printName;
        const char* group;
        const char* slipName;
        const char* receiptName;
    };
    const Case cases[] = {
        {"山田ミルク", "本町", "山田ミルク 様", "山田ミルク"},
        {"", "本町", "本町 山田 様", "本町 山田"},
        {"", "", "山田  様", "山田"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slipName);
        view.boxes().txt印刷名称 = u(c.printName);
        view.boxes().cmbグループ名 = u(c.group);
        const Page page = preview();
        EXPECT_EQ(texts(page, u("txt顧客名")), QStringList(2, u(c.slipName)));
        EXPECT_EQ(texts(page, u("txt領収書顧客名")), QStringList{u(c.receiptName)});
    }
}

// Without a second company name the address takes its line, on the copies and on the stub;
// with only the second bank its line starts at the indent.
TEST_F(CalendarSlipPrint, company_lines_close_up_and_a_lone_second_bank_is_indented) {
    t->settings.CompanyName2.clear();
    t->settings.CompanyBank1.clear();
    const Page page = preview();
    EXPECT_TRUE(page.itemsOf(u("txt自社名2")).isEmpty());
    EXPECT_EQ(topOf(page, u("txt自社情報"), 0), kTop + 70 + 780);
    EXPECT_EQ(topOf(page, u("txt自社情報"), 1), kTop + 5670 + 780);
    EXPECT_EQ(topOf(page, u("txt領収書自社情報")), kTop + 15270);
    EXPECT_EQ(texts(page, u("txt銀行情報")),
              QStringList(2, u("　　　　　　 あおば銀行 駅前支店\n")));
    EXPECT_EQ(texts(page, u("txt自社情報")).value(0),
              u("〒100-0001\n東京都千代田区千代田1-1\nTEL 03-1111-2222  FAX 03-1111-3333\n"));
}

// A daily customer's full month: two-digit days and quantities in all 31 columns, a long
// customer and company, three bank lines and Japanese-era dates. Every number stands apart from
// its neighbours, each row of the day grid prints at one size, every copy shows the three banks
// and no text comes within 4 mm of the sheet's edge.
TEST_F(CalendarSlipPrint, a_full_month_with_long_names_prints_fit_to_hand_out) {
    test::FillLongCompany(t->settings);
    const core::BillingPeriod january{QDate(2024, 1, 1), QDate(2024, 1, 31)};
    view.setDays(january);
    auto& s = view.boxes();
    s.cmb顧客名 = u("医療法人社団北浜中央クリニック");
    s.txt住所1 = u("大阪府大阪市中央区北浜三丁目5番29号");
    s.txt住所2 = u("北浜中央ビルディング12階 受付");
    s.txt電話番号 = u("06-6222-1111");
    s.txt備考 = u("毎朝8時までに通用口へ配達してください。土日祝日も配達します。");
    QList<std::pair<int, QVariant>> everyDay;
    for (int d = 0; d < 31; ++d) everyDay.append({d, 10 + d % 3});
    for (int row = 1; row <= 5; ++row)
        view.putRow(row, u("特選低温殺菌牛乳%1").arg(row), 128, everyDay);
    view.recomputeTotals();
    showDates();
    calendar::CalendarDays(january).fillHeadings(print.calendar);
    const report::Document doc = document();
    test::expectFitToHandOut(doc, test::a4Portrait(), u("b710_full_month"));
    test::expectEveryBankPrinted(doc, t->settings, u("b710_full_month"));
    // The columns where the day groups meet (10 and 11, 20 and 21) print no smaller than the
    // rest of their grid: the month's quantities all have two digits.
    for (const char* row : {"txtカレンダ日付", "txtカレンダ曜日", "txt日数"}) {
        QSet<double> sizes;
        for (const report::DrawItem& item : doc.page(0).items)
            if (item.source.startsWith(u(row))) sizes.insert(item.font.size);
        EXPECT_EQ(sizes.size(), 1) << row;
    }
}

// Quantities of one, two and three digits side by side, three-digit ones in the columns where
// the day groups meet (10 and 11, 20 and 21): the whole grid prints at one size, never under
// six points, and every number stands apart from its neighbours.
TEST_F(CalendarSlipPrint, a_grid_of_one_two_and_three_digits_prints_at_one_size) {
    const core::BillingPeriod january{QDate(2024, 1, 1), QDate(2024, 1, 31)};
    view.setDays(january);
    QList<std::pair<int, QVariant>> twelves, ones, hundreds;
    for (int d = 0; d < 31; ++d) {
        twelves.append({d, 12});
        ones.append({d, 1 + d % 2});
    }
    for (int d : {9, 10, 19, 20}) hundreds.append({d, 100});
    view.putRow(1, u("牛乳"), 120, twelves);
    view.putRow(2, u("パン"), 80, ones);
    view.putRow(3, u("ヨーグルト"), 90, hundreds);
    view.recomputeTotals();
    calendar::CalendarDays(january).fillHeadings(print.calendar);
    const report::Document doc = document();
    test::expectFitToHandOut(doc, test::a4Portrait(), u("b710_one_two_three_digits"));
    QSet<double> sizes;
    int cells = 0;
    for (const report::DrawItem& item : doc.page(0).items)
        if (item.source.startsWith(u("txt日数")) && !item.text.isEmpty()) {
            sizes.insert(item.font.size);
            ++cells;
        }
    EXPECT_EQ(cells, 2 * (31 + 31 + 4));
    ASSERT_EQ(sizes.size(), 1);
    EXPECT_GE(*sizes.begin(), 6.0);
}

// The day grid at every width a day cell takes, on every day of a 31-day month: each row of
// figures alone, then all of them together with the widest values a cell accepts. The grid
// prints at one size, never under six points (the widest figures narrowed onto their boxes),
// and day 31 keeps 4 mm from the sheet's edge.
TEST_F(CalendarSlipPrint, every_figure_width_on_every_day_prints_at_one_size_within_the_sheet) {
    const core::BillingPeriod january{QDate(2024, 1, 1), QDate(2024, 1, 31)};
    const QList<QList<int>> rows = {
        {7}, {42}, {999}, {1234}, {9999}, {32767}, {8, 88, 888, 8888, -32768}};
    for (const QList<int>& values : rows) {
        SCOPED_TRACE(values.size() == 1 ? QString::number(values[0]).toStdString() : "all");
        view.clearCalendar(false);
        view.setDays(january);
        for (int row = 0; row < values.size(); ++row) {
            QList<std::pair<int, QVariant>> everyDay;
            for (int d = 0; d < 31; ++d) everyDay.append({d, values[row]});
            view.putRow(row + 1, u("牛乳%1").arg(row + 1), 100, everyDay);
        }
        view.recomputeTotals();
        calendar::CalendarDays(january).fillHeadings(print.calendar);
        const report::Document doc = document();
        const QString name = u("b710_figures_%1").arg(values.size() == 1 ? values[0] : 0);
        test::expectFitToHandOut(doc, test::a4Portrait(), name);
        QSet<double> sizes;
        int cells = 0;
        for (const DrawItem& item : doc.page(0).items)
            if (item.source.startsWith(u("txt日数")) && !item.text.isEmpty()) {
                sizes.insert(item.font.size);
                ++cells;
            }
        EXPECT_EQ(cells, 2 * 31 * values.size());
        ASSERT_EQ(sizes.size(), 1);
        EXPECT_GE(*sizes.begin(), 6.0);
    }
}

// The calendar batch prints one slip after another with the printer dialog only before the
// first (ShowPrintDialog). Through a CUPS queue of the test's own, the copies chosen there
// (and their collation) reach every slip's job.
TEST_F(CalendarSlipPrint, the_dialogs_copies_reach_every_slip_of_a_batch) {
    RIVO_PRIVATE_CUPS(cups);
    report::QtPrintTarget target;
    test::answerPrinterDialog(test::PrinterDialogAnswer{.copies = 2});
    for (int slip = 1; slip <= 3; ++slip) {
        t->handover.ShowPrintDialog = slip == 1;
        EXPECT_TRUE(calendarslip::Execカレンダ伝票印刷(t.ctx(), print, target, view.slip(),
                                                       CalendarPrintMode::Print));
    }
    EXPECT_TRUE(t.messages().shown.isEmpty());
    const QStringList jobs = cups.waitForJobs(3);
    ASSERT_EQ(jobs.size(), 3);
    for (const QString& job : jobs) {
        const QString options = test::PrivateCups::optionsOf(job);
        EXPECT_TRUE(options.startsWith(u("copies=2 "))) << options.toStdString();
        EXPECT_TRUE(options.contains(u(" Collate "))) << options.toStdString();
    }
}

// Forty bytes print whole, smaller where the box needs it; a longer name is cut to its first
// forty bytes and printed at nine points or smaller.
TEST_F(CalendarSlipPrint, a_name_over_forty_bytes_is_cut_and_printed_at_nine_points) {
    const QString twenty = QString(20, QChar(u'あ'));
    view.putRow(4, twenty, 100, {});
    view.putRow(5, twenty + u'い', 100, {});
    const Page page = preview();
    const QList<DrawItem> names = page.itemsOf(u("txt商品名"));
    ASSERT_EQ(names.size(), 10);
    EXPECT_EQ(names[3].text, twenty);
    EXPECT_LE(names[3].font.size, 12);
    EXPECT_EQ(names[4].text, twenty);
    EXPECT_LE(names[4].font.size, 9);
}

// The offsets move what they name; a top offset past the sheet's room still prints one page,
// cut at the sheet's edge.
TEST_F(CalendarSlipPrint, print_form_offsets) {
    struct Case {
        const char* field;
        int value;
        const char* source;
        int index;
        double top;
    };
    const Case cases[] = {
        {"T1", 100, "txt売伝タイトル1", 0, kTop + 250},
        {"T1", 100, "txt売伝タイトル2", 0, kTop + 5770},
        {"TM2", -50, "txt伝票番号", 1, kTop + 5620},
        {"TM2", -50, "txt伝票番号", 0, kTop + 70},
        {"TM2", -50, "txt領収書顧客名", 0, kTop + 12360},
        {"TM", 100, "txt伝票番号", 0, kTop + 100 + 70},
        {"TM", 100, "txt領収書自社情報", 0, kTop + 100 + 15480},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(c.field).arg(c.value).arg(c.source).toStdString());
        setForm({{u(c.field), c.value}});
        const Page page = preview();
        EXPECT_EQ(topOf(page, u(c.source), c.index), c.top);
    }
}

TEST_F(CalendarSlipPrint, top_offset_past_the_sheet_prints_one_page) {
    setForm({{u("TM"), 100}, {u("LM"), 30}});
    const report::Document doc = document();
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(doc.page(0).itemsOf(u("txt伝票番号")).value(0).box.left(), kLeft + 30 + 9496);
    test::expectGolden(u("b710_tm100.txt"), doc.dump());
}

// The print table copies the grid in row order and pads it to five rows with empty days; a
// grid of five rows is copied whole.
TEST_F(CalendarSlipPrint, print_table_is_the_grid_padded_to_five_rows) {
    for (const int gridRows : {5, 3}) {
        SCOPED_TRACE(gridRows);
        ASSERT_TRUE(t->WorkDb.exec(u("DELETE FROM \"w売伝カレンダ明細\" WHERE \"行番号\" > ?"),
                                   {gridRows}));
        preview();
        db::Query q =
            t->WorkDb.query(u("SELECT \"商品名\", \"日数1\", \"日数29\" FROM "
                              "\"wカレンダ伝票明細印刷\" ORDER BY rowid"));
        QStringList names;
        QList<QVariant> firstDays;
        while (q.next()) {
            names << q.value(0).toString();
            firstDays << q.value(1);
        }
        EXPECT_EQ(names, (QStringList{u("牛乳"), u("パン"), u("ヨーグルト"), {}, {}}));
        EXPECT_EQ(firstDays.value(0).toInt(), 12);
        EXPECT_TRUE(firstDays.value(3).isNull());
        EXPECT_TRUE(firstDays.value(4).isNull());
    }
}

// The print table cannot be rewritten (a full disk; a trigger stands in for it): the earlier
// print's rows would print under this slip, so nothing prints or previews and the operator
// is told.
TEST_F(CalendarSlipPrint, a_print_table_that_cannot_be_rewritten_prints_nothing) {
    preview();
    ASSERT_TRUE(t->WorkDb.exec(u("UPDATE \"w売伝カレンダ明細\" SET \"商品名\" = 'チーズ'")));
    const struct {
        const char* name;
        const char* refused;
    } statements[] = {{"emptying", "DELETE"}, {"filling", "INSERT"}};
    for (const auto& s : statements) {
        for (const CalendarPrintMode mode :
             {CalendarPrintMode::Print, CalendarPrintMode::Preview}) {
            SCOPED_TRACE(std::string(s.name) + (mode == CalendarPrintMode::Print ? " print" : ""));
            t.messages().shown.clear();
            ASSERT_TRUE(t->WorkDb.exec(u("CREATE TRIGGER \"full\" BEFORE %1 ON "
                                         "\"wカレンダ伝票明細印刷\" BEGIN SELECT "
                                         "RAISE(ABORT, 'disk full'); END")
                                           .arg(u(s.refused))));
            report::RecordingPrintTarget target;
            EXPECT_FALSE(
                calendarslip::Execカレンダ伝票印刷(t.ctx(), print, target, view.slip(), mode))
                << "nothing printed: a batch ends there and uses up no receipt number";
            ASSERT_TRUE(t->WorkDb.exec(u("DROP TRIGGER \"full\"")));
            EXPECT_TRUE(target.printed.isEmpty());
            EXPECT_TRUE(target.previews.isEmpty());
            EXPECT_EQ(target.dialogsShown, 0);
            ASSERT_EQ(t.messages().shown.size(), 1);
            EXPECT_EQ(t.messages().shown[0].text, QString::fromUtf16(core::kPrintDataFailedText));
            EXPECT_EQ(t->WorkDb
                          .scalar(u("SELECT COUNT(*) FROM \"wカレンダ伝票明細印刷\" WHERE "
                                    "\"商品名\" = '牛乳'"))
                          ->toInt(),
                      1)
                << "the earlier print's rows stay as they were";
        }
    }
}

// What the driver takes from the screen: the undated print, and the empty boxes that fall
// back to other values.
TEST_F(CalendarSlipPrint, header_record_from_the_screen) {
    auto& s = view.boxes();
    s.num領収証金額.clear();
    s.num領収書番号MAX.clear();
    s.txt入金日付 = QDate();
    s.Dt領収証日付 = QDate();
    preview(CalendarPrintMode::PrintWithoutDate);
    const layouts::SlipPrintHeader& h = print.slip;
    EXPECT_EQ(h.SlipDate, QString());
    EXPECT_EQ(h.PeriodFrom, u("2024/02/01"));
    EXPECT_EQ(h.PostalCode, u("150-0001"));
    EXPECT_EQ(h.ReceiptNo.toString(), u("30"));
    EXPECT_EQ(h.ReceiptAmount.toString(), s.txt合計);
    EXPECT_TRUE(h.GroupName.isNull());
    EXPECT_TRUE(h.PaymentDate.isNull());
    EXPECT_EQ(h.ReceiptDate.toString(), QString());

    s.num領収証金額 = u("1,234,567");
    s.num領収書番号MAX = u("88");
    s.txt入金日付 = QDate(2024, 2, 29);
    const Page page = preview();
    EXPECT_EQ(texts(page, u("txt領収書金額")), QStringList{u("1,234,567")});
    EXPECT_EQ(texts(page, u("txt領収書番号")), QStringList{u("88")});
    // No receipt date: the payment date prints.
    EXPECT_EQ(texts(page, u("txtMM")), QStringList{u("02")});
    EXPECT_EQ(texts(page, u("txt日付")), QStringList(2, u("2024/03/20")));
}

// A batch shows the printer dialog for its first slip only; a cancelled dialog prints nothing
// and answers false, so the batch ends there. A print never moves the receipt counter.
TEST_F(CalendarSlipPrint, printer_dialog_and_cancel) {
    report::RecordingPrintTarget target;
    target.dialogAnswers = {false};
    EXPECT_FALSE(calendarslip::Execカレンダ伝票印刷(t.ctx(), print, target, view.slip(),
                                                    CalendarPrintMode::Print));
    EXPECT_TRUE(target.printed.isEmpty());

    const QString before = core::ReceiptNoCounter(t.ctx(), core::CounterOp::Get, QString());
    view.boxes().num領収書番号MAX = u("500");
    EXPECT_TRUE(calendarslip::Execカレンダ伝票印刷(t.ctx(), print, target, view.slip(),
                                                   CalendarPrintMode::Print));
    t->handover.ShowPrintDialog = false;
    EXPECT_TRUE(calendarslip::Execカレンダ伝票印刷(t.ctx(), print, target, view.slip(),
                                                   CalendarPrintMode::Print));
    EXPECT_EQ(target.dialogsShown, 2);
    EXPECT_EQ(target.printed.size(), 2);
    EXPECT_EQ(core::ReceiptNoCounter(t.ctx(), core::CounterOp::Get, QString()), before);
}

// The queue refuses the job (a print target that fails): the print says so and answers false,
// so a batch ends there.
TEST_F(CalendarSlipPrint, a_print_the_system_refuses_is_told) {
    report::RecordingPrintTarget target;
    target.refusing = true;
    EXPECT_FALSE(calendarslip::Execカレンダ伝票印刷(t.ctx(), print, target, view.slip(),
                                                    CalendarPrintMode::Print));
    EXPECT_EQ(target.refusedJobs, 1);
    ASSERT_EQ(t.messages().shown.size(), 1);
    EXPECT_EQ(t.messages().shown[0].text, QString::fromUtf16(core::kPrintFailedText));
}

// The sheet as a PDF: both titles and the stub read back in place. RIVO_KEEP_PDF keeps it.
TEST_F(CalendarSlipPrint, pdf_reads_back) {
    QTemporaryDir dir;
    const QString keep = qEnvironmentVariable("RIVO_KEEP_PDF");
    const QString path = (keep.isEmpty() ? dir.path() : keep) + u("/b710.pdf");
    ASSERT_TRUE(report::writePdf(document(), path));
    QProcess p;
    p.start(u("pdftotext"), {u("-layout"), path, u("-")});
    ASSERT_TRUE(p.waitForFinished());
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* s : {"納品書", "請求書", "牛乳", "お品代として", "1,234", "2,352"})
        EXPECT_TRUE(text.contains(u(s))) << s;
    EXPECT_EQ(text.count(u("[請求期間] 2024/02/01")), 2);
}
