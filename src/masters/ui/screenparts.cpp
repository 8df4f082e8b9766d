/*
 * Creates the captions, bevelled boxes, picture buttons and button rows of the master screens,
 * placed in twips inside the parent they are given. Each function returns the new widget, which
 * its Qt parent owns and deletes, so callers keep plain pointers. buttonRow builds on
 * pictureButton and also writes each new button into a member of the caller.
 */
#include "masters/ui/screenparts.h"

#include <QApplication>
#include <QLabel>

#include "core/ui/screenstyle.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/picturebutton.h"

namespace rivo::masters {

using widgets::placeTwips;

QLabel* panelCaption(QWidget* parent, const QString& caption, int left, int top, int width,
                     int height) {
    auto* l = new QLabel(caption, parent);
    l->setFont(widgets::layoutFont(widgets::kPGothic, 11.25));
    widgets::setForeColor(l, core::LabelForeColor);
    l->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    placeTwips(l, left, top, width, height);
    return l;
}

widgets::Frame3D* panelFrame(QWidget* parent, const QString& name, int left, int top, int width,
                             int height, bool raised) {
    auto* f = new widgets::Frame3D(
        parent, raised ? widgets::Frame3D::Bevel::Raised : widgets::Frame3D::Bevel::Sunken);
    f->setObjectName(name);
    core::paintPanel(f);
    f->setTwipsGeometry(left, top, width, height);
    return f;
}

widgets::PictureButton* pictureButton(QWidget* parent, const QString& name, const QString& caption,
                                      QStyle::StandardPixmap picture, int left, int top, int width,
                                      int height) {
    auto* b = new widgets::PictureButton(caption, parent);
    b->setObjectName(name);
    b->setPicture(QApplication::style()->standardIcon(picture));
    b->setFont(widgets::layoutFont(widgets::kPGothic, 9.75));
    placeTwips(b, left, top, width, height);
    return b;
}

QWidget* buttonRow(QWidget* box, const QList<KeyedButton>& buttons, int buttonWidth) {
    constexpr int left = 45, legendTop = 30, legendHeight = 270, buttonHeight = 840;
    auto* legend = new QWidget(box);
    legend->setObjectName(QStringLiteral("Label37"));
    placeTwips(legend, left, legendTop, buttonWidth * int(buttons.size()), legendHeight);
    for (int i = 0; i < buttons.size(); ++i) {
        // The button is stored through the entry's pointer, so the caller's member can be used
        // only after this has run, and the pointer must not be null. Buttons follow each other
        // without a gap: at a width of 1000 the third one (i = 2) stands at 45 + 2000 = 2045, with
        // its top at 30 + 270 = 300.
        const KeyedButton& b = buttons[i];
        *b.member = pictureButton(box, QString::fromUtf16(b.name), QString::fromUtf16(b.caption),
                                  b.picture, left + i * buttonWidth, legendTop + legendHeight,
                                  buttonWidth, buttonHeight);
        auto* key = new QLabel(QString::fromUtf16(b.key), legend);
        key->setFont(widgets::layoutFont(widgets::kPGothic, 9.75));
        key->setAlignment(Qt::AlignCenter);
        // The key label is a child of the legend, which already stands at 45, so that offset is
        // left out here and key i still comes to stand over button i.
        placeTwips(key, i * buttonWidth, 0, buttonWidth, legendHeight);
    }
    return legend;
}

}  // namespace rivo::masters
