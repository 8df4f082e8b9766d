#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class QIODevice;

namespace rivo::archive {

class Crc16;
class Lh5Encoder;

// Finds the repeats of a byte stream inside the lh5 window: a streamed pass over the input
// with hash chains over three-byte prefixes, taking the longest match within a bounded
// search. Only the window and one read-ahead buffer are ever held in memory.
class LzssMatcher {
public:
    LzssMatcher();

    // Reads `in` to its end, feeding every byte to `crc` and literals and matches to
    // `encoder`; `drain` runs after each buffer of input and may stop the run by returning
    // false. False when reading failed or drain stopped it.
    [[nodiscard]] bool run(QIODevice& in, Crc16& crc, Lh5Encoder& encoder,
                           const std::function<bool()>& drain);

private:
    void insert(uint32_t position);
    int longestMatch(uint32_t position, int limit, int* distance) const;
    [[nodiscard]] bool refill(QIODevice& in, Crc16& crc);

    std::vector<uint8_t> m_buffer;
    std::vector<uint32_t> m_head;  // newest position + 1 per hash, 0 for none
    std::vector<uint32_t> m_prev;  // the older position + 1 with the same hash, per window slot
    uint32_t m_base = 0;           // input position of m_buffer[0]
    uint32_t m_position = 0;
    size_t m_fill = 0;
    bool m_end = false;
};

}  // namespace rivo::archive
