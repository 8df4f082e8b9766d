#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QWidget>

namespace rivo::masters {

// Shows a window and makes it the active one, so its keys reach the focused control.
inline void activate(QWidget* window) {
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    QApplication::setActiveWindow(window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
}

// With RIVO_SCREENSHOTS set to a folder, keeps a picture of the window there for looking at.
inline void saveScreenshot(QWidget* window, const char* name) {
    const QString folder = qEnvironmentVariable("RIVO_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    window->grab().save(folder + QStringLiteral("/") + QString::fromUtf8(name) +
                        QStringLiteral(".png"));
}

}  // namespace rivo::masters
