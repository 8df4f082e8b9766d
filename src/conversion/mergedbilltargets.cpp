/*
 * Finds out which billing targets need their balances worked out again after a take-over, and from
 * when. readExisting() must run before the first written(), which notes dates only for targets
 * already known; leftOut() takes any target. walk() comes last and works through what both have
 * gathered.
 */
#include "conversion/mergedbilltargets.h"

#include "core/context.h"
#include "ledger/ledgerwalk.h"
#include "platform/db/statement.h"
#include "platform/types/dbdatetime.h"

namespace rivo::conversion {

bool MergedBillTargets::readExisting(core::Context& ctx) {
    db::Statement targets(ctx.DataDb,
                          QStringLiteral("SELECT DISTINCT \"請求先名\", \"請求先グループ名\" FROM "
                                         "\"顧客元帳\" WHERE \"請求先名\" IS NOT NULL AND "
                                         "\"請求先グループ名\" IS NOT NULL"));
    if (!targets.exec({})) return false;
    while (targets.next())
        m_earliest.insert({targets.value(0).toString(), targets.value(1).toString()}, QString());
    return targets.ok();
}

void MergedBillTargets::written(const QVariantList& key) {
    if (m_earliest.isEmpty()) return;
    const auto it = m_earliest.find({key[0].toString(), key[1].toString()});
    if (it == m_earliest.end()) return;
    const QString at = key[2].toString();
    // Dates are compared as text, so the earliest is found as long as their text sorts in time
    // order.
    if (it->isEmpty() || at < *it) *it = at;
}

void MergedBillTargets::leftOut(const QString& billName, const QString& billGroup) {
    const Target target{billName, billGroup};
    if (!m_lost.contains(target)) m_lost.append(target);
}

bool MergedBillTargets::walk(core::Context& ctx) const {
    // A start in year 1 makes the walk cover the target from its beginning.
    for (const Target& t : m_lost)
        if (!ledger::Calc残高(ctx, t.first, t.second, QDateTime(QDate(1, 1, 1), QTime(0, 0))))
            return false;
    for (auto it = m_earliest.cbegin(); it != m_earliest.cend(); ++it) {
        // No row was written into this target, so there is no date to start from.
        if (it->isEmpty()) continue;
        const auto from = fromDbDateTime(*it);
        if (from && !ledger::Calc残高(ctx, it.key().first, it.key().second, *from)) return false;
    }
    return true;
}

}  // namespace rivo::conversion
