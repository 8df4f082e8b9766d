#pragma once

class QWidget;

namespace rivo::widgets {

// Switches the Japanese input method of one window or grid on or off: on in text columns,
// off in number columns. Tests put a recording fake in its place.
class InputMethod {
public:
    virtual ~InputMethod() = default;
    virtual void setOpen(QWidget* window, bool open) = 0;
};

}  // namespace rivo::widgets
