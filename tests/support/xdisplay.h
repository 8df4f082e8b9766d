#pragma once

#include <sys/types.h>

#include <QString>

namespace rivo::test {

// A private X server (Xvfb) with a window manager (openbox) for one test program, so screens
// run in real windows: placed, focused and closed by a window manager, keys and clicks coming
// through the X server. The server picks a free display number itself, so test programs run
// side by side; both processes end with the program, also when it dies.
class XDisplay {
public:
    XDisplay() = default;
    ~XDisplay() { stop(); }
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    // Starts the server and the window manager and points DISPLAY at them; false with
    // failure() saying why when the server cannot start here.
    bool start(int width, int height);
    void stop();
    // The server runs (the window manager may still have failed).
    bool serverRunning() const { return m_server > 0; }
    QString name() const { return m_name; }
    QString failure() const { return m_failure; }

private:
    bool startServer(int width, int height);
    bool startWindowManager();

    pid_t m_server = 0;
    pid_t m_windowManager = 0;
    QString m_name;
    QString m_failure;
};

}  // namespace rivo::test
