/*
 * Names the styles whose answer counts; showRow turns the answer to the others into false.
 */
#include "core/messages/messagesink.h"

namespace rivo::core {

bool isQuestion(MessageStyle style) {
    return style == MessageStyle::AskYesFirst || style == MessageStyle::AskNoFirst ||
           style == MessageStyle::OkCancel;
}

}  // namespace rivo::core
