/*
 * Turns a bevel choice into QFrame style flags and hands twips geometry on to placeTwips().
 */
#include "platform/widgets/frame3d.h"

#include "platform/widgets/twips.h"

namespace rivo::widgets {

Frame3D::Frame3D(QWidget* parent, Bevel bevel) : QFrame(parent) {
    setBevel(bevel);
    // Flat draws no frame but keeps this width, so a later switch to Raised or Sunken has its two
    // pixels again.
    setLineWidth(2);
    setAutoFillBackground(true);
}

void Frame3D::setBevel(Bevel bevel) {
    switch (bevel) {
        case Bevel::Raised:
            setFrameStyle(QFrame::Panel | QFrame::Raised);
            break;
        case Bevel::Sunken:
            setFrameStyle(QFrame::Panel | QFrame::Sunken);
            break;
        case Bevel::Flat:
            setFrameStyle(QFrame::NoFrame);
            break;
    }
}

void Frame3D::setTwipsGeometry(int left, int top, int width, int height) {
    placeTwips(this, left, top, width, height);
}

}  // namespace rivo::widgets
