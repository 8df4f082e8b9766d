#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

#include "ledger/billto.h"

namespace rivo::core {
class Context;
}

namespace rivo::ledger {

// The refusal of a registration that would replace a stored slip its screen did not read back
// (a number proposed or typed before a restore, a bulk deletion or another screen put a slip
// under it). The sales slip and the calendar say the same.
inline constexpr char16_t kUnreadSlipRefusalText[] =
    u"この伝票番号には別の伝票が登録されているため登録できません。他の番号に変えてください";
// The same refusal when the screen had read back the slip of that number before the data file was
// restored: the slip stored there now came from the backup, whatever it holds, so the screen's
// copy may not replace it. The operator is offered to read it again.
inline constexpr char16_t kRestoredSlipQuestionText[] =
    u"この伝票を読み込んだ後にデータが復元されたため、このままでは登録できません。\n"
    u"伝票を読み込み直します（画面で変えた内容は元に戻ります）。よろしいですか";

// Refuses a registration under `number` that would replace a stored slip the screen did not read
// back. `restoredReadBack` is the number the screen had read back before the data file was
// restored: for that number the refusal says so and asks whether to read the slip again (No is
// the default). True when the operator chose to read it again.
[[nodiscard]] bool RefuseUnreadSlip(core::Context& ctx, qint64 number,
                                    std::optional<qint64> restoredReadBack);

// What the ledger holds under one slip number before it is replaced or deleted: whose slip
// it is, and which billing targets and moments its rows touch, so that those are recomputed
// even when the slip moves to another target or date.
struct [[nodiscard]] StoredSlip {
    struct Target {
        BillTo billTo;
        QList<QDateTime> moments;  // every moment its rows stand at, ascending
    };

    bool ok = false;  // the reads went through; the step must not go on without them
    qint64 number = 0;
    bool hasHeader = false;
    bool hasRows = false;
    bool calendarSlip = false;  // the header or any row says "C"
    bool salesSlip = false;     // the header or any row says "U"
    QList<Target> targets;

    static StoredSlip read(core::Context& ctx, qint64 slipNumber);

    // Whether registering under this number would replace a stored slip (a header or any row)
    // that the screen did not read back. `readBack` is the number of the stored slip the screen
    // shows (read back, or just registered there), none for a new slip.
    [[nodiscard]] bool unreadBy(std::optional<qint64> readBack) const {
        return (hasHeader || hasRows) && readBack != number;
    }
};

}  // namespace rivo::ledger
