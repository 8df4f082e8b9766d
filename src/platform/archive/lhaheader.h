#pragma once

#include <QByteArray>
#include <cstdint>

namespace rivo::archive {

// The level-2 header of one member: the fixed part, a header-CRC extension and the file name
// extension. Its size depends only on the name, so it can be written first and filled in once
// the data is written.
struct LhaHeader {
    QByteArray method;  // "-lh5-" or "-lh0-"
    uint32_t packedSize = 0;
    uint32_t originalSize = 0;
    uint32_t unixTime = 0;
    uint16_t dataCrc = 0;
    QByteArray name;

    QByteArray bytes() const;
};

}  // namespace rivo::archive
