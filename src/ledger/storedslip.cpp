#include "ledger/storedslip.h"

#include "core/context.h"
#include "core/messages/defaultanswersink.h"
#include "core/messages/messagesink.h"
#include "core/messages/showmsg.h"
#include "platform/db/rowreader.h"
#include "platform/types/dbdatetime.h"

namespace rivo::ledger {

bool RefuseUnreadSlip(core::Context& ctx, qint64 number, std::optional<qint64> restoredReadBack) {
    if (restoredReadBack != number) {
        core::MsgOther(ctx, QStringLiteral("メッセージ"),
                       QString::fromUtf16(kUnreadSlipRefusalText));
        return false;
    }
    core::Message ask;
    ask.category = QStringLiteral("その他");
    ask.kind = QStringLiteral("読込み直し確認");
    ask.text = QString::fromUtf16(kRestoredSlipQuestionText);
    ask.title = QStringLiteral("登録の確認");
    // Reading again drops what the operator changed on the screen: Enter keeps it.
    ask.style = core::MessageStyle::AskNoFirst;
    core::MessageSink& sink = ctx.messages ? *ctx.messages : core::defaultMessageSink();
    return sink.show(ask);
}

StoredSlip StoredSlip::read(core::Context& ctx, qint64 slipNumber) {
    StoredSlip s;
    s.number = slipNumber;
    auto& db = ctx.DataDb;
    db::RowReader h(db,
                    QStringLiteral("SELECT \"入力伝票\" FROM \"顧客元帳ヘッダ\" WHERE "
                                   "\"伝票番号\" = ? ORDER BY rowid LIMIT 1"),
                    {slipNumber});
    if (h.next()) {
        s.hasHeader = true;
        s.calendarSlip = h.value(0).toString() == QStringLiteral("C");
        s.salesSlip = h.value(0).toString() == QStringLiteral("U");
    }
    if (!h.ok()) return s;
    // A calendar slip's rows stand on many days, each of which may lie in a period of its own:
    // one row per target and moment, the targets in name order, their moments ascending.
    db::RowReader r(
        db,
        QStringLiteral(
            "SELECT \"請求先名\", \"請求先グループ名\", \"日付\", "
            "MAX(\"入力伝票\" = 'C'), MAX(\"入力伝票\" = 'U') FROM \"顧客元帳\" "
            "WHERE \"伝票番号\" = ? GROUP BY \"請求先名\", \"請求先グループ名\", \"日付\" "
            "ORDER BY \"請求先名\", \"請求先グループ名\", \"日付\""),
        {slipNumber});
    while (r.next()) {
        s.hasRows = true;
        if (r.value(3).toInt() == 1) s.calendarSlip = true;
        if (r.value(4).toInt() == 1) s.salesSlip = true;
        const auto at = fromDbDateTime(r.value(2));
        if (!at) continue;
        const BillTo billTo{r.value(0).toString(), r.value(1).toString()};
        if (s.targets.isEmpty() || s.targets.last().billTo != billTo)
            s.targets.append({billTo, {}});
        s.targets.last().moments.append(*at);
    }
    s.ok = r.ok();
    return s;
}

}  // namespace rivo::ledger
