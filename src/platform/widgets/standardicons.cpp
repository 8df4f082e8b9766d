/*
 * Keeps one icon per standard pixmap for the current style, filled on first request.
 */
#include "platform/widgets/standardicons.h"

#include <QApplication>
#include <QHash>
#include <QPointer>

namespace rivo::widgets {

QIcon standardIcon(QStyle::StandardPixmap which) {
    static QHash<int, QIcon> icons;
    // Becomes null when the style is deleted, so a new style at the same address still clears the
    // icons.
    static QPointer<QStyle> style;
    // A new style draws its own icons.
    if (style != QApplication::style()) {
        icons.clear();
        style = QApplication::style();
    }
    auto it = icons.constFind(int(which));
    if (it == icons.constEnd()) it = icons.insert(int(which), style->standardIcon(which));
    return *it;
}

}  // namespace rivo::widgets
