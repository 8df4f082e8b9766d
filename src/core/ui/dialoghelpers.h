#pragma once

#include <QString>
#include <QVariant>

#include "platform/shell/filedialoginfo.h"

class QWidget;

namespace rivo::core {

class Context;

// The standard dialogs as the screens call them, through ctx.dialogs.

// Non-zero when a file was chosen (info.FilePath holds it). On cancel FilePath holds the
// proposed name, as the dialog's buffer did.
int ShowSaveDialog(Context& ctx, shell::FileDialogInfo& info);
int ShowOpenDialog(Context& ctx, shell::FileDialogInfo& info);
// The chosen folder, or Null when cancelled.
QVariant BrowseFolder(Context& ctx);
// The chosen colour (red in the low byte), or -1 when cancelled.
int PickColor(Context& ctx, int initialColor);

// Length guard of a text or combo box: every character counts two bytes. Over the limit
// it beeps, cuts the text to limit / 2 characters, puts the focus back and returns false.
[[nodiscard]] bool CheckTextLength(QWidget* control, int limit);

}  // namespace rivo::core
