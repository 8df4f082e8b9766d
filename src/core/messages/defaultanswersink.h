#pragma once

#include "core/messages/messagesink.h"

namespace rivo::core {

// Answers every message with its default button at once, so a context without a screen
// never blocks: Yes for AskYesFirst, No for AskNoFirst, Cancel for OkCancel (its OK would
// retry for ever), OK otherwise.
class DefaultAnswerSink : public MessageSink {
public:
    [[nodiscard]] bool show(const Message& message) override;
};

// The sink a context uses until the program or a test sets its own.
MessageSink& defaultMessageSink();

}  // namespace rivo::core
