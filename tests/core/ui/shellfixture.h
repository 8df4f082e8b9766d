#pragma once

#include <QApplication>
#include <QWidget>

#include "core/ui/appshell.h"
#include "support/recordinginputmethod.h"
#include "support/testcontext.h"

namespace rivo::test {

// A shell on a program folder whose databases are not opened, with a plain widget registered
// as the main menu. Closes every window the test left open and lets their deferred deletes
// run, so no screen outlives its test.
struct ShellFixture {
    TestContext tc{false};
    RecordingInputMethod ime;
    core::AppShell shell{tc.ctx(), ime};
    QWidget* menu = new QWidget;

    ShellFixture() { shell.windows.add(QStringLiteral("MainMenu"), menu); }
    ~ShellFixture() {
        shell.windows.closeAllExcept(nullptr);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace rivo::test
