#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <utility>

#include "platform/widgets/inputmethod.h"

namespace rivo::test {

// Records every input-method switch a screen makes, in order.
class RecordingInputMethod : public widgets::InputMethod {
public:
    void setOpen(QWidget* window, bool open) override { calls.append({window, open}); }
    QList<std::pair<QPointer<QWidget>, bool>> calls;
};

}  // namespace rivo::test
