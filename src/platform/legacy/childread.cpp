/*
 * Runs work in a forked child and brings its output back through a pipe. The child limits its own
 * core dump, file size and address space before the work starts, and tells success by its exit
 * code. The parent loops over the pipe, handing on what arrives and checking the clock, the
 * waiting callback and the amount not yet taken. After the loop it kills a child it cut short, and
 * it reaps the child before settling the result.
 */
#include "platform/legacy/childread.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
// GCC defines the macro tested above, while Clang answers through __has_feature, nested below
// because a preprocessor without it could not parse the call.
#define RIVO_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RIVO_UNDER_ASAN 1
#endif
#endif

namespace rivo::legacy {

namespace {

constexpr int kOutOfMemory = 3;

#ifndef RIVO_UNDER_ASAN
// The child's address space now, from /proc (its first field, in pages).
qint64 addressSpace() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    long long pages = 0;
    if (std::fscanf(f, "%lld", &pages) != 1) pages = 0;
    std::fclose(f);
    return pages * ::sysconf(_SC_PAGESIZE);
}
#endif

// The child's standard output and error go to the log at `logPath` (encoded before the fork),
// which stops growing at `logBytes`: writes past it fail and the child goes on. Without a log
// they go nowhere.
void sendComplaintsToLog(const QByteArray& logPath, qint64 logBytes) {
    int fd =
        logPath.isEmpty() ? -1 : ::open(logPath.constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    // A log that cannot be opened falls back to here too, so the output still stays out of the
    // program's own.
    if (fd < 0) fd = ::open("/dev/null", O_WRONLY);
    if (fd >= 0) {
        ::dup2(fd, STDOUT_FILENO);
        ::dup2(fd, STDERR_FILENO);
        // If descriptor 1 or 2 was free, open() may have returned it; closing it then would undo
        // the redirection.
        if (fd > STDERR_FILENO) ::close(fd);
    }
    ::signal(SIGXFSZ, SIG_IGN);
    // Passing this limit raises SIGXFSZ, which would end the child were it not ignored above. The
    // limit does not apply to pipes, so the result is not cut.
    const rlimit size{rlim_t(logBytes), rlim_t(logBytes)};
    ::setrlimit(RLIMIT_FSIZE, &size);
}

[[noreturn]] void runChild(int fd, const std::function<bool(QIODevice&)>& work,
                           [[maybe_unused]] const ChildLimits& limits, const QByteArray& logPath) {
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    sendComplaintsToLog(logPath, limits.logBytes);
#ifndef RIVO_UNDER_ASAN
    // The limit counts inherited mappings too, so they are added: with 1 GiB inherited and 4 GiB
    // allowed, the cap is 5 GiB.
    const rlim_t cap = rlim_t(addressSpace() + limits.memoryBytes);
    const rlimit memory{cap, cap};
    ::setrlimit(RLIMIT_AS, &memory);
#endif
    int code = 1;
    try {
        QFile out;
        // Buffered bytes may fail only when written out, so flush() and the error check come
        // before success is declared.
        if (out.open(fd, QIODevice::WriteOnly) && work(out) && out.flush() &&
            out.error() == QFileDevice::NoError)
            code = 0;
    } catch (const std::bad_alloc&) {
        code = kOutOfMemory;
    }
    ::_exit(code);
}

}  // namespace

ChildLimits& ReadLimits() {
    static ChildLimits limits;
    return limits;
}

ChildResult RunInChild(const std::function<bool(QIODevice& out)>& work, const ChildLimits& limits) {
    // This taker removes nothing, so the whole output gathers in the result and the memory limit
    // applies to all of it.
    return StreamFromChild(
        work, [](QByteArray&) { return true; }, limits);
}

ChildResult StreamFromChild(const std::function<bool(QIODevice& out)>& work,
                            const ChildOutput& take, const ChildLimits& limits,
                            const ChildWaiting& waiting) {
    ChildResult result;
    const QByteArray logPath = QFile::encodeName(limits.logPath);
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return result;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return result;
    }
    if (child == 0) {
        ::close(fds[0]);
        runChild(fds[1], work, limits, logPath);
    }
    ::close(fds[1]);

    QElapsedTimer clock;
    clock.start();
    QElapsedTimer sinceWaiting;
    sinceWaiting.start();
    bool overLimit = false;
    bool refused = false;
    bool stopped = false;
    char buffer[1 << 16];
    for (;;) {
        const qint64 left = limits.milliseconds - clock.elapsed();
        if (left <= 0) {
            overLimit = true;
            break;
        }
        if (waiting && sinceWaiting.elapsed() >= kWaitingMs) {
            if (!waiting()) {
                stopped = true;
                break;
            }
            sinceWaiting.restart();
        }
        pollfd p{fds[0], POLLIN, 0};
        // With a callback the wait is at most kWaitingMs, so a silent child cannot hold it up:
        // with 600000 ms left it waits 50, with 30 left it waits 30.
        const int ready = ::poll(&p, 1, int(waiting ? std::min<qint64>(left, kWaitingMs) : left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) continue;
        const ssize_t got = ::read(fds[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        // Zero means every write end is closed, which the parent can see only because it closed
        // its own copy after the fork.
        if (got <= 0) break;
        result.output.append(buffer, qsizetype(got));
        if (!take(result.output)) {
            refused = true;
            break;
        }
        // Checked after the taker has run, so only what it left behind counts.
        if (result.output.size() > limits.memoryBytes) {
            overLimit = true;
            break;
        }
    }
    ::close(fds[0]);
    if (overLimit || refused || stopped) ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (overLimit) {
        result.output.clear();
        result.status = ChildStatus::OverLimit;
    } else if (stopped) {
        result.output.clear();
        result.status = ChildStatus::Stopped;
    } else if (!refused && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        // The end of the pipe alone proves nothing, since a crash closes it too; only exit code 0
        // makes the output complete.
        result.status = ChildStatus::Done;
    } else {
        result.output.clear();
        result.status = ChildStatus::Failed;
    }
    return result;
}

}  // namespace rivo::legacy
