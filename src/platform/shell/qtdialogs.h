#pragma once

#include "platform/shell/dialogseam.h"

class QWidget;

namespace rivo::shell {

// The dialogs of the program: Qt's file, folder, colour and printer dialogs, modal.
class QtDialogs : public DialogSeam {
public:
    bool saveFile(FileDialogInfo& info) override;
    bool openFile(FileDialogInfo& info) override;
    std::optional<QString> browseFolder(const QString& prompt) override;
    int pickColor(int initial) override;
    bool setUpPrinter(QPrinter& printer) override;

    // "desc|pat|desc|pat|" → "desc (pat);;desc (pat)", and the pair at the 1-based index.
    static QString qtFilter(const QString& filter, int index, QString* selected);
};

}  // namespace rivo::shell
