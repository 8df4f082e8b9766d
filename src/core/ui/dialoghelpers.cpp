/*
 * Passes the screens' dialog calls on to ctx.dialogs, answering as for a cancel when there is no
 * dialog object, and cuts over-long text in entry boxes.
 */
#include "core/ui/dialoghelpers.h"

#include <QComboBox>
#include <QLineEdit>

#include "core/context.h"
#include "platform/shell/dialogseam.h"
#include "platform/widgets/beep.h"

namespace rivo::core {

int ShowSaveDialog(Context& ctx, shell::FileDialogInfo& info) {
    // Set before the call, so the proposed name is there even when no dialog can be shown.
    info.FilePath = info.DefaultName;
    info.FileTitle.clear();
    return ctx.dialogs && ctx.dialogs->saveFile(info) ? 1 : 0;
}

int ShowOpenDialog(Context& ctx, shell::FileDialogInfo& info) {
    info.FilePath.clear();
    info.FileTitle.clear();
    return ctx.dialogs && ctx.dialogs->openFile(info) ? 1 : 0;
}

QVariant BrowseFolder(Context& ctx) {
    if (!ctx.dialogs) return {};
    const auto folder = ctx.dialogs->browseFolder(QStringLiteral("フォルダを指定して下さい。"));
    return folder ? QVariant(*folder) : QVariant();
}

int PickColor(Context& ctx, int initialColor) {
    return ctx.dialogs ? ctx.dialogs->pickColor(initialColor) : -1;
}

// Works on code points, so a surrogate pair is not cut in half. With limit 7, four characters
// count 8 and are cut to 7 / 2 = 3. A control of neither type reads as empty text.
bool CheckTextLength(QWidget* control, int limit) {
    auto* line = qobject_cast<QLineEdit*>(control);
    auto* combo = qobject_cast<QComboBox*>(control);
    const QString text = line ? line->text() : combo ? combo->currentText() : QString();
    // Every character counts two bytes; a character outside the basic plane is still one.
    const QList<uint> characters = text.toUcs4();
    if (characters.size() * 2 <= limit) return true;
    widgets::beep();
    const QString cut =
        QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), limit / 2);
    if (line) line->setText(cut);
    if (combo) combo->setEditText(cut);
    control->setFocus();
    return false;
}

}  // namespace rivo::core
