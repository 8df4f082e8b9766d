#pragma once

#include <memory>

#include "platform/shell/dialogseam.h"

class QProgressDialog;
class QWidget;

namespace rivo::shell {

// The dialogs of the program: Qt's file, folder, colour and printer dialogs, modal.
class QtDialogs : public DialogSeam {
public:
    QtDialogs();
    ~QtDialogs() override;

    [[nodiscard]] bool saveFile(FileDialogInfo& info) override;
    [[nodiscard]] bool openFile(FileDialogInfo& info) override;
    std::optional<QString> browseFolder(const QString& prompt) override;
    int pickColor(int initial) override;
    [[nodiscard]] bool setUpPrinter(QPrinter& printer) override;
    [[nodiscard]] bool confirmReplace(const QString& path) override;
    [[nodiscard]] bool copyProgress(qint64 done, qint64 total) override;

    // "desc|pat|desc|pat|" → "desc (pat);;desc (pat)", and the pair at the 1-based index.
    static QString qtFilter(const QString& filter, int index, QString* selected);
    // The folder a dialog starts in: a drive root such as "c:\" stands for the home folder.
    static QString startFolder(const QString& initialDir);

private:
    std::unique_ptr<QProgressDialog> m_progress;
};

}  // namespace rivo::shell
