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

}  // namespace
