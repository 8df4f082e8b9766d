#pragma once

#include <barrier>
#include <functional>
#include <thread>
#include <vector>

namespace rivo::conversion {

// A few threads that work on each batch of a long read together with the calling thread and
// live for the whole read: a table of millions of rows starts no thread per batch, and each
// thread keeps to the allocator's arena it started with (a new thread may take another one,
// whose freed memory the program keeps).
class BatchWorkers {
public:
    // Up to `most` threads in all, the calling one included, as the machine has cores.
    explicit BatchWorkers(unsigned most);
    ~BatchWorkers();
    BatchWorkers(const BatchWorkers&) = delete;
    BatchWorkers& operator=(const BatchWorkers&) = delete;

    int threads() const { return m_threads; }
    // Runs part(t) for every t below threads(), part(0) on the calling thread, and returns once
    // all have returned. `part` must not throw.
    void run(const std::function<void(int)>& part);

private:
    void work(int t);

    int m_threads;
    std::barrier<> m_start;
    std::barrier<> m_done;
    const std::function<void(int)>* m_part = nullptr;
    bool m_stopping = false;
    std::vector<std::jthread> m_workers;
};

}  // namespace rivo::conversion
