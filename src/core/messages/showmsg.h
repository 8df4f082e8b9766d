#pragma once

#include <QString>

namespace rivo::core {

class Context;

// The message catalogue: a caller names a category, a kind and its subject text; the
// catalogue composes the message, title and buttons and shows them through ctx.messages.
// The answer is true only when a question was answered Yes; notices, warnings and any
// category or kind not in the catalogue (which shows nothing) give false.
bool ShowMsg(Context& ctx, const QString& category, const QString& kind, const QString& text);

// One operation per category, taking (kind, text); ShowMsg only routes to them.
bool MsgEntry(Context& ctx, const QString& kind, const QString& text);       // "登録"
bool MsgDelete(Context& ctx, const QString& kind, const QString& text);      // "削除"
bool MsgInput(Context& ctx, const QString& kind, const QString& text);       // "入力"
bool MsgLineSelect(Context& ctx, const QString& kind, const QString& text);  // "行指定"
bool MsgPrint(Context& ctx, const QString& kind, const QString& text);       // "印刷"
bool MsgOther(Context& ctx, const QString& kind, const QString& text);       // "その他"

// A multi-row step that was rolled back says so, so the operator never takes a failed
// step for a finished one; shown as a one-off notice ("その他" "メッセージ").
inline constexpr char16_t kRegisterFailedText[] =
    u"登録できませんでした。データは変更されていません。";
inline constexpr char16_t kDeleteFailedText[] =
    u"削除できませんでした。データは変更されていません。";
void ShowRegisterFailed(Context& ctx);
void ShowDeleteFailed(Context& ctx);

}  // namespace rivo::core
