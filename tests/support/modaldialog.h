#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace rivo::test {

// Stands in for a modal dialog the operator waits in (a lookup, a message box): it takes the
// focus from the active window, runs its own event loop, which goes round at least once (so
// what the focus change closed is deleted meanwhile), and is left with Esc or taken. As from
// a window manager, the owner gets its activation back only after the dialog has gone.
// Needs Qt6::Test.
inline void waitInModalDialog(bool take) {
    QPointer<QWidget> owner = QApplication::activeWindow();
    QDialog dialog(owner);
    QTimer::singleShot(0, &dialog, [&dialog, take] {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QTimer::singleShot(0, &dialog, [&dialog, take] {
            if (take)
                dialog.accept();
            else
                QTest::keyClick(&dialog, Qt::Key_Escape);
        });
    });
    dialog.exec();
    if (owner)
        QTimer::singleShot(0, owner, [owner] {
            if (owner) QApplication::setActiveWindow(owner);
        });
}

}  // namespace rivo::test
