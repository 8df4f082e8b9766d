/*
 * Creates the frames, captions and buttons of the lookup dialogs, placed in twips relative to the
 * parent passed in. The widgets belong to that Qt parent, so callers keep plain pointers and don't
 * delete them.
 */
#include "lookup/common/ui/dialogparts.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "platform/widgets/buttonarray.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/twips.h"

namespace rivo::lookup {

using widgets::placeTwips;

widgets::Frame3D* lookupFrame(const QString& name, QWidget* parent, int x, int y, int w, int h) {
    auto* f = new widgets::Frame3D(parent);
    f->setObjectName(name);
    placeTwips(f, x, y, w, h);
    return f;
}

QLabel* captionLabel(const QString& text, QWidget* parent, int x, int y, int w, int h) {
    auto* l = new QLabel(text, parent);
    l->setFont(widgets::layoutFont(widgets::kPGothic, 12));
    widgets::setBackColor(l, QColor::fromRgb(widgets::fromBgr(0xCDD1D1)));
    placeTwips(l, x, y, w, h);
    return l;
}

widgets::PictureButton* commandButton(const QString& name, const QString& caption, QWidget* parent,
                                      int x, int y, int w, int h) {
    auto* b = new widgets::PictureButton(caption, parent);
    b->setObjectName(name);
    placeTwips(b, x, y, w, h);
    return b;
}

widgets::ButtonArray* kanaIndexButtons(KanaIndexKind kind, QWidget* frame, QObject* owner,
                                       const std::function<QPoint(int)>& place) {
    auto* buttons = new widgets::ButtonArray(owner);
    const QStringList captions = kanaCaptions(kind);
    for (int i = 0; i < captions.size(); ++i) {
        auto* b = buttons->add(new QPushButton(captions[i], frame));
        // The buttons share one object name; the index property tells them apart.
        b->setObjectName(QStringLiteral("cmd50"));
        b->setProperty("index", i);
        // In a dialog a push button is auto-default, so without this Enter could press a kana
        // button.
        b->setAutoDefault(false);
        b->setFont(widgets::layoutFont(widgets::kPGothic, 12));
        const QPoint at = place(i);
        placeTwips(b, at.x(), at.y(), 435, 435);
    }
    return buttons;
}

void centerOnScreen(QWidget* dialog) {
    // The dialog needs its final size before this call, as half of it is subtracted. A 520 by 420
    // dialog on a free area of 1920 by 1040 at the origin moves to (700, 310). Without a screen it
    // stays where it is.
    if (QScreen* s = dialog->screen())
        dialog->move(s->availableGeometry().center() - dialog->rect().center());
}

}  // namespace rivo::lookup
