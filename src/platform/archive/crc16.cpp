/*
 * Computes the checksum one byte at a time through a 256-entry table that is filled at compile
 * time.
 */
#include "platform/archive/crc16.h"

#include <array>

namespace rivo::archive {

namespace {

constexpr std::array<uint16_t, 256> makeTable() {
    std::array<uint16_t, 256> table{};
    for (unsigned i = 0; i < 256; ++i) {
        unsigned r = i;
        for (int bit = 0; bit < 8; ++bit) r = (r & 1) ? (r >> 1) ^ 0xA001u : r >> 1;
        table[i] = static_cast<uint16_t>(r);
    }
    return table;
}

constexpr auto kTable = makeTable();

}  // namespace

void Crc16::update(const uint8_t* data, size_t size) {
    // Continues from the stored value, so data fed in several pieces gives the same result as one
    // call over the whole.
    unsigned crc = m_value;
    for (size_t i = 0; i < size; ++i) crc = kTable[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    m_value = static_cast<uint16_t>(crc);
}

uint16_t Crc16::of(const uint8_t* data, size_t size) {
    Crc16 crc;
    crc.update(data, size);
    return crc.value();
}

}  // namespace rivo::archive
