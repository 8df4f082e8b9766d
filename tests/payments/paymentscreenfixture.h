#pragma once

#include <gtest/gtest.h>

#include <QString>

#include "core/ui/appshell.h"
#include "core/ui/mainmenu.h"
#include "platform/widgets/picturebutton.h"
#include "support/activewindow.h"
#include "support/recordinginputmethod.h"
#include "support/testcontext.h"

namespace rivo::test {

// The shell the payment screens' tests run in, with the main menu they open a screen from.
class PaymentScreenTest : public ::testing::Test {
protected:
    // Clicks the main menu's `buttonName`, as the operator does, and brings forward the screen
    // that came up as `windowName`.
    template <class Screen>
    Screen* openFromMenu(const QString& buttonName, const QString& windowName) {
        menu = new core::MainMenu(shell);
        shell.windows.add(QStringLiteral("MainMenu"), menu);
        EXPECT_TRUE(menu->load());
        widgets::PictureButton* button = menu->button(buttonName);
        EXPECT_TRUE(button->isEnabled());
        button->click();
        auto* screen = qobject_cast<Screen*>(shell.windows.find(windowName));
        EXPECT_NE(screen, nullptr);
        activate(screen);
        return screen;
    }
    void activate(QWidget* w) { bringForward(w); }
    // The windows a test opened go with it, asked nothing, so none outlives the shell.
    ~PaymentScreenTest() override {
        for (const QString& name : shell.windows.loadedNames()) delete shell.windows.find(name);
    }

    TestContext t;
    RecordingInputMethod ime;
    core::AppShell shell{t.ctx(), ime};
    core::MainMenu* menu = nullptr;
};

}  // namespace rivo::test
