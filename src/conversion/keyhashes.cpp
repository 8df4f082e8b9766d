/*
 * Collects key hashes in fixed-size blocks and finds a repeat by merging the sorted blocks.
 */
#include "conversion/keyhashes.h"

#include <algorithm>
#include <optional>

namespace rivo::conversion {

namespace {
// Hashes to a block: 8 MiB.
constexpr size_t kHashBlock = size_t(1) << 20;
}  // namespace

void KeyHashes::add(quint64 hash) {
    if (m_blocks.empty() || m_blocks.back().size() == kHashBlock) {
        // The full block is sorted before a new one begins, so only the last block can be
        // unsorted.
        sortLast();
        // Reserving the whole block at once means that filling it never reallocates or copies.
        m_blocks.emplace_back().reserve(kHashBlock);
    }
    m_blocks.back().push_back(hash);
    ++m_count;
}

void KeyHashes::clear() {
    m_blocks = {};
    m_count = 0;
}

bool KeyHashes::anyShared() {
    sortLast();
    std::vector<size_t> at(m_blocks.size(), 0);
    std::optional<quint64> previous;
    for (;;) {
        // Picks the smallest unread hash among the block heads; -1 means all blocks are used up.
        int least = -1;
        for (int b = 0; b < int(m_blocks.size()); ++b)
            if (at[b] < m_blocks[b].size() &&
                (least < 0 || m_blocks[b][at[b]] < m_blocks[least][at[least]]))
                least = b;
        if (least < 0) return false;
        const quint64 hash = m_blocks[least][at[least]++];
        // Hashes come out ascending, so equal ones are neighbours: blocks {3, 9} and {5, 9} give
        // 3, 5, 9, 9 and the answer is true.
        if (previous == hash) return true;
        previous = hash;
    }
}

void KeyHashes::sortLast() {
    if (!m_blocks.empty()) std::sort(m_blocks.back().begin(), m_blocks.back().end());
}

}  // namespace rivo::conversion
