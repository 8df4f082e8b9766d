#include "slip/slipcheck.h"

#include "core/messages/showmsg.h"
#include "core/totallimit.h"
#include "slip/salesslip.h"
#include "slip/slipregistration.h"
#include "slip/sliptotals.h"

namespace rivo::slip {

MissingField EntryCheck(core::Context& ctx, const SalesSlip& slip) {
    if (!slip.linesRead) {
        core::ShowReadFailed(ctx);
        return MissingField::FirstLine;
    }
    MissingField missing = MissingField::None;
    if (slip.txt伝票番号.trimmed().isEmpty())
        missing = MissingField::SlipNumber;
    else if (!slip.txt日付.isValid())
        missing = MissingField::Date;
    else if (slip.cmb顧客名.isEmpty())
        missing = MissingField::Customer;
    // The posting's own blank rule: a first line it would skip (blanks only, full-width ones
    // too) would leave a header without lines.
    else if (slip.lines.isEmpty() || !slip.lines.first().isPosted())
        missing = MissingField::FirstLine;

    if (missing == MissingField::FirstLine)
        core::MsgEntry(ctx, QStringLiteral("商品未登録"), QStringLiteral(""));
    else if (missing != MissingField::None)
        core::MsgEntry(ctx, QStringLiteral("チェック"), QStringLiteral(""));
    // A number registration would refuse is refused before the slip is printed under it.
    else if (const auto refusal = NumberRefusal(ctx, slip))
        missing = *refusal == RegisterOutcome::ReadAgain ? MissingField::ReadAgain
                                                         : MissingField::SlipNumber;
    else if (const auto beyond = SlipTotalBeyondLimit(ctx, slip)) {
        core::ShowTotalTooLarge(ctx, *beyond);
        missing = MissingField::Totals;
    }
    return missing;
}

bool PrintCheck(core::Context& ctx, const SalesSlip& slip) {
    const auto beyond = SlipTotalBeyondLimit(ctx, slip);
    if (beyond) core::ShowTotalTooLargeToPrint(ctx, *beyond);
    return !beyond;
}

}  // namespace rivo::slip
