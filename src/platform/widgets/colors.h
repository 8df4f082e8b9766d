#pragma once

#include <QColor>
#include <QWidget>
#include <cstdint>

namespace rivo::widgets {

// Colours arrive as the stored numbers of the old layouts: red in the low byte, blue high
// (&H00BBGGRR&).
constexpr QRgb fromBgr(std::uint32_t bgr) {
    return qRgb(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

constexpr std::uint32_t toBgr(QRgb rgb) {
    return std::uint32_t(qRed(rgb)) | (std::uint32_t(qGreen(rgb)) << 8) |
           (std::uint32_t(qBlue(rgb)) << 16);
}

void setBackColor(QWidget* w, const QColor& color);
void setForeColor(QWidget* w, const QColor& color);

}  // namespace rivo::widgets
