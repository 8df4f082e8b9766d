#pragma once

#include <cstdint>
#include <vector>

namespace rivo::archive {

// Packs codes most significant bit first into bytes, as the lh5 stream stores them.
class BitWriter {
public:
    explicit BitWriter(std::vector<uint8_t>& out) : m_out(out) {}

    // Appends the low `count` bits of `bits` (count 0..16).
    void put(int count, unsigned bits) {
        m_acc = (m_acc << count) | (bits & ((1u << count) - 1));
        m_used += count;
        while (m_used >= 8) {
            m_used -= 8;
            m_out.push_back(static_cast<uint8_t>(m_acc >> m_used));
        }
    }
    // Pads the last byte with zero bits.
    void flush() {
        if (m_used > 0) put(8 - m_used, 0);
    }

private:
    std::vector<uint8_t>& m_out;
    uint64_t m_acc = 0;
    int m_used = 0;
};

}  // namespace rivo::archive
