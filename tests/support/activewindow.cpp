/*
 * Waits for exposure before activating and for activation before returning, because the window
 * system handles both requests asynchronously.
 */
#include "support/activewindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace rivo::test {

void bringForward(QWidget* window) {
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    QApplication::setActiveWindow(window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
}

}  // namespace rivo::test
