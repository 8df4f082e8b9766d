#pragma once

#include <QString>

namespace rivo::core {

// Which screen and button asked for the hint window: set by every hint button, read by the
// hint window when it loads.
struct HintContext {
    QString HintFormName;   // the screen's name, or "メモ" for the main menu's memo
    QString HintCtlName;    // the pressed button's name
    QString HintFormTitle;  // the screen's caption
};

}  // namespace rivo::core
