#pragma once

#include <QString>

namespace rivo::conversion::staging {

// A column of the staging table: "v3" a value, "w0" a mask of written fields.
inline QString col(char kind, int i) {
    return QStringLiteral("\"%1%2\"").arg(QLatin1Char(kind)).arg(i);
}

// Which fields a staged row writes is kept as bits, 62 fields to a whole number.
inline constexpr int kBits = 62;
inline int maskCount(qsizetype fields) { return int((fields + kBits - 1) / kBits); }
inline qint64 bitOf(int field) { return qint64(1) << (field % kBits); }

}  // namespace rivo::conversion::staging
