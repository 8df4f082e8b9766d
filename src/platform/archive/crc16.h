#pragma once

#include <cstddef>
#include <cstdint>

namespace rivo::archive {

// The CRC-16 that LHA archives carry for each member's data and for their level-2 headers
// (reflected polynomial 0xA001, starting at 0).
class Crc16 {
public:
    void update(const uint8_t* data, size_t size);
    uint16_t value() const { return m_value; }

    static uint16_t of(const uint8_t* data, size_t size);

private:
    uint16_t m_value = 0;
};

}  // namespace rivo::archive
