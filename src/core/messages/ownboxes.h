#pragma once

#include <QString>

namespace rivo::core {

class Context;

// The message boxes that bring their own texts and titles instead of a catalogue row: the
// floppy backup's and restore's disk prompts and results and the archiver's result boxes,
// shown through ctx.messages under the category "ディスク".
inline constexpr char16_t kFloppySaveTitle[] = u"フロッピーディスクへの保存";
inline constexpr char16_t kFloppyReadTitle[] = u"フロッピーディスクの読込";
inline constexpr char16_t kFloppyCheckTitle[] = u"フロッピーディスクのチェック";
// The program's own title, which the archiver's result boxes carry.
inline constexpr char16_t kApplicationTitle[] = u"RIVO販売Sellora";

// A warning with OK and Cancel, OK the default; true for OK.
[[nodiscard]] bool AskDisk(Context& ctx, const QString& title, const QString& text);
// An information box with OK.
void ShowDiskNotice(Context& ctx, const QString& title, const QString& text);
// A box without icon under the program's title, with OK.
void ShowArchiverBox(Context& ctx, const QString& text);

}  // namespace rivo::core
