#pragma once

#include <QDate>
#include <functional>
#include <optional>

#include "maintenance/openingbalancetable.h"
#include "maintenance/stepoutcome.h"

namespace rivo::core {
class Context;
}

namespace rivo::maintenance {

// The check before registering the opening-balance page: a date, a billing-target name on
// every line with a balance, each balance and their sum within what an amount holds, and no
// name on two lines (one name under two groups counts twice); names compare without their
// blanks. Reports what it refuses; `line` is the index of the line to show (the nameless or too
// large line, the first line of the repeated name), -1 for none.
struct [[nodiscard]] OpeningCheck {
    bool ok = false;
    int line = -1;
    bool missingDate = false;
    bool readFailed = false;   // the page could not be read whole; said so
    QList<OpeningLine> lines;  // the page as read and checked, when ok
};
OpeningCheck Chk売上期首(core::Context& ctx, const std::optional<QDate>& date);

// Registers the page, asked first: every opening-balance row of the ledger is replaced by one
// row per line that names a target with a non-zero balance, dated on `date` at
// OpeningBalanceRowTime; a target no customer is billed to becomes a customer (unless a
// customer already holds that name and group). One transaction with the balance walks of
// every registered target and of every target whose opening row was deleted, each from the
// earlier of its old and new opening moment. `started` runs once the operator has said Yes.
// A page without lines is refused before the question: it would change nothing.
inline constexpr char16_t kNoOpeningLinesText[] =
    u"登録する売掛期首の行がありません。何も登録していません。";
StepOutcome Entry売上期首(core::Context& ctx, const std::optional<QDate>& date,
                          const std::function<void()>& started = {});

}  // namespace rivo::maintenance
