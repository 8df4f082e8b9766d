/*
 * Watches the focus of the whole application to show the page that holds it, and joins double
 * clicks on tabs and on the control's ground in one signal.
 */
#include "platform/widgets/tabcontrol.h"

#include <QApplication>
#include <QMouseEvent>

namespace rivo::widgets {

TabControl::TabControl(QWidget* parent) : QTabWidget(parent) {
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { followFocus(now); });
    connect(this, &QTabWidget::tabBarDoubleClicked, this, [this] { Q_EMIT doubleClicked(); });
}

void TabControl::mouseDoubleClickEvent(QMouseEvent* event) {
    Q_EMIT doubleClicked();
    event->accept();
}

void TabControl::followFocus(QWidget* now) {
    if (!now) return;
    for (int i = 0; i < count(); ++i) {
        QWidget* page = widget(i);
        // isAncestorOf() stops at window borders, so a dialog opened from a page does not switch
        // tabs.
        if (page && page != now && page->isAncestorOf(now)) {
            if (currentIndex() != i) setCurrentIndex(i);
            return;
        }
    }
}

}  // namespace rivo::widgets
