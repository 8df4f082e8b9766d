/*
 * Shares each batch between the calling thread and long-lived workers through two barriers:
 * m_start releases the parts, m_done waits for them.
 */
#include "conversion/batchworkers.h"

#include <algorithm>

namespace rivo::conversion {

namespace {

int threadsFor(unsigned most) {
    // hardware_concurrency may answer 0 when the count is unknown; the lower bound keeps the
    // calling thread.
    return int(std::clamp(std::thread::hardware_concurrency(), 1u, std::max(most, 1u)));
}

}  // namespace

BatchWorkers::BatchWorkers(unsigned most)
    : m_threads(threadsFor(most)), m_start(m_threads), m_done(m_threads) {
    // Numbering starts at 1 because part 0 belongs to the caller.
    for (int t = 1; t < m_threads; ++t) m_workers.emplace_back([this, t] { work(t); });
}

BatchWorkers::~BatchWorkers() {
    // Idle workers wait at m_start, so the flag must be set before this last arrival releases them
    // to read it; the jthreads then join on destruction.
    m_stopping = true;
    if (m_threads > 1) m_start.arrive_and_wait();
}

void BatchWorkers::run(const std::function<void(int)>& part) {
    m_part = &part;
    // The barrier orders what was written before it with what the workers read after it.
    if (m_threads > 1) m_start.arrive_and_wait();
    part(0);
    if (m_threads > 1) m_done.arrive_and_wait();
    m_part = nullptr;
}

void BatchWorkers::work(int t) {
    for (;;) {
        m_start.arrive_and_wait();
        if (m_stopping) return;
        (*m_part)(t);
        m_done.arrive_and_wait();
    }
}

}  // namespace rivo::conversion
