/*
 * Recomputes the running balance of each billing target from the ledger rows and compares it with
 * the balance stored on every row. The running value carries on from the recomputed balance, so a
 * wrong stored balance is reported at its own row and does not shift the rows after it.
 */
#include "ledgerconsistency.h"

#include <gtest/gtest.h>

#include "core/context.h"
#include "core/ledgerdefs.h"
#include "platform/db/query.h"
#include "platform/types/money.h"

namespace rivo::test {

namespace {

// The balance after a row, from the rules of the row kinds (independent of the walk's own
// code); nullopt where the row's amount is missing.
std::optional<Money> after(int kind, const QString& taxMode, const std::optional<Money>& amount,
                           const std::optional<Money>& paid, Money running,
                           const std::optional<Money>& stored) {
    switch (kind) {
        case 0:
        case 1:
            return amount ? std::optional(running + *amount) : std::nullopt;
        case 5:
            // Tax moves the balance only when it is charged on top: from 1,000, a tax of 50 gives
            // 1,050 under 外税 and leaves 1,000 otherwise.
            if (taxMode != QStringLiteral("外税")) return running;
            return amount ? std::optional(running + *amount) : std::nullopt;
        case 6:
            return running;
        case 7:
            return paid ? std::optional(running - *paid) : std::nullopt;
        case 15:
            if (taxMode != QStringLiteral("外税") && taxMode != QStringLiteral("混在"))
                return running;
            return amount ? std::optional(running + *amount) : std::nullopt;
        case 21:
        case 23:
            // A missing payment leaves the balance as it was here, whereas kind 7 then expects no
            // balance at all.
            return paid ? running - *paid : running;
        default:
            // No rule for other kinds: the stored balance is accepted and becomes the base for the
            // next row.
            return stored;
    }
}

}  // namespace

void expectLedgerConsistent(core::Context& ctx) {
    db::Query q = ctx.DataDb.query(
        QStringLiteral("SELECT \"請求先名\", \"請求先グループ名\", \"伝票区分\", \"税区分\", "
                       "\"金額\", \"入金額\", \"残高\", \"日付\" FROM \"顧客元帳\" ORDER BY "
                       "\"請求先名\", \"請求先グループ名\", ") +
        core::LedgerOrder);
    ASSERT_TRUE(q.ok());
    QString name, group;
    bool first = true;
    Money running;
    while (q.next()) {
        const QString n = q.value(0).toString(), g = q.value(1).toString();
        // Restarting from zero at each change works because the query sorts by name and group
        // first.
        if (first || n != name || g != group) {
            name = n;
            group = g;
            running = Money();
            first = false;
        }
        const std::optional<Money> stored = Money::fromVariant(q.value(6));
        const std::optional<Money> expected =
            after(q.value(2).toInt(), q.value(3).toString(), Money::fromVariant(q.value(4)),
                  Money::fromVariant(q.value(5)), running, stored);
        EXPECT_EQ(stored, expected)
            << n.toStdString() << "/" << g.toStdString() << " at "
            << q.value(7).toString().toStdString() << " kind " << q.value(2).toInt();
        // A row without a balance is skipped, so the next one builds on the last known value.
        if (expected) running = *expected;
    }
}

}  // namespace rivo::test
