#pragma once

#include <QDir>
#include <QWidget>

#include "support/activewindow.h"

namespace rivo::masters {

// The masters tests' name for making a window the active one.
inline void activate(QWidget* window) { test::bringForward(window); }

// With RIVO_SCREENSHOTS set to a folder, keeps a picture of the window there for looking at.
inline void saveScreenshot(QWidget* window, const char* name) {
    const QString folder = qEnvironmentVariable("RIVO_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    window->grab().save(folder + QStringLiteral("/") + QString::fromUtf8(name) +
                        QStringLiteral(".png"));
}

}  // namespace rivo::masters
