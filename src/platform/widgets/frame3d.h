#pragma once

#include <QFrame>

namespace rivo::widgets {

// The bevelled panel every screen is built from: the window's one filling panel (the
// 3-D container) and the boxes that group its buttons and fields (the 3-D frame).
class Frame3D : public QFrame {
    Q_OBJECT
public:
    enum class Bevel { Raised, Sunken, Flat };

    explicit Frame3D(QWidget* parent = nullptr, Bevel bevel = Bevel::Raised);
    void setBevel(Bevel bevel);
    // Places the panel in twips (panels are shown, hidden and resized at run time).
    void setTwipsGeometry(int left, int top, int width, int height);
};

}  // namespace rivo::widgets
