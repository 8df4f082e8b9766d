#pragma once

#include <signal.h>
#include <sys/resource.h>

namespace rivo::test {

// A disk that is full for the test: within the scope no file of this process may be written
// past `bytes`. Writes fail with EFBIG as they do with ENOSPC on a full disk (the signal that
// would end the process is ignored meanwhile), so every step meets a full disk without a
// small file system being mounted.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : m_handler(::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        ::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    sighandler_t m_handler;
};

}  // namespace rivo::test
