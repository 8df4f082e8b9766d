#include "platform/report/previewwindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <utility>

#include "platform/report/qtprinttarget.h"
#include "platform/report/report.h"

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

}  // namespace
