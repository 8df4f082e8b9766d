#pragma once

#include <QString>

#include "platform/report/printrefusal.h"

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
// step for a finished one; shown as a one-off notice ("その他" "メッセージ"). One whose last
// failure on the data file found no room says that instead (NoRoomMessage, the data folder).
inline constexpr char16_t kRegisterFailedText[] =
    u"登録できませんでした。データは変更されていません。";
inline constexpr char16_t kDeleteFailedText[] =
    u"削除できませんでした。データは変更されていません。";
void ShowRegisterFailed(Context& ctx);
void ShowDeleteFailed(Context& ctx);

// A read or fill of a screen's rows that failed: the screen is left holding nothing it could
// register or print, and says so; registering, printing or deleting from those rows is then
// refused until a read succeeds.
inline constexpr char16_t kReadFailedText[] =
    u"データを読み込めませんでした。もう一度読み込んでください。";
inline constexpr char16_t kNotReadText[] =
    u"データを読み込めなかったため、表示中の内容は使えません。もう一度読み込んでください。";
void ShowReadFailed(Context& ctx);
// A print whose rows could not be written to its print table is not run: an earlier print's
// rows would print in their place.
inline constexpr char16_t kPrintDataFailedText[] =
    u"印刷用のデータを作成できなかったため、印刷を中止しました。";
void ShowPrintDataFailed(Context& ctx);
// A print the system refused: the printer's error state, a job its queue refused, a file
// that cannot be written. Whatever the step registered stays registered.
inline constexpr char16_t kPrintFailedText[] =
    u"印刷できませんでした。プリンタの状態か、出力先のファイルを確かめてください。";
void ShowPrintFailed(Context& ctx);
// A job the print queue refused, or a queue that is gone: names the queue and what the refusal
// means, then the print system's own words for whoever looks after the printers. The run ends
// there and uses up no receipt number.
inline constexpr char16_t kPrintRefusedText[] =
    u"プリンタ「%1」が印刷を受け付けませんでした。印刷を中止しました。";
inline constexpr char16_t kPrintNotAcceptingText[] =
    u"プリンタ「%1」は印刷を受け付けない設定になっています。印刷を中止しました。";
inline constexpr char16_t kPrintQueueNotFoundText[] =
    u"プリンタ「%1」が見つかりません（削除されたか、名前が変わった可能性があります）。"
    u"印刷を中止しました。";
inline constexpr char16_t kPrintNotAllowedText[] =
    u"プリンタ「%1」に印刷する権限がありません。印刷を中止しました。";
inline constexpr char16_t kPrintQuotaText[] =
    u"プリンタ「%1」で印刷できる量の上限に達しています。印刷を中止しました。";
inline constexpr char16_t kPrintSystemDownText[] =
    u"印刷システムが動いていないため、プリンタ「%1」に印刷できませんでした。"
    u"印刷を中止しました。";
// The print system's own words, after the sentence above.
inline constexpr char16_t kPrintSystemWordsText[] = u"（印刷システムの応答: %1）";
[[nodiscard]] QString PrintRefusedText(const QString& queue, report::PrintRefusal refusal,
                                       const QString& reason);
void ShowPrintRefused(Context& ctx, const QString& queue, report::PrintRefusal refusal,
                      const QString& reason);
// The rows a form prints could not be read: the empty form is not printed in their place.
inline constexpr char16_t kPrintSourceUnreadableText[] =
    u"印刷するデータを読み込めなかったため、印刷を中止しました。";
void ShowPrintSourceUnreadable(Context& ctx);
void ShowNotReadRefusal(Context& ctx);
// A step refused because the work file was made again after the screen read its rows: the
// tables under the screen no longer hold what it shows. The refusal names the step, then says
// the screen was read again (its refill ran) or asks for a read.
inline constexpr char16_t kRemadeRegisterText[] =
    u"作業用のデータを作り直したため、画面の内容を登録できません。";
inline constexpr char16_t kRemadeDeleteText[] =
    u"作業用のデータを作り直したため、画面の内容で削除できません。";
inline constexpr char16_t kRemadePrintText[] =
    u"作業用のデータを作り直したため、画面の内容を印刷できません。";
inline constexpr char16_t kRemadeRefilledText[] =
    u"画面を読み込み直しました。内容を確かめてもう一度操作してください。";
inline constexpr char16_t kRemadeReadAgainText[] = u"もう一度読み込んでください。";

}  // namespace rivo::core
