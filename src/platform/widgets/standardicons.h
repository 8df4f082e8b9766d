#pragma once

#include <QIcon>
#include <QStyle>

namespace rivo::widgets {

// The application style's standard icon, read from its image files once per run: the style
// reads them again at every call, which cost a screen with a row of buttons several
// milliseconds at each opening.
QIcon standardIcon(QStyle::StandardPixmap which);

}  // namespace rivo::widgets
