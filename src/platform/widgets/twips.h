#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>

namespace rivo::widgets {

// Screen geometry is given in twips; 15 twips make one pixel at the 96-dpi screens the
// layouts were drawn for.
inline constexpr int kTwipsPerPixel = 15;

constexpr int px(int twips) { return twips / kTwipsPerPixel; }

inline QRect twipsRect(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}

inline void placeTwips(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twipsRect(left, top, width, height));
}

inline void resizeTwips(QWidget* w, int width, int height) { w->resize(px(width), px(height)); }

}  // namespace rivo::widgets
