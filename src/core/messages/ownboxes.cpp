/*
 * Shows boxes whose texts come from the caller, past the catalogue and straight to the context's
 * sink. Only AskDisk hands the answer back, as the other two boxes have just an OK.
 */
#include "core/messages/ownboxes.h"

#include "core/context.h"

namespace rivo::core {

namespace {

bool show(Context& ctx, const QString& kind, const QString& title, const QString& text,
          MessageStyle style) {
    // ctx.messages must be set by now; the default sink is not put in its place here, as showRow
    // does.
    return ctx.messages->show({QStringLiteral("ディスク"), kind, text, title, style});
}

}  // namespace

bool AskDisk(Context& ctx, const QString& title, const QString& text) {
    return show(ctx, QStringLiteral("確認"), title, text, MessageStyle::OkCancel);
}

void ShowDiskNotice(Context& ctx, const QString& title, const QString& text) {
    show(ctx, QStringLiteral("完了"), title, text, MessageStyle::Notice);
}

void ShowArchiverBox(Context& ctx, const QString& text) {
    show(ctx, QStringLiteral("書庫"), QString::fromUtf16(kApplicationTitle), text,
         MessageStyle::Plain);
}

}  // namespace rivo::core
