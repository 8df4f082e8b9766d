#pragma once

#include <QString>
#include <optional>

#include "platform/shell/filedialoginfo.h"

class QPrinter;

namespace rivo::shell {

// Every standard dialog the program waits in: the Qt dialogs in the program, a scripted
// answerer in tests.
class DialogSeam {
public:
    virtual ~DialogSeam() = default;
    // True when a file was chosen; FilePath then holds it. On cancel FilePath is left as it
    // was (the save dialog's proposed name).
    [[nodiscard]] virtual bool saveFile(FileDialogInfo& info) = 0;
    [[nodiscard]] virtual bool openFile(FileDialogInfo& info) = 0;
    // The chosen folder, nullopt on cancel.
    virtual std::optional<QString> browseFolder(const QString& prompt) = 0;
    // The chosen colour as red + green·256 + blue·65536; -1 on cancel.
    virtual int pickColor(int initial) = 0;
    // Lets the operator choose and set up the printer; false on cancel.
    [[nodiscard]] virtual bool setUpPrinter(QPrinter& printer) = 0;
    // The question before a file copy replaces the existing `path`; true to replace. A seam
    // that asks no one keeps the file.
    [[nodiscard]] virtual bool confirmReplace(const QString& path) {
        (void)path;
        return false;
    }
    // How far a file copy has come (bytes); false when the operator stops it. Called with 0
    // first and with done == total last.
    [[nodiscard]] virtual bool copyProgress(qint64 done, qint64 total) {
        (void)done;
        (void)total;
        return true;
    }
};

}  // namespace rivo::shell
