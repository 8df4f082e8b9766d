#include "platform/archive/lhaheader.h"

#include "platform/archive/crc16.h"

namespace rivo::archive {

namespace {

void put16(QByteArray& out, unsigned value) {
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

void put32(QByteArray& out, uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

constexpr char kAttribute = 0x20;  // an ordinary file
constexpr char kLevel = 2;
constexpr char kSystem = 'U';
constexpr int kCrcOffset = 27;  // the CRC inside the header-CRC extension

}  // namespace

QByteArray LhaHeader::bytes() const {
    QByteArray out;
    put16(out, 0);  // total header size, set below
    out.append(method.left(5));
    put32(out, packedSize);
    put32(out, originalSize);
    put32(out, unixTime);
    out.append(kAttribute);
    out.append(kLevel);
    put16(out, dataCrc);
    out.append(kSystem);
    put16(out, 5);  // header-CRC extension: type, CRC, next size
    out.append(char(0x00));
    put16(out, 0);
    put16(out, unsigned(3 + name.size()));  // file name extension
    out.append(char(0x01));
    out.append(name);
    put16(out, 0);  // no further extension
    // A size whose low byte is 0 would read as the end-of-archive mark: pad by one byte.
    if ((out.size() & 0xFF) == 0) out.append(char(0));
    out[0] = char(out.size() & 0xFF);
    out[1] = char((out.size() >> 8) & 0xFF);
    const uint16_t crc =
        Crc16::of(reinterpret_cast<const uint8_t*>(out.constData()), size_t(out.size()));
    out[kCrcOffset] = char(crc & 0xFF);
    out[kCrcOffset + 1] = char(crc >> 8);
    return out;
}

}  // namespace rivo::archive
