#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

#include "ledger/billto.h"

namespace rivo::core {
class Context;
}

namespace rivo::payments {

enum class [[nodiscard]] PostOutcome{
    Posted,
    NoDate,        // the date box is empty: nothing asked, nothing done
    NoMarkedLine,  // marked posting without a ticked line: reported, the grid stays
    NoLine,        // no line with an amount and none read back to remove: reported, nothing asked
    NamelessLine,  // a line with an amount names no customer: reported, nothing written
    UnbilledLine,  // a line with an amount has no billing target: reported, nothing written
    BadAmount,     // a fraction of a yen or a sum past the limit: reported, nothing written
    Cancelled,     // the operator answered No
    Failed,        // rolled back and reported; the ledger is as it was
};

inline constexpr char16_t kNoPaymentLineText[] =
    u"登録する入金がありません。入金額のある行がないため、何も登録していません。";

// The three ledger steps of the payment slip. Each takes the lines of "w入金伝票" (the
// screen commits its pending edit first), the slip date and the date as the date box shows
// it (for the questions), asks, and runs in one transaction with the balance walks of every
// billing target it touched from the date's PaymentMoment: a failed statement ends the step,
// rolls it back and shows the shared failure message. The screen clears itself after Posted.

// Registers the slip: every line with an amount becomes one payment row (kind 23 for a
// discount line, 21 otherwise), numbered 0, 1, 2 … over those lines in grid order. The
// date's rows of each billing target on the slip are stored afresh from its lines, so a
// payment and its discount of one target both count and a loaded date registered again adds
// nothing; billing targets not on the slip keep their rows. A line never looked up takes
// the billing target of its own customer, and so does one looked up while its customer was
// not in the master. A line with an amount whose customer has no billing target then (not in
// the master) stops the step before the question, with a message naming the line: its money
// would be on no invoice. `removed` names the billing targets of lines the
// slip read back from the date and the operator then deleted: their rows of the date go too
// (and their balances are walked), unless a line still on the slip stores them afresh.
// Shows the completion message. A slip that would change nothing is told so (NoLine).
PostOutcome Entry入金伝票(core::Context& ctx, const std::optional<QDate>& date,
                          const QString& dateText, const QList<ledger::BillTo>& removed = {});

// Posts the ticked lines only, beside whatever the date holds already, numbered after the
// date's rows. No completion message.
PostOutcome Entryマーク伝票(core::Context& ctx, const std::optional<QDate>& date,
                            const QString& dateText);

// Deletes the date's payment and discount rows of every billing target, and walks every
// target whose rows it deleted as well as those on the slip. Shows the completion message.
PostOutcome Delete入金伝票(core::Context& ctx, const std::optional<QDate>& date,
                           const QString& dateText);

}  // namespace rivo::payments
