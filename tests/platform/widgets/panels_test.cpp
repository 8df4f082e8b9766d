/*
 * Exercises a busy panel, a tab control, layout conversions and a picture button, each on its own.
 * The panel wraps a step and must hide again whether the step returns or throws; the tab control
 * follows the focus to the page it enters. The conversions are checked with worked values, and the
 * button through its colour, its font and the amount of dark paint ink() measures in its icons.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <stdexcept>

#include "platform/widgets/busypanel.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/tabcontrol.h"
#include "platform/widgets/twips.h"

using namespace rivo::widgets;

TEST(BusyPanel, shows_during_the_step_and_hides_after_it_also_when_it_fails) {
    QWidget window;
    auto* panel = new BusyPanel(QStringLiteral("読み込み中です･････"), &window);
    window.show();
    bool seenVisible = false;
    const bool ok = panel->run(
        [&] {
            // Visibility is noted inside the step, the one moment when the panel should be up; the
            // step's own result, false, comes back through run().
            seenVisible = panel->isVisible();
            return false;
        },
        QStringLiteral("登録中です････"));
    EXPECT_FALSE(ok);
    EXPECT_TRUE(seenVisible);
    EXPECT_FALSE(panel->isVisible());
    // The step's own words go with it: the next step without words says the usual ones.
    EXPECT_EQ(panel->text(), QStringLiteral("読み込み中です･････"));

    // The exception must reach the caller unchanged, and the panel must hide on that path too.
    EXPECT_THROW(panel->run([]() -> int { throw std::runtime_error("disk"); }), std::runtime_error);
    EXPECT_FALSE(panel->isVisible());
}

TEST(TabControl, shows_the_page_the_focus_moves_into) {
    QWidget window;
    auto* tabs = new TabControl(&window);
    auto* second = new QWidget;
    auto* box = new QLineEdit(second);
    tabs->addTab(new QWidget, QStringLiteral("一"));
    tabs->addTab(second, QStringLiteral("二"));
    window.show();
    QApplication::setActiveWindow(&window);
    // The tab added first is the current one; without this starting point, index 1 at the end
    // would prove no move.
    ASSERT_EQ(tabs->currentIndex(), 0);
    box->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(tabs->currentIndex(), 1);
}

TEST(Geometry, twips_and_stored_colours_convert_as_the_layouts_meant) {
    // Fifteen twips make a pixel: 135 / 15 = 9 and 720 / 15 = 48, while 3500 / 15 = 233.3 and 980
    // / 15 = 65.3 lose their fractions.
    EXPECT_EQ(twipsRect(135, 720, 3500, 980), QRect(9, 48, 233, 65));
    // Stored colours keep red in the lowest byte: 0x00CDD1D1 is red D1 = 209, green D1 = 209, blue
    // CD = 205.
    EXPECT_EQ(QColor(fromBgr(0x00CDD1D1)), QColor(209, 209, 205));
    // The way back also drops the opaque alpha that qRgb() sets, so the top byte is zero.
    EXPECT_EQ(toBgr(qRgb(255, 128, 128)), 0x008080FFu);
    PictureButton button(QStringLiteral("編集"));
    button.setBackColor(QColor(fromBgr(0x008080FF)));
    EXPECT_EQ(button.backColor(), QColor(255, 128, 128));
}

TEST(PictureButton, a_font_set_from_outside_survives_resizing) {
    PictureButton button(QStringLiteral("戻る"));
    QFont chosen = button.font();
    chosen.setPointSizeF(9.75);
    chosen.setBold(true);
    button.setFont(chosen);
    button.resize(60, 60);
    button.resize(64, 60);
    EXPECT_TRUE(button.font().bold());
    EXPECT_DOUBLE_EQ(button.font().pointSizeF(), 9.75);
}

// How much dark paint a picture puts on the button: opaque black counts 1 a pixel.
double ink(const QPixmap& picture) {
    // ARGB32 keeps colour and alpha apart; in a premultiplied format a half transparent pixel
    // would look darker than it is and be weighed twice.
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // White or fully transparent pixels add nothing; an opaque grey of 128 adds 127 / 255,
            // about 0.5.
            sum += qAlpha(p) / 255.0 * (255 - qGray(p)) / 255.0;
        }
    return sum;
}

TEST(PictureButton, a_disabled_button_shows_its_picture_greyed_out) {
    // The menu's pictures, dark line drawings among them, which the style alone leaves dark.
    for (const QStyle::StandardPixmap sp :
         {QStyle::SP_FileDialogDetailedView, QStyle::SP_FileDialogListView, QStyle::SP_FileIcon,
          QStyle::SP_DialogSaveButton, QStyle::SP_DirIcon, QStyle::SP_ArrowUp,
          QStyle::SP_DialogApplyButton, QStyle::SP_BrowserReload, QStyle::SP_ComputerIcon}) {
        PictureButton button(QStringLiteral("売上一覧"));
        button.setPicture(button.style()->standardIcon(sp));
        const QSize size = button.iconSize();
        const double normal = ink(button.icon().pixmap(size, QIcon::Normal));
        const double disabled = ink(button.icon().pixmap(size, QIcon::Disabled));
        ASSERT_GT(normal, 0) << sp;
        // A picture with 100 of ink must come down below 40 when disabled, by getting paler, more
        // transparent or both.
        EXPECT_LT(disabled, normal * 0.4) << sp << ": " << disabled << " of " << normal;
    }
}
