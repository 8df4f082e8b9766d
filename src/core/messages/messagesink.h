#pragma once

#include <QString>

namespace rivo::core {

// How a message box looks and what Enter answers: the four shapes every catalogue row uses.
enum class MessageStyle {
    AskYesFirst,  // Yes, No; question icon; Yes is the default button
    AskNoFirst,   // Yes, No; question icon; No is the default button
    Notice,       // OK; information icon
    Warning,      // OK; exclamation icon
    // OK, Cancel; exclamation icon; OK is the default button and answers true. The floppy
    // disk prompts, which retry on OK: a sink that answers for no one says Cancel.
    OkCancel,
    Plain,  // OK; no icon (the archiver's result boxes)
};

[[nodiscard]] bool isQuestion(MessageStyle style);

// One composed message, ready to show. Category and kind travel along so a scripted
// answerer can tell which catalogue row asked.
struct Message {
    QString category;
    QString kind;
    QString text;
    QString title;
    MessageStyle style = MessageStyle::Notice;
};

// The one place the program waits for the operator to read a message: a modal message box
// in the program, a scripted answerer in tests.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    // Shows the message and waits; true when the operator answered Yes (OK in an OkCancel box).
    [[nodiscard]] virtual bool show(const Message& message) = 0;
};

}  // namespace rivo::core
