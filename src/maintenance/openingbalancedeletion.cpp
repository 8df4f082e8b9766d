/*
 * Removes opening balances from the ledger for the lines marked on the page and recalculates the
 * balances that rested on them. LineDelete reads the marked lines from the work database, lets
 * deleteLines change the ledger in one transaction, and clears the lines from the page last, so a
 * failed ledger step can be tried again with the marks still there.
 */
#include "maintenance/openingbalancedeletion.h"

#include <QSet>

#include "core/context.h"
#include "core/ledgerdefs.h"
#include "core/messages/showmsg.h"
#include "ledger/ledgerwalk.h"
#include "maintenance/openingbalancetable.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

namespace rivo::maintenance {

namespace {

// Before any row a ledger can hold: the walk then starts from zero at the target's first row.
const QDateTime kBeforeEveryRow(QDate(1000, 1, 1), QTime(0, 0));

bool deleteLines(core::Context& ctx, const QList<OpeningLine>& lines) {
    db::Database& data = ctx.DataDb;
    db::Transaction step(data);
    if (!step.active()) return false;
    QList<std::pair<QString, QString>> targets;
    for (const OpeningLine& line : lines) {
        const auto own = std::make_pair(line.name.isNull() ? QStringLiteral("") : line.name,
                                        line.group.isNull() ? QStringLiteral("") : line.group);
        if (!targets.contains(own)) targets.append(own);
        // The groups must be read before the DELETE, which removes the rows that tell them. If A/X
        // is marked and the ledger has opening rows for A/X and A/Y, both rows go and both targets
        // are noted for the walk.
        db::Query q = data.query(QStringLiteral("SELECT DISTINCT IFNULL(\"請求先グループ名\", '') "
                                                "FROM \"顧客元帳\" WHERE \"請求先名\" = ? AND "
                                                "\"伝票区分\" = ?"),
                                 {own.first, int(core::LedgerRowKind::OpeningBalanceRow)});
        while (q.next()) {
            const auto other = std::make_pair(own.first, q.value(0).toString());
            if (!targets.contains(other)) targets.append(other);
        }
        if (!q.ok() ||
            !data.exec(QStringLiteral("DELETE FROM \"顧客元帳\" WHERE \"請求先名\" = ? AND "
                                      "\"伝票区分\" = ?"),
                       {own.first, int(core::LedgerRowKind::OpeningBalanceRow)}))
            return false;
    }
    // Walked after all deletions, once for each target, even when several marked lines share a
    // name.
    for (const auto& [name, group] : targets)
        if (!ledger::Calc残高(ctx, name, group, kBeforeEveryRow)) return false;
    return step.commit();
}

}  // namespace

StepOutcome LineDelete(core::Context& ctx) {
    const std::optional<QList<OpeningLine>> marked = ReadOpeningLines(ctx.WorkDb, true);
    if (!marked) {
        core::ShowReadFailed(ctx);
        return StepOutcome::Failed;
    }
    // With nothing marked the ledger is not touched and no transaction is opened.
    if (!marked->isEmpty() && !deleteLines(ctx, *marked)) {
        core::ShowDeleteFailed(ctx);
        return StepOutcome::Failed;
    }
    // The ledger is settled; lines left on the page by a failing work file only show again.
    (void)DeleteMarkedLines(ctx.WorkDb);
    return StepOutcome::Done;
}

}  // namespace rivo::maintenance
