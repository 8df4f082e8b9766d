#pragma once

#include <QDate>
#include <functional>
#include <optional>

#include "maintenance/stepoutcome.h"

namespace rivo::core {
class Context;
}

namespace rivo::maintenance {

// The check before registering the opening-balance page: a date, and no billing-target name
// on two lines (one name under two groups counts twice). Reports what it refuses; -1 when
// the page may be registered, otherwise the index of the line to show (the first line of the
// repeated name, or 0 for a missing date).
struct [[nodiscard]] OpeningCheck {
    bool ok = false;
    int line = -1;
    bool missingDate = false;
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
