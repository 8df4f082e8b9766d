#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include "platform/widgets/combobox.h"
#include "support/activewindow.h"
#include "support/xinput.h"

using rivo::widgets::ComboBox;

// The desktop's selection is pasted with the middle button; a pick-only combo takes none of
// it, an editable one does (so the click did reach the text).
TEST(ComboBoxWindow, middle_click_pastes_the_selection_only_into_an_editable_combo) {
    for (const bool pickOnly : {true, false}) {
        SCOPED_TRACE(pickOnly ? "pick only" : "typed");
        QApplication::clipboard()->setText(QStringLiteral("外"), QClipboard::Selection);
        ComboBox combo;
        combo.setPickOnly(pickOnly);
        combo.setText(QStringLiteral("AB"));
        rivo::test::bringForward(&combo);
        rivo::test::clickAt(combo.lineEdit(), QPoint(2, 2), Qt::MiddleButton);
        EXPECT_EQ(combo.text().contains(QStringLiteral("外")), !pickOnly);
        EXPECT_TRUE(combo.text().contains(QStringLiteral("AB")));
    }
}
