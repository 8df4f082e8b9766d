/*
 * Composes the operator's messages from a fixed table and shows them through the context's sink.
 * ShowMsg picks the operation of a category, which has showRow find the row, fill in the subject
 * and ask the sink. The functions for failed steps, failed reads and refused prints come in
 * through MsgOther with finished sentences, under the kind "メッセージ", whose row puts nothing around
 * them. An answer counts only for a question, so a notice gives false whatever the sink returns.
 */
#include "core/messages/showmsg.h"

#include <array>

#include "core/context.h"
#include "core/datafile/noroom.h"
#include "core/messages/defaultanswersink.h"

namespace rivo::core {

namespace {

// One row of the catalogue. A row with usesText shows prefix + text + suffix with the
// caller's text untouched (not trimmed); a row without it shows prefix alone.
struct CatalogueRow {
    const char16_t* category;
    // Unique within its category: showRow stops at the first row that matches both.
    const char16_t* kind;
    // When false, the caller's text is dropped without notice, so a subject passed to such a row
    // is never seen.
    bool usesText;
    const char16_t* prefix;
    const char16_t* suffix;
    const char16_t* title;
    // Sets the buttons and the default one, and through isQuestion whether the answer reaches the
    // caller.
    MessageStyle style;
};

using S = MessageStyle;

// The spaces inside the texts are half-width and part of the message ("登録" "完了" has two
// after its first word).
constexpr std::array kCatalogue{
    CatalogueRow{u"登録", u"確認", true, u"", u" を登録します。よろしいですか", u"登録の確認",
                 S::AskYesFirst},
    CatalogueRow{u"登録", u"メッセージ確認", true, u"", u"よろしいですか", u"登録の確認",
                 S::AskYesFirst},
    CatalogueRow{u"登録", u"完了", true, u"データ  ", u" を登録しました。", u"登録完了", S::Notice},
    CatalogueRow{u"登録", u"チェック", false, u"入力必須項目が空白です。", u"",
                 u"入力項目のチェック", S::Notice},
    CatalogueRow{u"登録", u"商品未登録", false, u"登録商品データがありません。", u"",
                 u"入力項目のチェック", S::Notice},
    CatalogueRow{u"削除", u"確認", false, u"すべてのデータを削除します。よろしいですか", u"",
                 u"削除の確認", S::AskNoFirst},
    CatalogueRow{u"削除", u"伝票確認", true, u"伝票 ", u" を削除します。よろしいですか",
                 u"削除の確認", S::AskNoFirst},
    CatalogueRow{u"削除", u"伝票確認2", true, u"", u" を削除します。よろしいですか", u"削除の確認",
                 S::AskNoFirst},
    CatalogueRow{u"削除", u"メッセージ確認", true, u"", u"よろしいですか", u"削除の確認",
                 S::AskNoFirst},
    CatalogueRow{u"削除", u"完了", true, u"データ ", u" を削除しました。", u"削除の完了",
                 S::Notice},
    CatalogueRow{u"削除", u"伝票完了2", true, u"", u" を削除しました。", u"削除の完了", S::Notice},
    CatalogueRow{u"削除", u"削除不可能", true, u"", u"削除できません。", u"削除の拒否", S::Notice},
    CatalogueRow{u"入力", u"必須入力なし", true, u"", u"指定されていません。確認してください",
                 u"入力注意", S::Warning},
    CatalogueRow{u"入力", u"重複", true, u"", u"が重複しています。確認してください", u"入力注意",
                 S::Warning},
    CatalogueRow{u"入力", u"範囲外", true, u"", u"が指定範囲外です。確認してください", u"入力注意",
                 S::Warning},
    CatalogueRow{u"入力", u"区分なし", false, u"区分が指定されていません。区分を指定してください",
                 u"", u"入力注意", S::Warning},
    CatalogueRow{u"行指定", u"指定なし", false, u"行が指定されていません。行指定してください。",
                 u"", u"入力注意", S::Warning},
    CatalogueRow{u"印刷", u"確認", true, u"", u"を印刷します。よろしいですか", u"印刷の確認",
                 S::AskNoFirst},
    CatalogueRow{u"その他", u"メッセージ", true, u"", u"", u"メッセージ", S::Notice},
    CatalogueRow{u"その他", u"確認", true, u"", u"、よろしいですか", u"確認", S::AskYesFirst},
    CatalogueRow{u"その他", u"ファイルなし", true, u"", u"がありません。確認してください。",
                 u"キーチェック", S::Notice},
    CatalogueRow{u"その他", u"コピー完了", true, u"", u"コピーしました。", u"コピー完了",
                 S::Notice},
    CatalogueRow{u"その他", u"読込み完了", true, u"", u"読込みしました。", u"読込完了", S::Notice},
};

// Finds the row by exact match of category and kind, composes the message and returns the
// operator's answer. For "登録" "完了" with the text "A-1", the message reads "データ  A-1 を登録しました。"
// under the title "登録完了".
bool showRow(Context& ctx, const char16_t* category, const QString& kind, const QString& text) {
    const QString cat = QString::fromUtf16(category);
    for (const CatalogueRow& row : kCatalogue) {
        if (QString::fromUtf16(row.category) != cat || QString::fromUtf16(row.kind) != kind)
            continue;
        Message message;
        // Category and kind go along unchanged, so a sink can answer by the row and need not read
        // the composed text.
        message.category = cat;
        message.kind = kind;
        message.text = row.usesText
                           ? QString::fromUtf16(row.prefix) + text + QString::fromUtf16(row.suffix)
                           : QString::fromUtf16(row.prefix);
        message.title = QString::fromUtf16(row.title);
        message.style = row.style;
        // A context without a sink gets the default one, which answers at once; a question then
        // comes out as its default button.
        MessageSink& sink = ctx.messages ? *ctx.messages : defaultMessageSink();
        const bool yes = sink.show(message);
        // The style is asked first, so a sink that returns true for a notice cannot pass for a
        // Yes.
        return isQuestion(row.style) && yes;
    }
    // An unknown kind shows nothing and reads as No, so a caller that misspells the kind of a
    // question gets a refusal without the operator having been asked.
    return false;
}

}  // namespace

// This and the five operations below fix the category, which must be spelled as in kCatalogue, or
// no row is found and nothing is shown.
bool MsgEntry(Context& ctx, const QString& kind, const QString& text) {
    return showRow(ctx, u"登録", kind, text);
}
bool MsgDelete(Context& ctx, const QString& kind, const QString& text) {
    return showRow(ctx, u"削除", kind, text);
}
bool MsgInput(Context& ctx, const QString& kind, const QString& text) {
    return showRow(ctx, u"入力", kind, text);
}
bool MsgLineSelect(Context& ctx, const QString& kind, const QString& text) {
    return showRow(ctx, u"行指定", kind, text);
}
bool MsgPrint(Context& ctx, const QString& kind, const QString& text) {
    return showRow(ctx, u"印刷", kind, text);
}
bool MsgOther(Context& ctx, const QString& kind, const QString& text) {
    return showRow(ctx, u"その他", kind, text);
}

// For callers that hold the category as a value. The operation gets kind and text untouched, so
// the result is the same as calling it directly.
bool ShowMsg(Context& ctx, const QString& category, const QString& kind, const QString& text) {
    using Op = bool (*)(Context&, const QString&, const QString&);
    struct Route {
        const char16_t* category;
        Op op;
    };
    // A new category needs an entry here as well as its rows in kCatalogue; without one ShowMsg
    // returns false and shows nothing, even though the rows exist.
    static constexpr std::array kRoutes{
        Route{u"登録", MsgEntry},        Route{u"削除", MsgDelete}, Route{u"入力", MsgInput},
        Route{u"行指定", MsgLineSelect}, Route{u"印刷", MsgPrint},  Route{u"その他", MsgOther},
    };
    for (const Route& route : kRoutes)
        if (QString::fromUtf16(route.category) == category) return route.op(ctx, kind, text);
    return false;
}

namespace {

// A step the data file's disk refused says so: making room is what helps, not a second try.
void showStepFailed(Context& ctx, const char16_t* failed, const QString& cannot,
                    const QString& again) {
    // The cause is taken from the data file's last failure, not from the caller, so that must
    // still be the failure of this step when this runs. `cannot` and `again` are used only for
    // lack of room, `failed` only for the other causes.
    MsgOther(ctx, QStringLiteral("メッセージ"),
             ctx.DataDb.lastFailureLackedRoom()
                 ? NoRoomMessage(ctx.paths.DataFolder, 0, cannot, again)
                 : QString::fromUtf16(failed));
}

}  // namespace

// Call it after the rollback: the usual text tells the operator that the data is unchanged.
void ShowRegisterFailed(Context& ctx) {
    showStepFailed(ctx, kRegisterFailedText, QStringLiteral("登録できません"),
                   QStringLiteral("もう一度登録してください"));
}

void ShowDeleteFailed(Context& ctx) {
    showStepFailed(ctx, kDeleteFailedText, QStringLiteral("削除できません"),
                   QStringLiteral("もう一度削除してください"));
}

// Tells the failure when it happens; RowsRead::note calls it. A later attempt to use the rows is
// answered by ShowNotReadRefusal instead.
void ShowReadFailed(Context& ctx) {
    MsgOther(ctx, QStringLiteral("メッセージ"), QString::fromUtf16(kReadFailedText));
}

void ShowPrintDataFailed(Context& ctx) {
    MsgOther(ctx, QStringLiteral("メッセージ"), QString::fromUtf16(kPrintDataFailedText));
}

void ShowPrintFailed(Context& ctx) {
    MsgOther(ctx, QStringLiteral("メッセージ"), QString::fromUtf16(kPrintFailedText));
}

// Picks the sentence for the refusal, puts in the queue's name and adds the print system's words
// on a second line if there are any. It only builds the text; ShowPrintRefused shows it.
QString PrintRefusedText(const QString& queue, report::PrintRefusal refusal,
                         const QString& reason) {
    using Refusal = report::PrintRefusal;
    // The general sentence stands for Other, and for a value the switch does not list.
    const char16_t* sentence = kPrintRefusedText;
    switch (refusal) {
        case Refusal::Other:
            break;
        case Refusal::NotAccepting:
            sentence = kPrintNotAcceptingText;
            break;
        case Refusal::NotFound:
            sentence = kPrintQueueNotFoundText;
            break;
        case Refusal::NotAllowed:
            sentence = kPrintNotAllowedText;
            break;
        case Refusal::Quota:
            sentence = kPrintQuotaText;
            break;
        case Refusal::NoPrintSystem:
            sentence = kPrintSystemDownText;
            break;
    }
    // Each of the sentences has one %1, for the queue. The reason is filled into its own template
    // below and joined afterwards, so a "%1" in the queue's name is not taken for its place.
    QString text = QString::fromUtf16(sentence).arg(queue);
    // A reason of nothing but white space counts as none, so no empty pair of brackets is shown. "
    // offline " gives the second line "（印刷システムの応答: offline）".
    if (!reason.trimmed().isEmpty())
        text += u'\n' + QString::fromUtf16(kPrintSystemWordsText).arg(reason.trimmed());
    return text;
}

void ShowPrintRefused(Context& ctx, const QString& queue, report::PrintRefusal refusal,
                      const QString& reason) {
    MsgOther(ctx, QStringLiteral("メッセージ"), PrintRefusedText(queue, refusal, reason));
}

void ShowPrintSourceUnreadable(Context& ctx) {
    MsgOther(ctx, QStringLiteral("メッセージ"), QString::fromUtf16(kPrintSourceUnreadableText));
}

// Said by RowsRead::mayUse when a step wants rows whose last read or write failed; rows from
// before the work file was made again get remadeRefusal instead.
void ShowNotReadRefusal(Context& ctx) {
    MsgOther(ctx, QStringLiteral("メッセージ"), QString::fromUtf16(kNotReadText));
}

}  // namespace rivo::core
