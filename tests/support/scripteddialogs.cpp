/*
 * Logs each question before looking at its answer queue, so a cancelled one is recorded too; copy
 * progress alone goes unlogged and runs on a countdown.
 */
#include "support/scripteddialogs.h"

namespace rivo::test {

bool ScriptedDialogs::saveFile(shell::FileDialogInfo& info) {
    asked << QStringLiteral("save:") + info.Title;
    if (files.isEmpty()) return false;
    info.FilePath = files.dequeue();
    return true;
}

// Takes from the same queue as saveFile, so paths must be queued in the order the dialogs come up.
bool ScriptedDialogs::openFile(shell::FileDialogInfo& info) {
    asked << QStringLiteral("open:") + info.Title;
    if (files.isEmpty()) return false;
    info.FilePath = files.dequeue();
    return true;
}

std::optional<QString> ScriptedDialogs::browseFolder(const QString& prompt) {
    asked << QStringLiteral("folder:") + prompt;
    if (folders.isEmpty()) return std::nullopt;
    return folders.dequeue();
}

int ScriptedDialogs::pickColor(int) {
    asked << QStringLiteral("color");
    return colors.isEmpty() ? -1 : colors.dequeue();
}

bool ScriptedDialogs::setUpPrinter(QPrinter&) {
    asked << QStringLiteral("printer");
    return !printers.isEmpty() && printers.dequeue();
}

bool ScriptedDialogs::confirmReplace(const QString& path) {
    asked << QStringLiteral("replace:") + path;
    return !replaces.isEmpty() && replaces.dequeue();
}

bool ScriptedDialogs::copyProgress(qint64, qint64) {
    if (stopCopyAfter < 0) return true;
    // Set to 2, two calls return true and the third false; that third call leaves -1, so later
    // calls return true again.
    return stopCopyAfter-- > 0;
}

}  // namespace rivo::test
