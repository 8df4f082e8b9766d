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
    bool confirmReplace(const QString& path) override;
    bool copyProgress(qint64 done, qint64 total) override;

    QQueue<QString> files;    // chosen paths for save and open
    QQueue<QString> folders;  // chosen folders
    QQueue<int> colors;       // chosen colours
    QQueue<bool> printers;    // printer set-up answers
    QQueue<bool> replaces;    // answers to the replace question
    int stopCopyAfter = -1;   // progress calls after which a copy is stopped; -1 never
    // "save:<title>", "open:<title>", "folder:<prompt>", "color", "printer", "replace:<path>"
    QStringList asked;
};

}  // namespace rivo::test
