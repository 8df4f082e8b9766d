// Screen tests in real windows: the program's windows live on a private X server with a window
// manager, and keys and clicks come through the server as from a keyboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "support/asanoptions.h"
#include "support/privatedatahome.h"
#include "support/viewwarnings.h"
#include "support/xdisplay.h"
#include "support/xinput.h"

namespace {

// Skips every test when no X server can run here; a server without its window manager fails.
class DisplayCheck : public ::testing::Environment {
public:
    explicit DisplayCheck(const rivo::test::XDisplay& display, bool started)
        : m_display(display), m_started(started) {}
    void SetUp() override {
        if (m_started) return;
        if (!m_display.serverRunning()) GTEST_SKIP() << m_display.failure().toStdString();
        FAIL() << m_display.failure().toStdString();
    }

private:
    const rivo::test::XDisplay& m_display;
    bool m_started;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    rivo::test::failOnForeignEditorWarnings();
    rivo::test::XDisplay display;
    // Listing the tests needs no display.
    const bool listing = GTEST_FLAG_GET(list_tests);
    const bool started = !listing && display.start(1024, 768);
    if (started) rivo::test::prepareKeyboard();
    qputenv("QT_QPA_PLATFORM", started ? "xcb" : "offscreen");
    rivo::test::PrivateDataHome dataHome;
    if (!listing) ::testing::AddGlobalTestEnvironment(new DisplayCheck(display, started));
    // The session folder a desktop would give the program, private to this run.
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid()) {
        QFile::setPermissions(runtime.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }
    int result;
    {
        QApplication app(argc, argv);
        result = RUN_ALL_TESTS();
    }
    display.stop();
    return result;
}
