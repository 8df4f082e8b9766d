#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTabWidget>

#include "platform/widgets/tabcontrol.h"

namespace rivo::test {

// Shows each page of `tabs` in turn and expects every shown control on it to lie whole inside
// the page: a control placed past the edge under the tab strip is cut off for the operator.
inline void expectPagesShowControlsWhole(QTabWidget& tabs) {
    const int shown = tabs.currentIndex();
    for (int i = 0; i < tabs.count(); ++i) {
        tabs.setCurrentIndex(i);
        QCoreApplication::processEvents();
        QWidget* page = tabs.currentWidget();
        for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isHidden()) continue;
            EXPECT_TRUE(page->rect().contains(child->geometry()))
                << tabs.objectName().toStdString() << " page " << i << ": "
                << child->objectName().toStdString();
        }
    }
    tabs.setCurrentIndex(shown);
}

}  // namespace rivo::test
