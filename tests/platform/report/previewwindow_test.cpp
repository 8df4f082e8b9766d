#include "platform/report/previewwindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <utility>

#include "platform/report/qtprinttarget.h"
#include "platform/report/report.h"
#include "support/printerdialog.h"

using namespace rivo::report;

namespace {

int openPreviews() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<PreviewWindow*>(w) && w->isVisible()) ++n;
    return n;
}

TEST(PreviewWindow, previews_are_modeless_outlive_their_layout_and_page_through) {
    QtPrintTarget target;
    for (int run = 0; run < 2; ++run) {
        Report report;
        report.pageSetup.topMargin = 0;
        Section& detail = report.addSection(SectionKind::Detail, "Detail", 10000);
        detail.add(Control::Kind::Field, "text", {0, 0, 2000, 300}).text = "頁";
        bool again = true;  // two bands of 10000 twips: two A4 pages
        detail.onFormat = [&] {
            if (std::exchange(again, false)) report.layoutAction = Report::LayoutAction::PrintAgain;
        };
        report.show(target);
    }
    EXPECT_EQ(openPreviews(), 2);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* preview = qobject_cast<PreviewWindow*>(w)) {
            preview->showPage(1);
            EXPECT_EQ(preview->currentPage(), 1);
            preview->showPage(5);
            EXPECT_EQ(preview->currentPage(), 1);
            preview->close();
        }
    EXPECT_EQ(openPreviews(), 0);
}

TEST(QtPrintTarget, jobs_after_one_dialog_to_a_file_each_keep_their_own_file) {
    const std::pair<QString, int> cases[] = {{"/tmp/print.pdf", 1},
                                             {"/tmp/print.pdf", 2},
                                             {"/tmp/請求書.v1.pdf", 3},
                                             {"", 2},
                                             {"/tmp/noext", 2}};
    const QString want[] = {"/tmp/print.pdf", "/tmp/print-2.pdf", "/tmp/請求書.v1-3.pdf", "",
                            "/tmp/noext-2"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(JobOutputFile(cases[i].first, cases[i].second), want[i]) << i;
}

Document onePage(const PageSetup& setup, const QString& title) {
    Document doc;
    doc.setup = setup;
    doc.title = title;
    doc.addPage();
    return doc;
}

// The paper a form asks for is the paper of the file the printer dialog writes, whatever
// the dialog's own paper list starts with, and the job carries the form's name.
TEST(QtPrintTarget, a_forms_paper_and_name_hold_through_the_printer_dialog_to_a_file) {
    QTemporaryDir dir;
    PageSetup a4;
    PageSetup halfA4;
    halfA4.paper = PaperKind::Custom;
    halfA4.customSize = QSizeF(11906, 8419);  // 210 x 148.5 mm
    PageSetup landscape;
    landscape.orientation = Orientation::Landscape;
    PageSetup printerDefault;  // laid out as A4, so a file gets A4
    printerDefault.paper = PaperKind::PrinterDefault;
    const struct {
        PageSetup setup;
        QString size;
    } cases[] = {{a4, "595 x 842"},
                 {halfA4, "595 x 421"},
                 {landscape, "842 x 595"},
                 {printerDefault, "595 x 842"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size.toStdString());
        QtPrintTarget target;
        const QString path = dir.filePath(QStringLiteral("form.pdf"));
        QFile::remove(path);
        rivo::test::answerPrinterDialog(path);
        ASSERT_EQ(target.print(onePage(c.setup, QStringLiteral("請求書 B-640")), true, {}),
                  PrintOutcome::Printed);
        const auto [size, title] = rivo::test::pdfPageSizeAndTitle(path);
        EXPECT_EQ(size, c.size);
        EXPECT_EQ(title, QStringLiteral("請求書 B-640"));
    }
}

// After a ledger-card job printed to a file, the other card's run (its jobs sent without a
// dialog) asks where its file goes instead of writing beside the earlier job's; its next card
// follows it there.
TEST(QtPrintTarget, another_forms_job_after_a_file_asks_for_its_own_file) {
    QTemporaryDir dir;
    const QString first = dir.filePath("lc610.pdf"), second = dir.filePath("lc620.pdf");
    PageSetup a4;
    QtPrintTarget target;
    rivo::test::answerPrinterDialog(first);
    ASSERT_EQ(target.print(onePage(a4, QStringLiteral("売上元帳 LC-610")), true, {}),
              PrintOutcome::Printed);
    for (int card = 0; card < 2; ++card) {
        rivo::test::answerPrinterDialog(second);
        ASSERT_EQ(target.print(onePage(a4, QStringLiteral("売上元帳 LC-620")), false, {}),
                  PrintOutcome::Printed);
    }
    EXPECT_EQ(rivo::test::pdfPageSizeAndTitle(first).second, QStringLiteral("売上元帳 LC-610"));
    EXPECT_EQ(rivo::test::pdfPageSizeAndTitle(second).second, QStringLiteral("売上元帳 LC-620"));
    EXPECT_TRUE(QFile::exists(dir.filePath("lc620-2.pdf")));
    EXPECT_FALSE(QFile::exists(dir.filePath("lc610-2.pdf")));
}

// The second job of a run goes, without a dialog, to the file after the chosen one; when that
// cannot be written (here a folder stands under its name) the print fails, and no page of it
// counts as printed.
TEST(QtPrintTarget, a_job_whose_file_cannot_be_written_fails_and_prints_no_page) {
    // A dialog answer an earlier case queued but never used must not answer this one.
    QCoreApplication::processEvents();
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("slip-2.pdf")));
    PageSetup a4;
    Document twoPages = onePage(a4, QStringLiteral("納品書 D-620"));
    twoPages.addPage();
    QtPrintTarget target;
    QList<int> printed;
    const auto count = [&](int page) { printed << page; };
    rivo::test::answerPrinterDialog(dir.filePath(QStringLiteral("slip.pdf")));
    ASSERT_EQ(target.print(twoPages, true, count), PrintOutcome::Printed);
    EXPECT_EQ(printed, (QList<int>{0, 1}));
    printed.clear();
    EXPECT_EQ(target.print(twoPages, false, count), PrintOutcome::Failed);
    EXPECT_TRUE(printed.isEmpty());
}

}  // namespace
