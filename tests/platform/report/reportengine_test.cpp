#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <memory>

#include "platform/db/database.h"
#include "platform/report/fontmap.h"
#include "platform/report/pagepainter.h"
#include "platform/report/recordingprinttarget.h"
#include "platform/report/report.h"
#include "platform/report/textfit.h"
#include "platform/report/twips.h"

using namespace rivo::report;

namespace {

// A list of lines: a page header with the page number and count, a group header, one
// Detail of 300 twips per row, a group footer and a page footer of 400.
class ListReport : public Report {
public:
    explicit ListReport(const QString& dbPath) {
        pageSetup.topMargin = 1000;
        pageSetup.bottomMargin = 1000;
        pageSetup.leftMargin = 500;
        Section& header = addSection(SectionKind::PageHeader, "PageHeader", 500);
        header.add(Control::Kind::PageNumber, "pageNo", {0, 0, 600, 300});
        header.add(Control::Kind::Label, "slash", {600, 0, 200, 300}).text = "/";
        header.add(Control::Kind::PageCount, "pageCount", {800, 0, 600, 300});
        addSection(SectionKind::GroupHeader, "GroupHeader1", 200)
            .add(Control::Kind::Label, "caption", {0, 0, 2000, 200})
            .text = "品名";
        Section& detail = addSection(SectionKind::Detail, "Detail", 300);
        detail.add(Control::Kind::Field, "name", {0, 0, 3000, 300}).dataField = "商品名";
        Control& amount = detail.add(Control::Kind::Field, "amount", {3000, 0, 1500, 300});
        amount.dataField = "金額";
        amount.outputFormat = "#,###";
        amount.align = Align::Right;
        addSection(SectionKind::GroupFooter, "GroupFooter1", 300)
            .add(Control::Kind::Field, "total", {3000, 0, 1500, 300});
        addSection(SectionKind::PageFooter, "PageFooter", 400)
            .add(Control::Kind::Line, "rule", {0, 0, 4500, 0});
        dataControl.databasePath = dbPath;
        dataControl.recordSource = "select * from w明細 order by rowid";
        section(SectionKind::Detail)->onFormat = [this] { ++formats; };
    }
    int formats = 0;
    QList<int> progress;
    QList<PrintFailure::Kind> failures;

protected:
    void printProgress(int pageIndex) override { progress.append(pageIndex); }
    void printFailed(const PrintFailure& failure) override { failures.append(failure.kind); }
};

class ReportEngine : public ::testing::Test {
protected:
    void SetUp() override {
        path = dir.path() + "/作業 work.db";
        ASSERT_TRUE(db.open(path));
        ASSERT_TRUE(db.exec("CREATE TABLE w明細 (商品名 TEXT, 金額 NUMERIC)"));
    }
    void addRows(int n) {
        for (int i = 1; i <= n; ++i)
            ASSERT_TRUE(db.exec(
                "INSERT INTO w明細 VALUES (?, ?)",
                {i == 2 ? QVariant() : QVariant(QString("品%1").arg(i)), QVariant(i * 1000)}));
    }
    QTemporaryDir dir;
    QString path;
    rivo::db::Database db;
};

TEST_F(ReportEngine, bands_flow_over_pages_with_page_numbers_filled_after_the_run) {
    // A4 is 16838 high: the body runs from 1000 + 500 (header) to 16838 - 1000 - 400;
    // after the 200 of the group header, 45 rows of 300 fit on page 1.
    addRows(50);
    ListReport report(path);
    QStringList pageNoText;
    report.section(SectionKind::PageHeader)->onFormat = [&] {
        pageNoText << report.control("pageNo").text;
    };
    const Document& doc = report.layOut();
    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(report.formats, 50);
    EXPECT_EQ(pageNoText, (QStringList{"1", "2"})) << "handlers read the page number field";

    const Page& first = doc.page(0);
    EXPECT_EQ(first.textOf("pageNo"), "1");
    EXPECT_EQ(first.textOf("pageCount"), "2");
    EXPECT_EQ(doc.page(1).textOf("pageNo"), "2");
    EXPECT_EQ(doc.page(1).textOf("pageCount"), "2");

    const QList<DrawItem> names = first.itemsOf("name");
    ASSERT_EQ(names.size(), 44);  // row 2 has a Null name and prints nothing
    EXPECT_EQ(names[0].text, "品1");
    EXPECT_EQ(names[0].box, QRectF(500, 1700, 3000, 300));
    EXPECT_EQ(names[1].text, "品3");
    EXPECT_EQ(names[1].box.top(), 1700 + 2 * 300);
    EXPECT_EQ(first.itemsOf("amount").size(), 45);
    EXPECT_EQ(first.itemsOf("amount")[0].text, "1,000");
    EXPECT_EQ(first.itemsOf("caption").size(), 1);
    EXPECT_TRUE(doc.page(1).itemsOf("caption").isEmpty());
    EXPECT_EQ(doc.page(1).itemsOf("name")[0].box.top(), 1500);

    // The page footer stands at the bottom of every page.
    for (const Page& page : doc.pages()) {
        ASSERT_EQ(page.itemsOf("rule").size(), 1);
        EXPECT_DOUBLE_EQ(page.itemsOf("rule")[0].box.top(), a4Twips().height() - 1000 - 400);
    }
}

TEST_F(ReportEngine, restart_runs_again_and_reads_the_table_anew) {
    addRows(3);
    ListReport report(path);
    EXPECT_EQ(report.layOut().page(0).itemsOf("amount").size(), 3);
    report.layOut();
    EXPECT_EQ(report.formats, 3) << "no second run without a restart";
    ASSERT_TRUE(db.exec("DELETE FROM w明細"));
    addRows(1);
    report.restart();
    EXPECT_EQ(report.layOut().page(0).itemsOf("amount").size(), 1);
}

TEST_F(ReportEngine, record_source_is_a_table_name_or_a_select_kept_verbatim) {
    addRows(3);
    struct Case {
        QString source;
        int rows;
    };
    for (const Case& c : {Case{"w明細", 3}, Case{"select * from  w明細 where 金額 > 1000", 2},
                          Case{"w無い表", 0}, Case{"", 1}}) {
        ListReport report(path);
        report.dataControl.recordSource = c.source;
        report.layOut();
        EXPECT_EQ(report.formats, c.rows) << c.source.toStdString() << " (unbound: one Detail)";
    }
    ListReport lost(dir.path() + "/無い.db");
    lost.layOut();
    EXPECT_EQ(lost.formats, 0);
    EXPECT_FALSE(QFile::exists(dir.path() + "/無い.db")) << "a wrong path creates no file";
}

TEST_F(ReportEngine, print_reports_progress_per_page_and_cancel_prints_nothing) {
    addRows(50);
    RecordingPrintTarget target;
    {
        ListReport report(path);
        report.show(target);
        EXPECT_TRUE(report.progress.isEmpty()) << "a preview never raises print progress";
        ASSERT_EQ(target.previews.size(), 1);
    }
    EXPECT_EQ(target.previews[0].pageCount(), 2) << "the preview keeps its own pages";

    ListReport report(path);
    target.dialogAnswers = {false};
    EXPECT_FALSE(report.printReport(target, true));
    EXPECT_TRUE(target.printed.isEmpty());
    EXPECT_TRUE(report.progress.isEmpty());

    EXPECT_TRUE(report.printReport(target, true));
    EXPECT_EQ(report.progress, (QList<int>{0, 1}));
    report.restart();
    EXPECT_TRUE(report.printReport(target, false));
    EXPECT_EQ(target.dialogsShown, 2) << "the chosen printer is kept for the following prints";
    EXPECT_EQ(target.printed.size(), 2);
}

// A line source that cannot be read, or whose read fails part-way (an I/O error stands in as
// a row whose amount overflows), neither prints nor previews its form without the rows, and
// says so; nothing reaches the printer and no printer is asked for.
TEST_F(ReportEngine, a_source_that_cannot_be_read_prints_and_shows_nothing) {
    addRows(3);
    const QString failsAtRow2 =
        "select 商品名, case when 金額 = 2000 then abs(金額 * 0 - 9223372036854775807 - 1) "
        "else 金額 end as 金額 from w明細";
    for (const QString& source : {QString("w無い表"), failsAtRow2}) {
        SCOPED_TRACE(source.toStdString());
        RecordingPrintTarget target;
        ListReport report(path);
        report.dataControl.recordSource = source;
        EXPECT_FALSE(report.printReport(target, true));
        report.show(target);
        EXPECT_FALSE(report.sourceRead());
        EXPECT_EQ(report.formats, 0) << "none of the rows read before the failure";
        EXPECT_EQ(report.failures,
                  QList<PrintFailure::Kind>(2, PrintFailure::Kind::SourceUnreadable));
        EXPECT_EQ(target.dialogsShown, 0);
        EXPECT_TRUE(target.printed.isEmpty());
        EXPECT_TRUE(target.previews.isEmpty());
        EXPECT_TRUE(report.progress.isEmpty());
    }
}

// Filler rows after the data, a stop at a row limit and the removal of the unfinished page:
// the way a blank form fills its grid.
TEST_F(ReportEngine, print_again_stop_and_page_removal) {
    addRows(2);
    class Filler : public ListReport {
    public:
        using ListReport::ListReport;
        int printed = 0;
        void reportEnd() override {
            while (pages().pageCount() > 1) pages().removePage(pages().pageCount() - 1);
        }
    };
    Filler report(path);
    report.section(SectionKind::Detail)->onFormat = [&] {
        if (report.printed == 50) {
            report.stop();
            return;
        }
        if (report.dataControl.eof()) {
            report.control("name").text = QString();
            report.control("amount").setValue(QVariant());
            report.layoutAction = Report::LayoutAction::PrintAgain;
        }
    };
    report.section(SectionKind::Detail)->onAfterPrint = [&] { ++report.printed; };
    const Document& doc = report.layOut();
    EXPECT_EQ(report.printed, 50);
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(doc.page(0).textOf("pageCount"), "1");
    // Read ahead: the last row is formatted with eof() true, so it prints cleared.
    EXPECT_EQ(doc.page(0).itemsOf("amount").size(), 1);
    EXPECT_TRUE(doc.page(0).itemsOf("total").isEmpty()) << "nothing is laid out after a stop";
}

// A band that ends its page starts the next band on a new one, whatever room is left; the last
// such band leaves no blank page behind. A source without rows formats its Detail once when
// the layout asks for it.
TEST_F(ReportEngine, a_band_can_end_its_page_and_an_empty_source_can_format_once) {
    addRows(7);
    ListReport report(path);
    int rowsOnPage = 0;
    report.section(SectionKind::Detail)->onFormat = [&] {
        rowsOnPage = rowsOnPage % 3 + 1;
        report.section(SectionKind::Detail)->newPageAfter = rowsOnPage == 3;
    };
    const Document& doc = report.layOut();
    ASSERT_EQ(doc.pageCount(), 3);
    EXPECT_EQ(doc.page(0).itemsOf("amount").size(), 3);
    EXPECT_EQ(doc.page(1).itemsOf("amount")[0].text, "4,000");
    EXPECT_EQ(doc.page(2).itemsOf("amount").size(), 1);
    EXPECT_EQ(doc.page(2).textOf("pageCount"), "3");
    EXPECT_EQ(doc.page(2).itemsOf("total").size(), 0) << "the group footer has no text";

    ASSERT_TRUE(db.exec("DELETE FROM w明細"));
    ListReport six(path);
    six.section(SectionKind::Detail)->newPageAfter = true;
    six.section(SectionKind::GroupFooter)->visible = false;
    addRows(1);
    EXPECT_EQ(six.layOut().pageCount(), 1) << "no blank page after the last band";

    ASSERT_TRUE(db.exec("DELETE FROM w明細"));
    ListReport empty(path);
    empty.layOut();
    EXPECT_EQ(empty.formats, 0);
    empty.detailWhenEmpty = true;
    empty.restart();
    empty.layOut();
    EXPECT_EQ(empty.formats, 1);
    EXPECT_TRUE(empty.dataControl.eof());
}

// A run whose pages were all removed asks for no printer and opens no preview.
TEST_F(ReportEngine, a_run_without_pages_neither_prints_nor_previews) {
    class Nothing : public ListReport {
    public:
        using ListReport::ListReport;
        void reportEnd() override { pages().removePage(0); }
    };
    Nothing report(path);
    RecordingPrintTarget target;
    report.show(target);
    EXPECT_TRUE(report.printReport(target, true));
    EXPECT_EQ(target.dialogsShown, 0);
    EXPECT_TRUE(target.previews.isEmpty());
    EXPECT_TRUE(target.printed.isEmpty());
}

// A handler that asks for its band again forever is stopped; a long list is never cut short.
TEST_F(ReportEngine, runaway_print_again_ends_but_long_lists_print_whole) {
    ListReport runaway(path);
    runaway.dataControl.recordSource.clear();
    runaway.section(SectionKind::Detail)->onFormat = [&] {
        runaway.layoutAction = Report::LayoutAction::PrintAgain;
    };
    EXPECT_GT(runaway.layOut().pageCount(), 1);
    EXPECT_TRUE(runaway.stopped());

    ASSERT_TRUE(
        db.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                "WHERE i < 100001) INSERT INTO w明細 SELECT '品', 1 FROM n"));
    ListReport list(path);
    list.layOut();
    EXPECT_EQ(list.formats, 100001);
    EXPECT_FALSE(list.stopped());
}

// A band that can never fit prints cut at the sheet's edge and the run still ends: a page
// header taller than the room (a whole-sheet header whose top margin grew) or a Detail taller
// than the body. A band that does not fit below another starts a new page, so here the group
// header, each row and the group footer take a page each.
TEST_F(ReportEngine, bands_that_never_fit_print_cut_and_the_run_ends) {
    addRows(3);
    const double sheet = a4Twips().height();
    struct Case {
        const char* name;
        double header, groupHeader, detail;
        int pages;
    };
    const Case cases[] = {
        {"page header past the sheet's foot, bands of no height below it", sheet, 0, 0, 1},
        {"page header past the sheet's foot, rows below it", sheet, 200, 300, 5},
        {"Detail taller than the body", 500, 200, sheet, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListReport report(path);
        report.section(SectionKind::PageHeader)->height = c.header;
        report.section(SectionKind::GroupHeader)->height = c.groupHeader;
        report.section(SectionKind::Detail)->height = c.detail;
        const Document& doc = report.layOut();
        EXPECT_EQ(report.formats, 3);
        EXPECT_EQ(doc.pageCount(), c.pages);
        for (const Page& page : doc.pages()) {
            ASSERT_EQ(page.itemsOf("pageNo").size(), 1);
            EXPECT_EQ(page.itemsOf("pageNo")[0].box.top(), 1000) << "the header keeps its place";
            EXPECT_EQ(page.itemsOf("rule").size(), 1);
            for (const DrawItem& name : page.itemsOf("name"))
                EXPECT_EQ(name.box.top(), 1000 + c.header) << "rows start below the header";
        }
    }
}

// A frame showing the report it stands in (directly or through another frame), or frames
// nested without end, would run forever; such a frame shows nothing.
TEST(ReportFrames, frames_never_run_the_report_they_stand_in_nor_nest_without_end) {
    Report outer, inner;
    Section& outerDetail = outer.addSection(SectionKind::Detail, "Detail", 1000);
    outerDetail.add(Control::Kind::Label, "outerText", {0, 0, 1000, 300}).text = "外";
    outerDetail.add(Control::Kind::SubReport, "toInner", {0, 300, 5000, 500}).subreport = &inner;
    Section& innerDetail = inner.addSection(SectionKind::Detail, "Detail", 400);
    innerDetail.add(Control::Kind::Label, "innerText", {0, 0, 1000, 300}).text = "内";
    innerDetail.add(Control::Kind::SubReport, "toOuter", {0, 0, 5000, 500}).subreport = &outer;
    innerDetail.add(Control::Kind::SubReport, "toSelf", {0, 0, 5000, 500}).subreport = &inner;
    const Page& page = outer.layOut().page(0);
    EXPECT_EQ(page.itemsOf("outerText").size(), 1);
    EXPECT_EQ(page.itemsOf("innerText").size(), 1);

    // Each part makes a new part for its own frame as it starts.
    struct Nest : Report {
        explicit Nest(int& starts) : m_starts(starts) {
            Section& detail = addSection(SectionKind::Detail, "Detail", 300);
            detail.add(Control::Kind::Label, "level", {0, 0, 500, 300}).text = "段";
            detail.add(Control::Kind::SubReport, "frame", {0, 300, 5000, 300});
        }
        void reportStart() override {
            ++m_starts;
            m_child = std::make_unique<Nest>(m_starts);
            control("frame").subreport = m_child.get();
        }
        int& m_starts;
        std::unique_ptr<Nest> m_child;
    };
    int starts = 0;
    Nest nest(starts);
    const int levels = nest.layOut().page(0).itemsOf("level").size();
    EXPECT_GT(levels, 1);
    EXPECT_LT(levels, 100);
    EXPECT_EQ(starts, levels);
}

// A frame that grows pushes what stands below its bottom down by the growth; frames run
// their reports top to bottom, each with its own ReportStart.
TEST(ReportFrames, growing_frames_push_the_controls_below_them) {
    struct Part : Report {
        Part(double lines, QList<int>& starts, int& counter)
            : m_starts(starts), m_counter(counter) {
            addSection(SectionKind::GroupHeader, "GroupHeader1", 1000)
                .add(Control::Kind::Field, "copy", {0, 0, 1000, 300});
            addSection(SectionKind::Detail, "Detail", lines);
        }
        void reportStart() override {
            m_starts.append(++m_counter);
            control("copy").text = QString::number(m_counter);
        }
        QList<int>& m_starts;
        int& m_counter;
    };
    QList<int> starts;
    int counter = 0;
    Part tall(3000, starts, counter), shortPart(500, starts, counter);

    Report page;
    // Margins keep the texts clear of the sheet's unprintable edge.
    page.pageSetup.topMargin = 300;
    page.pageSetup.leftMargin = 300;
    Section& detail = page.addSection(SectionKind::Detail, "Detail", 6000);
    detail.add(Control::Kind::SubReport, "frame1", {0, 100, 5000, 2000}).subreport = &tall;
    detail.add(Control::Kind::Label, "beside", {6000, 1000, 1000, 300}).text = "beside";
    detail.add(Control::Kind::Label, "below1", {0, 2100, 1000, 300}).text = "below1";
    detail.add(Control::Kind::SubReport, "frame2", {0, 3000, 5000, 2000}).subreport = &shortPart;
    detail.add(Control::Kind::Label, "below2", {0, 5000, 1000, 300}).text = "below2";

    const Page& p = page.layOut().page(0);
    EXPECT_EQ(starts, (QList<int>{1, 2}));
    // frame1 shows 4000 twips in a frame of 2000: everything from its bottom (2100) down
    // moves 2000; frame2 (1500 of content) keeps its height. Tops are 300 below the design's.
    EXPECT_EQ(p.itemsOf("beside")[0].box.top(), 1300);
    EXPECT_EQ(p.itemsOf("below1")[0].box.top(), 4400);
    const QList<DrawItem> copies = p.itemsOf("copy");
    ASSERT_EQ(copies.size(), 2);
    EXPECT_EQ(copies[0].text, "1");
    EXPECT_EQ(copies[0].box.top(), 400);
    EXPECT_EQ(copies[1].text, "2");
    EXPECT_EQ(copies[1].box.top(), 5300);
    EXPECT_EQ(p.itemsOf("below2")[0].box.top(), 7300);
}

// A frame that keeps its height shows its part cut at its bottom and moves nothing below it:
// what starts below the bottom is left out, what crosses it is cut there.
TEST(ReportFrames, a_frame_that_keeps_its_height_clips_and_pushes_nothing) {
    Report part;
    Section& band = part.addSection(SectionKind::Detail, "Detail", 2015);
    band.add(Control::Kind::Label, "inside", {0, 0, 1000, 300}).text = "内";
    band.add(Control::Kind::Label, "crossing", {0, 1900, 1000, 300}).text = "跨";
    band.add(Control::Kind::Label, "outside", {0, 2005, 1000, 10}).text = "外";
    Report page;
    page.pageSetup.topMargin = 0;
    page.pageSetup.leftMargin = 0;
    Section& detail = page.addSection(SectionKind::Detail, "Detail", 3000);
    Control& frame = detail.add(Control::Kind::SubReport, "frame", {0, 100, 5000, 2000});
    frame.subreport = &part;
    frame.keepsHeight = true;
    frame.continuesOverPages = true;
    detail.add(Control::Kind::Label, "below", {0, 2100, 1000, 300}).text = "下";

    const Document& doc = page.layOut();
    ASSERT_EQ(doc.pageCount(), 1);
    const Page& p = doc.page(0);
    EXPECT_EQ(p.itemsOf("below").value(0).box.top(), 2100);
    EXPECT_EQ(p.itemsOf("inside").size(), 1);
    EXPECT_TRUE(p.itemsOf("outside").isEmpty());
    EXPECT_EQ(p.itemsOf("crossing").value(0).box.bottom(), 2100);
}

// A frame whose part passes the page foot goes on below the next page header, whole bands to
// a page; header and footer stand on every page, page numbers count the pages, and what stands
// below the frame follows its last piece.
TEST_F(ReportEngine, a_frame_goes_on_over_pages_in_whole_bands) {
    addRows(40);
    ListReport part(path);  // 200 group header, 300 a row, 300 group footer
    Report page;
    page.pageSetup.topMargin = 1000;
    page.pageSetup.bottomMargin = 1000;
    page.pageSetup.leftMargin = 500;
    Section& header = page.addSection(SectionKind::PageHeader, "PageHeader", 2000);
    header.add(Control::Kind::PageNumber, "no", {0, 0, 500, 300});
    header.add(Control::Kind::PageCount, "count", {600, 0, 500, 300});
    Section& detail = page.addSection(SectionKind::Detail, "Detail", 1100);
    detail.add(Control::Kind::Label, "above", {3000, 0, 1000, 100}).text = "上";
    Control& frame = detail.add(Control::Kind::SubReport, "frame", {100, 100, 5000, 900});
    frame.subreport = &part;
    frame.continuesOverPages = true;
    detail.add(Control::Kind::Label, "below", {0, 1000, 1000, 100}).text = "下";
    Section& footer = page.addSection(SectionKind::PageFooter, "PageFooter", 3000);
    footer.add(Control::Kind::PageNumber, "footNo", {0, 0, 500, 300});

    const Document& doc = page.layOut();
    // The body runs from 3000 to 16838 - 4000: the frame starts at 3100, its group header
    // takes 200, then 31 rows fit above 12838; nine rows and the group footer go on.
    ASSERT_EQ(doc.pageCount(), 2);
    const QList<DrawItem> first = doc.page(0).itemsOf("amount");
    ASSERT_EQ(first.size(), 31);
    EXPECT_EQ(first[0].box.top(), 3100 + 200);
    EXPECT_LE(first.last().box.bottom(), 16838 - 4000);
    const QList<DrawItem> second = doc.page(1).itemsOf("amount");
    ASSERT_EQ(second.size(), 9);
    EXPECT_EQ(second[0].text, "32,000");
    EXPECT_EQ(second[0].box.top(), 3000) << "below the next page header";
    EXPECT_EQ(second[0].box.left(), 500 + 100 + 3000);
    EXPECT_EQ(doc.page(0).itemsOf("above").size(), 1);
    EXPECT_EQ(doc.page(1).itemsOf("below")[0].box.top(), 3000 + 9 * 300 + 300);
    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(doc.page(p).textOf("no"), QString::number(p + 1));
        EXPECT_EQ(doc.page(p).textOf("count"), "2");
        EXPECT_EQ(doc.page(p).textOf("footNo"), QString::number(p + 1));
    }

    frame.continuesOverPages = false;
    page.restart();
    EXPECT_EQ(page.layOut().pageCount(), 1) << "a frame not marked stays in one piece";
}

// Design positions decide what stands below a frame. A frame the handler moves down at run
// time still pushes what was drawn below it, and a control that would then start inside the
// frame's printed report goes below it, keeping its design distance.
TEST(ReportFrames, controls_drawn_below_a_frame_stay_below_its_printed_report) {
    Report part;
    part.addSection(SectionKind::Detail, "Detail", 3000)
        .add(Control::Kind::Label, "partText", {0, 0, 1000, 300})
        .text = "part";
    Report page;
    page.pageSetup.topMargin = 0;
    page.pageSetup.leftMargin = 0;
    Section& detail = page.addSection(SectionKind::Detail, "Detail", 6000);
    Control& frame = detail.add(Control::Kind::SubReport, "frame", {0, 1000, 5000, 2000});
    frame.subreport = &part;
    // Drawn inside the frame, moved below its bottom at run time: not pushed.
    Control& title = detail.add(Control::Kind::Label, "title", {0, 1200, 1000, 300});
    title.text = "title";
    // Drawn 100 below the frame, which the handler moves 1,500 down.
    detail.add(Control::Kind::Label, "remarks", {0, 3100, 1000, 300}).text = "remarks";
    detail.onFormat = [&] {
        frame.setTop(2500);
        title.setTop(3200);
    };
    const Page& p = page.layOut().page(0);
    EXPECT_EQ(p.itemsOf("partText")[0].box.top(), 2500);
    EXPECT_EQ(p.itemsOf("title")[0].box.top(), 3200);
    // Pushed by the growth alone it would stand at 4,100, inside the report (2,500 to 5,500).
    EXPECT_EQ(p.itemsOf("remarks")[0].box.top(), 5500 + 100);
}

TEST(ReportControls, run_time_properties_and_multi_line_text_reach_the_page) {
    Report report;
    report.pageSetup.leftMargin = 1060.5;
    report.pageSetup.topMargin = 340;
    report.pageSetup.paper = PaperKind::Custom;
    report.pageSetup.customSize = {mmToTwips(210), mmToTwips(148.5)};
    report.pageSetup.orientation = Orientation::Landscape;
    Section& detail = report.addSection(SectionKind::Detail, "Detail", 2000);
    Control& info = detail.add(Control::Kind::Field, "info", {100, 100, 3000, 800});
    detail.add(Control::Kind::Field, "hidden", {0, 0, 100, 100}).text = "x";
    detail.add(Control::Kind::RoundRect, "box", {0, 0, 4000, 1500}).radius = 100;
    detail.onFormat = [&] {
        info.text = "〒100-0001\r\n東京都\r\nTEL 03";
        info.setTop(200);
        info.font = {"ＭＳ 明朝", 11.5, true};
        info.align = Align::Centre;
        report.control("hidden").visible = false;
    };
    const Document& doc = report.layOut();
    EXPECT_EQ(doc.setup.paperSize().toSize(), QSize(8419, 11906));
    const DrawItem text = doc.page(0).itemsOf("info").value(0);
    EXPECT_EQ(text.text, "〒100-0001\n東京都\nTEL 03");
    EXPECT_EQ(text.box, QRectF(1160.5, 540, 3000, 800));
    EXPECT_EQ(text.font, (FontStyle{"ＭＳ 明朝", 11.5, true}));
    EXPECT_TRUE(doc.page(0).itemsOf("hidden").isEmpty());
    EXPECT_EQ(doc.page(0).itemsOf("box").value(0).kind, DrawItem::Kind::RoundRect);
    EXPECT_EQ(doc.dump(),
              "page 1/1 8419x11906\n"
              "  text info 1161,540 3000x800 \"ＭＳ 明朝\" 11.5 bold centre "
              "\"〒100-0001\\n東京都\\nTEL 03\"\n"
              "  roundrect box 1061,340 4000x1500 w1 #000000\n");
}

double widthAt(const QString& text, double size) {
    return QFontMetricsF(twipFont({"ＭＳ Ｐ明朝", size})).horizontalAdvance(text);
}

double pitchAt(double size) { return QFontMetricsF(twipFont({"ＭＳ Ｐ明朝", size})).lineSpacing(); }

// The one text item a report of a single field lays out.
DrawItem laidOutField(QSizeF box, double size, const std::function<void(Control&)>& fill) {
    Report report;
    Control& field = report.addSection(SectionKind::Detail, "Detail", 2000)
                         .add(Control::Kind::Field, "field", {0, 0, box.width(), box.height()});
    field.font = {"ＭＳ Ｐ明朝", size};
    field.align = Align::Right;
    fill(field);
    return report.layOut().page(0).itemsOf("field").value(0);
}

// Printed numbers are never cut (the IPA faces' digits are wider than the original faces'):
// a number wider than its box less a point prints at the largest size up to its own that fits
// that; a number that fits keeps its size.
TEST(ReportFit, numbers_wider_than_their_box_print_at_the_largest_size_that_fits) {
    struct Case {
        const char* name;
        QVariant value;
        QString format;
        double width;
        QString printed;
        bool shrinks;
    };
    const Case cases[] = {
        {"an amount through #,###", 123456789, "#,###", 1350, "123,456,789", true},
        {"a plain number", 1234567, "", 500, "1234567", true},
        {"number text with yen mark, sign and decimals", "¥-1,234,567.50", "", 1000,
         "¥-1,234,567.50", true},
        {"a number that fits", 123456789, "#,###", 1600, "123,456,789", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DrawItem item = laidOutField({c.width, 300}, 12, [&](Control& field) {
            field.setValue(c.value);
            field.outputFormat = c.format;
        });
        ASSERT_EQ(item.text, c.printed);
        if (!c.shrinks) {
            EXPECT_EQ(item.font.size, 12);
            continue;
        }
        // A point of the box stays free, so the number never touches the one beside it.
        const double room = c.width - std::min(20.0, c.width / 10);
        EXPECT_LT(item.font.size, 12);
        EXPECT_LE(widthAt(c.printed, item.font.size), room);
        EXPECT_GT(widthAt(c.printed, item.font.size + 0.05), room) << "the largest that fits";
    }
}

// Other text shrinks before it is cut: a line wider than its one-line box takes the largest size
// at which the page prints it whole (narrowed by at most a fifth), never under 6 points; a text
// that fits, or wraps into a box of two lines, keeps its size.
TEST(ReportFit, text_too_wide_for_its_box_shrinks_before_it_is_cut_but_not_under_six_points) {
    struct Case {
        const char* name;
        QString text;
        QSizeF box;
        double size;  // 0: shrinks to the largest whole size
    };
    const Case cases[] = {
        {"a date that fits", "2026/12/17", {1600, 300}, 12},
        {"a name wrapping into two lines", "北浜中央クリニック  様", {1500, 600}, 12},
        {"a date too wide", "2026/12/17", {700, 300}, 0},
        {"a name too wide", "医療法人北浜中央クリニック  様", {2400, 300}, 0},
        {"letters far too long", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", {400, 300}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DrawItem item = laidOutField(c.box, 12, [&](Control& f) { f.text = c.text; });
        ASSERT_EQ(item.text, c.text);
        if (c.size != 0) {
            EXPECT_EQ(item.font.size, c.size);
            continue;
        }
        EXPECT_LT(item.font.size, 12);
        EXPECT_LE(widthAt(c.text, item.font.size) * 0.8, c.box.width());
        EXPECT_GT(widthAt(c.text, item.font.size + 0.05) * 0.8, c.box.width())
            << "the largest that fits";
    }
}

// A text block with more lines than its box holds (wrapped lines count; a closing line break
// does not) takes the largest size up to its own at which all its lines fit; a single line
// keeps its size.
TEST(ReportFit, a_block_with_more_lines_than_its_box_takes_the_size_that_fits_them_all) {
    const QString address = "〒150-0001\r\n渋谷区神宮前1-2-3\r\nリボビル5F\r\nTEL 03-5555-6666";
    const DrawItem block = laidOutField({4677, 708}, 11, [&](Control& f) { f.text = address; });
    EXPECT_LT(block.font.size, 11);
    EXPECT_LE(4 * pitchAt(block.font.size), 708);
    EXPECT_GT(4 * pitchAt(block.font.size + 0.05), 708) << "the largest that fits";

    struct Case {
        const char* name;
        QString text;
        QSizeF box;
        bool shrinks;
    };
    const Case cases[] = {
        {"two lines that fit", "一行目\r\n二行目", {4677, 708}, false},
        {"a closing line break is no line", "一行目\r\n二行目\r\n", {4677, 500}, false},
        {"a single line taller than its box", "あいう", {4677, 100}, false},
        {"a long line wraps into more lines", QString(40, u'あ') + "\r\nTEL", {2000, 708}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DrawItem item = laidOutField(c.box, 11, [&](Control& f) { f.text = c.text; });
        if (c.shrinks)
            EXPECT_LT(item.font.size, 11);
        else
            EXPECT_EQ(item.font.size, 11);
    }
}

// Lines break between words, never inside one where a smaller size keeps it whole; each line
// of a block stays one line, smaller, before any of them wraps; a word is broken only where even
// 6 points cannot hold it.
TEST(ReportFit, lines_break_between_words_and_a_block_shrinks_before_its_lines_wrap) {
    const QString address = "大阪府大阪市中央区北浜三丁目5番29号 北浜中央ビル12階";
    const QString letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    struct Case {
        const char* name;
        QString text;
        QSizeF box;
        QStringList lines;  // empty: the lines are not named
        bool smaller;
    };
    const Case cases[] = {
        {"a name wraps between its words at its size",
         "北浜中央クリニック",
         {widthAt("北浜中央クリ", 12), 4 * pitchAt(12)},
         {"北浜中央", "クリニック"},
         false},
        {"a block's long line stays one line, smaller",
         address + "\r\nTEL 06-6222-3333",
         {widthAt(address, 12) * 0.7, 4 * pitchAt(12)},
         {address, "TEL 06-6222-3333"},
         true},
        {"a word that 6 points cannot hold is broken inside",
         letters,
         {widthAt(letters, 6) / 2, 4 * pitchAt(6)},
         {},
         true},
    };
    TextFit fit;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DrawItem item = laidOutField(c.box, 12, [&](Control& f) { f.text = c.text; });
        const TextLines lines = fit.lines(item);
        QStringList printed;
        for (int i = 0; i < lines.shown; ++i) printed << lines.lineText(i);
        EXPECT_TRUE(lines.whole);
        if (!c.lines.isEmpty()) {
            EXPECT_EQ(printed, c.lines);
        }
        EXPECT_EQ(item.font.size < 12, c.smaller) << item.font.size;
        if (c.text == letters) {
            EXPECT_GE(printed.size(), 2);
            DrawItem whole = item;
            whole.font.size = 6;
            whole.breaks = LineBreaks::Words;
            EXPECT_FALSE(fit.fitsWhole(whole));
        }
    }
    // Set smaller than 6 points by its layout, a text prints at 6.
    EXPECT_EQ(laidOutField({3000, 300}, 5, [](Control& f) { f.text = "短い名前"; }).font.size, 6);
}

// Nothing prints within 4 mm of the paper's edge. A text reaching there moves in by as little as
// it takes where that keeps it clear of other texts, else it is fitted into the part of its box
// inside; a band that would end there starts the next page. Texts of one size group print at the
// size the smallest of them needs.
TEST_F(ReportEngine, text_keeps_4_mm_from_the_paper_edge_and_size_groups_share_one_size) {
    addRows(60);
    ListReport report(path);
    report.pageSetup.leftMargin = 0;
    report.pageSetup.rightMargin = 0;
    report.pageSetup.bottomMargin = 0;
    report.section(SectionKind::PageFooter)->height = 0;
    Section& header = *report.section(SectionKind::PageHeader);
    const double sheet = a4Twips().width();
    Control& free = header.add(Control::Kind::Label, "free", {sheet - 1500, 0, 1450, 300});
    free.text = "右端";
    free.align = Align::Right;
    header.add(Control::Kind::Label, "neighbour", {sheet - 3200, 0, 1700, 300}).text =
        "北浜中央クリニック";
    header.add(Control::Kind::Label, "crowded", {sheet - 1500, 300, 1500, 300}).text =
        "北浜中央クリニック";
    header.add(Control::Kind::Label, "beside", {sheet - 3000, 300, 1500, 300}).text =
        "北浜中央クリニック";
    for (const auto& [name, text, left] : {std::tuple{"day9", "9", 5000}, {"day10", "10", 5200}}) {
        Control& day = header.add(Control::Kind::Label, name, {double(left), 0, 150, 300});
        day.text = text;
        day.sizeGroup = "days";
    }
    const Document& doc = report.layOut();
    const double edge = sheet - mmToTwips(4);
    const auto right = [&](const char* name) {
        double r = 0;
        for (const QRectF& run : PagePainter::printedLines(doc.page(0).itemsOf(name).value(0)))
            r = std::max(r, run.right());
        return r;
    };
    EXPECT_LE(right("free"), edge + 0.5);
    EXPECT_EQ(doc.page(0).itemsOf("free").value(0).font.size, 9) << "moved in whole";
    const DrawItem crowded = doc.page(0).itemsOf("crowded").value(0);
    EXPECT_LE(right("crowded"), edge + 0.5);
    EXPECT_EQ(crowded.box.left(), sheet - 1500) << "its neighbour kept clear";
    EXPECT_LE(crowded.box.right(), edge + 0.5) << "fitted into the part of its box inside";
    for (const Page& page : doc.pages())
        for (const DrawItem& name : page.itemsOf("name"))
            EXPECT_LE(name.box.bottom(), a4Twips().height() - mmToTwips(4));
    EXPECT_EQ(doc.page(0).itemsOf("day9").value(0).font.size,
              doc.page(0).itemsOf("day10").value(0).font.size);
    EXPECT_LT(doc.page(0).itemsOf("day9").value(0).font.size, 9);
}

// A figure of a size group too wide for its box even narrowed as far as text may be keeps the
// smaller size it fits at; where its control lets it narrow further (a day grid), it prints at
// the group's size, six points or more, narrowed whole onto its box.
TEST_F(ReportEngine, a_size_group_that_may_narrow_further_keeps_one_size_for_its_widest_figure) {
    for (const double narrowest : {kNarrowestSqueeze, 0.3}) {
        SCOPED_TRACE(narrowest);
        ListReport report(path);
        Section& header = *report.section(SectionKind::PageHeader);
        for (const auto& [name, text, left] :
             {std::tuple{"one", "8", 5000}, {"wide", "-32768", 5200}}) {
            Control& day = header.add(Control::Kind::Label, name, {double(left), 0, 190, 284});
            day.text = text;
            day.font = {"ＭＳ Ｐ明朝", 10};
            day.align = Align::Centre;
            day.sizeGroup = "days";
            day.narrowest = narrowest;
        }
        const Page& page = report.layOut().page(0);
        const DrawItem one = page.itemsOf("one").value(0);
        const DrawItem wide = page.itemsOf("wide").value(0);
        double right = 0;
        for (const QRectF& run : PagePainter::printedLines(wide))
            right = std::max(right, run.right());
        EXPECT_LE(right, wide.box.right() + 0.5) << "never cut nor past its box";
        if (narrowest < kNarrowestSqueeze) {
            EXPECT_EQ(wide.font.size, one.font.size);
            EXPECT_GE(wide.font.size, 6);
        } else {
            EXPECT_LT(wide.font.size, 6);
        }
    }
}

TEST(ReportFonts, design_faces_map_to_installed_stand_ins) {
    const bool ipa = QFontDatabase::hasFamily("IPAMincho");
    EXPECT_EQ(printFace("ＭＳ 明朝"), ipa ? "IPAMincho" : "ＭＳ 明朝");
    EXPECT_EQ(printFace("ＭＳ Ｐゴシック"),
              QFontDatabase::hasFamily("IPAPGothic") ? "IPAPGothic" : "ＭＳ Ｐゴシック");
    EXPECT_EQ(printFace("No Such Face"), "No Such Face");
    EXPECT_EQ(twipFont({"ＭＳ 明朝", 11.5, false}).pixelSize(), 230);
    EXPECT_EQ(twipFont({"ＭＳ 明朝", 11.5, false}, 0.5).pixelSize(), 115);
}

// The preview draws pages scaled far down (1/20 here): bold must stay bold there, and lines
// must keep the pitch they print at, or the last line of a full box drops out of it.
TEST(ReportFonts, text_on_a_scaled_down_page_keeps_bold_and_line_pitch) {
    struct Ink {
        int dark = 0;
        int lastRow = -1;
    };
    const auto paint = [](const QList<DrawItem>& items) {
        Page page;
        page.items = items;
        QImage sheet(400, 80, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        painter.scale(0.05, 0.05);
        paintPage(painter, page);
        painter.end();
        Ink ink;
        for (int y = 0; y < sheet.height(); ++y)
            for (int x = 0; x < sheet.width(); ++x)
                if (qGray(sheet.pixel(x, y)) < 128) {
                    ++ink.dark;
                    ink.lastRow = y;
                }
        return ink;
    };
    const auto text = [](const QString& s, double top, double height, bool bold = false) {
        DrawItem item;
        item.box = {0, top, 6000, height};
        item.text = s;
        item.font = {"ＭＳ Ｐ明朝", 11, bold};
        return item;
    };
    const int regular = paint({text("納品書", 0, 600)}).dark;
    ASSERT_GT(regular, 0);
    EXPECT_GT(paint({text("納品書", 0, 600, true)}).dark, regular * 3 / 2);

    const double pitch = QFontMetricsF(twipFont({"ＭＳ Ｐ明朝", 11, false})).lineSpacing();
    EXPECT_NEAR(paint({text("国\n国\n国", 0, 1200)}).lastRow,
                paint({text("国", 2 * pitch, 400)}).lastRow, 1);
}

// A printer or PDF run draws every page with one PagePainter, which keeps the fonts it made:
// a page must come out as a painter of its own draws it, whatever the pages before it drew
// and at whatever scale.
TEST(ReportFonts, a_painter_kept_for_a_run_draws_each_page_as_a_fresh_one) {
    const auto page = [](bool bold, double size) {
        DrawItem item;
        item.box = {0, 0, 6000, 900};
        item.text = "納品書 1,234\n御中";
        item.font = {"ＭＳ Ｐ明朝", size, bold};
        Page p;
        p.items = {item};
        return p;
    };
    const auto draw = [](const std::function<void(QPainter&)>& paint, double scale) {
        QImage sheet(400, 80, QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        painter.scale(scale, scale);
        paint(painter);
        painter.end();
        return sheet;
    };
    const QList<std::pair<Page, double>> run{
        {page(false, 11), 0.05}, {page(true, 11), 0.05}, {page(false, 11), 0.1},
        {page(false, 12), 0.05}, {page(true, 11), 0.1},
    };
    PagePainter kept;
    for (const auto& [p, scale] : run) {
        SCOPED_TRACE(testing::Message()
                     << p.items[0].font.size << (p.items[0].font.bold ? " bold " : " ") << scale);
        const QImage fresh = draw([&](QPainter& painter) { paintPage(painter, p); }, scale);
        const QImage reused = draw([&](QPainter& painter) { kept.paint(painter, p); }, scale);
        EXPECT_EQ(reused, fresh);
    }
}

}  // namespace
