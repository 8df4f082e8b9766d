#include "core/ui/screenparts.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

#include "core/ui/screenstyle.h"
#include "platform/widgets/picturebutton.h"

using namespace rivo;

namespace {

// Both looks of the button row over the same two buttons: where the buttons stand, their
// captions' size and tips, and the key names over them.
TEST(ScreenParts, button_row_keeps_each_look) {
    struct Case {
        core::ButtonRowLook look;
        int left, height;
        double captionPoints;
        QColor keyColor;
    };
    QWidget probe;
    const Case cases[] = {
        {core::ButtonRowLook::List, 60, 930, 9, core::LabelForeColor},
        {core::ButtonRowLook::Master, 45, 840, 9.75, probe.palette().color(QPalette::WindowText)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.look));
        QWidget row;
        widgets::PictureButton* read = nullptr;
        widgets::PictureButton* close = nullptr;
        QWidget* legend = core::keyedButtonRow(
            &row,
            {{&read, u"cmd読込", u"読込", u"読込みます。", QStyle::SP_BrowserReload, u""},
             {&close, u"cmd閉じる", u"閉じる", u"", QStyle::SP_DialogCloseButton, u"ESC"}},
            900, c.look);
        ASSERT_NE(read, nullptr);
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->objectName(), "cmd閉じる");
        EXPECT_EQ(close->text(), "閉じる");
        EXPECT_EQ(read->toolTip(), "読込みます。");
        EXPECT_TRUE(close->toolTip().isEmpty());
        EXPECT_EQ(close->geometry(), QRect(widgets::px(c.left + 900), widgets::px(300),
                                           widgets::px(900), widgets::px(c.height)));
        EXPECT_DOUBLE_EQ(close->font().pointSizeF(), c.captionPoints);
        EXPECT_EQ(legend->objectName(), "Label37");
        const QList<QLabel*> keys = legend->findChildren<QLabel*>();
        ASSERT_EQ(keys.size(), 2);
        EXPECT_EQ(keys[1]->text(), "ESC");
        EXPECT_EQ(keys[1]->x() + legend->x(), close->x()) << "the key stands over its button";
        EXPECT_EQ(keys[1]->palette().color(QPalette::WindowText), c.keyColor);
    }
}

// A list caption fills the panel colour; a master caption paints no ground, so on a tab page
// of another colour it does not show as a grey block.
TEST(ScreenParts, only_list_captions_fill_their_ground) {
    QWidget page;
    QLabel* list = core::panelCaption(&page, "lbl", "一覧", 0, 0, 900);
    QLabel* master = core::panelCaption(&page, "顧客区分", 0, 0, 900);
    EXPECT_TRUE(list->autoFillBackground());
    EXPECT_FALSE(master->autoFillBackground());
    EXPECT_EQ(master->palette().color(QPalette::WindowText), core::LabelForeColor);
    EXPECT_EQ(master->height(), widgets::px(330));
}

}  // namespace
