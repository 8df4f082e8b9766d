/*
 * Turns the input into literals and matches by a greedy search. run() keeps the buffer filled,
 * searches at the current position, hands the result to the encoder and then enters the passed
 * positions into the hash chains. Positions are offsets in the whole input, so the chains stay
 * valid when the buffer slides; subtracting m_base gives the place in the buffer. One object
 * serves one pass, as nothing resets its state.
 */
#include "platform/archive/lzssmatcher.h"

#include <QIODevice>
#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/archive/crc16.h"
#include "platform/archive/lh5encoder.h"

namespace rivo::archive {

namespace {

constexpr size_t kBufferSize = size_t{1} << 17;
constexpr int kHashBits = 15;
constexpr unsigned kWindowMask = Lh5Encoder::kWindow - 1;
// How many earlier places a search tries; more finds little in database pages and costs time.
constexpr int kChainLimit = 32;

// Only the low five bits of the first byte survive the mask, so "Abc" and "abc" share a hash;
// candidates must still be compared byte by byte.
unsigned hashAt(const uint8_t* p) {
    return ((unsigned{p[0]} << 10) ^ (unsigned{p[1]} << 5) ^ p[2]) & ((1u << kHashBits) - 1);
}

int commonLength(const uint8_t* a, const uint8_t* b, int limit) {
    int len = 0;
    while (len + 8 <= limit) {
        uint64_t x;
        uint64_t y;
        std::memcpy(&x, a + len, 8);
        std::memcpy(&y, b + len, 8);
        // On a little-endian machine the lowest set bit lies in the first differing byte: bit 24
        // gives 24 / 8 = 3 further equal bytes.
        if (x != y) return len + std::countr_zero(x ^ y) / 8;
        len += 8;
    }
    while (len < limit && a[len] == b[len]) ++len;
    return len;
}

}  // namespace

LzssMatcher::LzssMatcher()
    : m_buffer(kBufferSize), m_head(size_t{1} << kHashBits, 0), m_prev(Lh5Encoder::kWindow, 0) {}

bool LzssMatcher::refill(QIODevice& in, Crc16& crc) {
    const size_t offset = m_position - m_base;
    // Keeps one window of bytes before the current position, since matches may still reach back
    // that far.
    const size_t from = offset - std::min<size_t>(offset, Lh5Encoder::kWindow);
    std::memmove(m_buffer.data(), m_buffer.data() + from, m_fill - from);
    m_base += static_cast<uint32_t>(from);
    m_fill -= from;
    while (m_fill < m_buffer.size() && !m_end) {
        uint8_t* at = m_buffer.data() + m_fill;
        const qint64 got = in.read(reinterpret_cast<char*>(at), qint64(m_buffer.size() - m_fill));
        if (got < 0) return false;
        if (got == 0) m_end = true;
        crc.update(at, size_t(got));
        m_fill += size_t(got);
    }
    return true;
}

void LzssMatcher::insert(uint32_t position) {
    if (position + 2 >= m_base + m_fill) return;
    const unsigned h = hashAt(&m_buffer[position - m_base]);
    m_prev[position & kWindowMask] = m_head[h];
    // Stored plus one because 0 means none, so position 0 is kept as 1.
    m_head[h] = position + 1;
}

// Goes from the newest place to older ones, so the nearest of equally long matches wins.
// `position` must not be inserted yet, or it would find itself at distance 0.
int LzssMatcher::longestMatch(uint32_t position, int limit, int* distance) const {
    const uint8_t* here = &m_buffer[position - m_base];
    int best = 0;
    uint32_t candidate = m_head[hashAt(here)];
    for (int tries = kChainLimit; candidate != 0 && tries > 0; --tries) {
        const uint32_t at = candidate - 1;
        const uint32_t back = position - at;
        if (back > uint32_t(Lh5Encoder::kWindow)) break;
        const uint8_t* there = &m_buffer[at - m_base];
        // A longer match must also agree at index `best`, so this test spares comparisons that
        // cannot win.
        if (there[best] == here[best]) {
            const int len = commonLength(here, there, limit);
            if (len > best) {
                best = len;
                *distance = int(back);
                if (len == limit) break;
            }
        }
        const uint32_t older = m_prev[at & kWindowMask];
        if (older == 0 || older - 1 >= at) break;
        candidate = older;
    }
    return best;
}

bool LzssMatcher::run(QIODevice& in, Crc16& crc, Lh5Encoder& encoder,
                      const std::function<bool()>& drain) {
    for (;;) {
        // Refilling this early means that only the end of the input, not a buffer edge, can
        // shorten `limit`.
        if (!m_end && m_position - m_base + Lh5Encoder::kMaxMatch > m_fill) {
            if (!refill(in, crc) || !drain()) return false;
        }
        const size_t avail = m_base + m_fill - m_position;
        if (avail == 0) break;
        const int limit = int(std::min<size_t>(avail, Lh5Encoder::kMaxMatch));
        int distance = 0;
        const int length =
            limit >= Lh5Encoder::kMinMatch ? longestMatch(m_position, limit, &distance) : 0;
        if (length >= Lh5Encoder::kMinMatch) {
            // "abcabcabc" gives three literals, then length 6 at distance 3: a match may overlap
            // the bytes it copies.
            encoder.match(length, distance);
            for (int i = 0; i < length; ++i) insert(m_position + uint32_t(i));
            m_position += uint32_t(length);
        } else {
            encoder.literal(m_buffer[m_position - m_base]);
            insert(m_position);
            ++m_position;
        }
    }
    return drain();
}

}  // namespace rivo::archive
