/*
 * Answers without showing or waiting: only AskYesFirst gives true, so an OkCancel prompt ends as
 * cancelled. The one sink is made at the first call and shared.
 */
#include "core/messages/defaultanswersink.h"

namespace rivo::core {

bool DefaultAnswerSink::show(const Message& message) {
    return message.style == MessageStyle::AskYesFirst;
}

MessageSink& defaultMessageSink() {
    static DefaultAnswerSink sink;
    return sink;
}

}  // namespace rivo::core
