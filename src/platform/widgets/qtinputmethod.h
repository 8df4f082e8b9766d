#pragma once

#include "platform/widgets/inputmethod.h"

namespace rivo::widgets {

// The Qt switch: the widget's input-method flag and hints, then the platform's input
// method is told to look again. A widget without input (null) is passed over.
class QtInputMethod : public InputMethod {
public:
    void setOpen(QWidget* window, bool open) override;
};

}  // namespace rivo::widgets
