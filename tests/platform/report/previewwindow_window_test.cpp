// The print preview in a real window on a 1024×768 screen, placed by a window manager.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>

#include "platform/report/previewwindow.h"
#include "platform/report/qtprinttarget.h"
#include "platform/report/report.h"

using namespace rivo::report;

namespace {

// A page taller than the screen (an A4 sheet, a receipt) still opens whole on it, title bar
// and all.
TEST(PreviewWindowOnScreen, a_preview_opens_whole_on_a_small_screen) {
    QtPrintTarget target;
    Report report;
    Section& detail = report.addSection(SectionKind::Detail, "Detail", 2000);
    detail.add(Control::Kind::Field, "text", {0, 0, 2000, 300}).text = "領収書";
    report.show(target);
    PreviewWindow* preview = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<PreviewWindow*>(w)) preview = p;
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(preview));
    const QRect area = preview->screen()->availableGeometry();
    ASSERT_LE(area.height(), 768);
    // The window manager puts its frame on after the window is shown.
    EXPECT_TRUE(QTest::qWaitFor([&] { return preview->frameGeometry() != preview->geometry(); }));
    EXPECT_TRUE(area.contains(preview->frameGeometry()))
        << preview->frameGeometry().x() << "," << preview->frameGeometry().y() << " "
        << preview->frameGeometry().width() << "x" << preview->frameGeometry().height();
    preview->close();
}

}  // namespace
