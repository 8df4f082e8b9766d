#pragma once

#include <QtGlobal>
#include <cstddef>
#include <vector>

namespace rivo::conversion {

// The hashes of the keys a take-over stages, to learn whether two rows share a key without a
// search in SQLite: kept in blocks, each sorted once full, and merged at the end, so the
// hashes are never copied or held twice. Two keys that share a hash only cost a fold.
class KeyHashes {
public:
    // Keys told apart by 8 bytes each (64 MiB at most); past this many the caller searches the
    // staged rows instead.
    static constexpr size_t kMost = size_t(1) << 23;

    [[nodiscard]] bool full() const { return m_count >= kMost; }
    void add(quint64 hash);
    void clear();
    // Whether any hash was added twice.
    [[nodiscard]] bool anyShared();

private:
    void sortLast();
    std::vector<std::vector<quint64>> m_blocks;
    size_t m_count = 0;
};

}  // namespace rivo::conversion
