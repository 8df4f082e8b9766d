/*
 * Each box shown is recorded, then uses up at most one queued answer, oldest first.
 */
#include "support/scriptedmessagesink.h"

namespace rivo::test {

bool ScriptedMessageSink::show(const core::Message& message) {
    shown.append(message);
    if (!m_answers.isEmpty()) return m_answers.dequeue();
    return message.style == core::MessageStyle::AskYesFirst;
}

}  // namespace rivo::test
