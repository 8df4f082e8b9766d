/*
 * Turns a Message into a modal QMessageBox, waits for the operator and reduces the answer to one
 * bool. The style picks the icon, the buttons, the default button and, where there are two
 * buttons, what Escape means.
 */
#include "core/ui/qtmessagesink.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/widgets/buttontexts.h"

namespace rivo::core {

bool QtMessageSink::show(const Message& message) {
    QMessageBox box(QApplication::activeWindow());
    // Blocks every window of the application, not just the active one the box belongs to.
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowTitle(message.title);
    box.setText(message.text);
    switch (message.style) {
        case MessageStyle::AskYesFirst:
        case MessageStyle::AskNoFirst:
            box.setIcon(QMessageBox::Question);
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(message.style == MessageStyle::AskYesFirst ? QMessageBox::Yes
                                                                            : QMessageBox::No);
            // Closing the box with Escape or its close button is a No.
            box.setEscapeButton(QMessageBox::No);
            break;
        case MessageStyle::Notice:
        case MessageStyle::Warning:
            box.setIcon(message.style == MessageStyle::Notice ? QMessageBox::Information
                                                              : QMessageBox::Warning);
            box.setStandardButtons(QMessageBox::Ok);
            box.setDefaultButton(QMessageBox::Ok);
            break;
        case MessageStyle::OkCancel:
            box.setIcon(QMessageBox::Warning);
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box.setDefaultButton(QMessageBox::Ok);
            box.setEscapeButton(QMessageBox::Cancel);
            break;
        case MessageStyle::Plain:
            box.setIcon(QMessageBox::NoIcon);
            box.setStandardButtons(QMessageBox::Ok);
            box.setDefaultButton(QMessageBox::Ok);
            break;
    }
    // Must follow the switch, since setStandardButtons creates the buttons whose texts are set
    // here.
    widgets::setJapaneseButtonTexts(box);
    const int answer = box.exec();
    // True needs a Yes, or an OK in the OkCancel style. Notice, Warning and Plain return false
    // even when OK is pressed, so their result says nothing about the operator's choice.
    return answer == QMessageBox::Yes ||
           (message.style == MessageStyle::OkCancel && answer == QMessageBox::Ok);
}

}  // namespace rivo::core
