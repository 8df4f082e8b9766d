#pragma once

#include <QQueue>
#include <QStringList>

#include "platform/shell/dialogseam.h"

namespace rivo::test {

// Stands in for the operator at the standard dialogs: answers from queues and records what
// was asked. An empty queue answers Cancel.
class ScriptedDialogs : public shell::DialogSeam {
public:
    bool saveFile(shell::FileDialogInfo& info) override;
    bool openFile(shell::FileDialogInfo& info) override;
    std::optional<QString> browseFolder(const QString& prompt) override;
    int pickColor(int initial) override;
    bool setUpPrinter(QPrinter& printer) override;

    QQueue<QString> files;    // chosen paths for save and open
    QQueue<QString> folders;  // chosen folders
    QQueue<int> colors;       // chosen colours
    QQueue<bool> printers;    // printer set-up answers
    QStringList asked;  // "save:<title>", "open:<title>", "folder:<prompt>", "color", "printer"
};

}  // namespace rivo::test
