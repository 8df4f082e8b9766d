#pragma once

#include <QSizeF>

namespace rivo::report {

// Every position, size and margin of a layout is in twips (1/1440 inch).
constexpr double kTwipsPerInch = 1440.0;
constexpr double kTwipsPerPoint = 20.0;

constexpr double mmToTwips(double mm) { return mm * kTwipsPerInch / 25.4; }

// A4 portrait, 210 × 297 mm.
inline QSizeF a4Twips() { return {mmToTwips(210.0), mmToTwips(297.0)}; }

}  // namespace rivo::report
