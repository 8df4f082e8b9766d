#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTabWidget>

#include "platform/widgets/tabcontrol.h"

namespace rivo::test {

// Expects every shown control directly on `container` to lie whole inside it: a control placed
// past the edge is cut off for the operator.
inline void expectControlsWhole(QWidget& container, const std::string& where) {
    for (QWidget* child : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isHidden()) continue;
        EXPECT_TRUE(container.rect().contains(child->geometry()))
            << where << ": " << child->objectName().toStdString();
    }
}

// Shows each page of `tabs` in turn and expects every shown control on it to lie whole inside
// the page, under the tab strip.
inline void expectPagesShowControlsWhole(QTabWidget& tabs) {
    const int shown = tabs.currentIndex();
    for (int i = 0; i < tabs.count(); ++i) {
        tabs.setCurrentIndex(i);
        QCoreApplication::processEvents();
        expectControlsWhole(*tabs.currentWidget(),
                            tabs.objectName().toStdString() + " page " + std::to_string(i));
    }
    tabs.setCurrentIndex(shown);
}

}  // namespace rivo::test
