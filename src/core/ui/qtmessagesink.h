#pragma once

#include "core/messages/messagesink.h"

namespace rivo::core {

// Shows catalogue messages as modal message boxes over the active window.
class QtMessageSink : public MessageSink {
public:
    [[nodiscard]] bool show(const Message& message) override;
};

}  // namespace rivo::core
