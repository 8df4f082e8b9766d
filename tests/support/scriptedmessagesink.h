#pragma once

#include <QList>
#include <QQueue>

#include "core/messages/messagesink.h"

namespace rivo::test {

// Stands in for the operator at a message box: records every message shown and answers
// from a queue (true = Yes or OK). With the queue empty it answers the default button, as
// pressing Enter would, but Cancel for an OkCancel box, whose OK would retry for ever.
class ScriptedMessageSink : public core::MessageSink {
public:
    bool show(const core::Message& message) override;

    void answer(bool yes) { m_answers.enqueue(yes); }

    QList<core::Message> shown;

private:
    QQueue<bool> m_answers;
};

}  // namespace rivo::test
