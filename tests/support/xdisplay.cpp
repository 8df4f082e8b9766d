/*
 * Launches Xvfb and then openbox as child processes and keeps their pids until they are reaped.
 * The server goes first, because the display number it reports over a pipe names the display that
 * openbox and the probing connection use. A pid of 0 means there is no child to end, so stop() may
 * run more than once.
 */
#include "support/xdisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QThread>
#include <vector>

// After Qt's headers: Xlib's macros clash with Qt's names.
#include <X11/Xlib.h>

namespace rivo::test {

namespace {

// Runs `argv` in a child that ends with this process; the child keeps fd `keep` open.
pid_t spawn(const std::vector<const char*>& argv, int keep = -1) {
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0) return pid;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The parent may have died before prctl took effect, and no signal would follow; a changed
    // parent pid shows it.
    if (getppid() != parent) _exit(1);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    for (int fd = 3; fd < 1024; ++fd)
        if (fd != keep) close(fd);
    std::vector<char*> args;
    for (const char* a : argv) args.push_back(const_cast<char*>(a));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    // Reached only when execvp fails, for instance because the program is not installed.
    _exit(127);
}

void end(pid_t& pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    pid = 0;
}

// Reaps without blocking and clears the pid, so a later end() cannot signal an unrelated process
// that got the same number.
bool exited(pid_t& pid) {
    if (waitpid(pid, nullptr, WNOHANG) != pid) return false;
    pid = 0;
    return true;
}

// True once a window manager manages a window mapped now: it has taken it into its frame.
bool windowManaged(Display* display) {
    const Window probe =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
    XSelectInput(display, probe, StructureNotifyMask);
    XMapWindow(display, probe);
    XFlush(display);
    XEvent event;
    bool framed = false;
    // Up to 50 tries with 10 ms pauses give the window manager about half a second per probe.
    for (int tries = 0; tries < 50 && !framed; ++tries) {
        while (!framed && XCheckTypedWindowEvent(display, probe, ReparentNotify, &event))
            framed = event.xreparent.parent != DefaultRootWindow(display);
        if (!framed) QThread::msleep(10);
    }
    XDestroyWindow(display, probe);
    XSync(display, False);
    return framed;
}

constexpr int kStartMs = 20000;

}  // namespace

bool XDisplay::start(int width, int height) {
    if (!startServer(width, height)) return false;
    // Set before openbox is spawned, which finds its display through the inherited environment.
    qputenv("DISPLAY", m_name.toLatin1());
    return startWindowManager();
}

bool XDisplay::startServer(int width, int height) {
    int fds[2];
    if (pipe(fds) != 0) {
        m_failure = QStringLiteral("no pipe for the X server");
        return false;
    }
    const QByteArray fd = QByteArray::number(fds[1]);
    const QByteArray screen = QByteArray::number(width) + 'x' + QByteArray::number(height) + "x24";
    m_server = spawn({"Xvfb", "-displayfd", fd.constData(), "-screen", "0", screen.constData(),
                      "-nolisten", "tcp", "-noreset"},
                     fds[1]);
    // Once this copy is closed, a server that dies leaves the pipe without a writer, so the read
    // below meets end of file instead of waiting out the timeout.
    close(fds[1]);
    // The server writes the display number it found free once it accepts connections.
    QByteArray number;
    // The timeout applies to each byte, not the whole number; "99" and a newline give the name
    // ":99".
    pollfd wait{fds[0], POLLIN, 0};
    char c;
    while (poll(&wait, 1, kStartMs) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.isEmpty()) {
        end(m_server);
        m_failure = QStringLiteral("Xvfb did not start (is the xvfb package installed?)");
        return false;
    }
    m_name = QStringLiteral(":") + QString::fromLatin1(number);
    return true;
}

bool XDisplay::startWindowManager() {
    Display* display = XOpenDisplay(m_name.toLatin1().constData());
    if (!display) {
        m_failure = QStringLiteral("cannot connect to Xvfb at ") + m_name;
        return false;
    }
    m_windowManager = spawn({"openbox", "--sm-disable"});
    QElapsedTimer timer;
    timer.start();
    bool running = false;
    // The probe comes first, so an exit is checked only after a failed probe.
    while (!(running = windowManaged(display)) && !exited(m_windowManager) &&
           timer.elapsed() < kStartMs)
        QThread::msleep(10);
    XCloseDisplay(display);
    if (!running) m_failure = QStringLiteral("openbox did not start (is it installed?)");
    return running;
}

void XDisplay::stop() {
    end(m_windowManager);
    end(m_server);
}

}  // namespace rivo::test
