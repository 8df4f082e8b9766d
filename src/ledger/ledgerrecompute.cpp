#include "ledger/ledgerrecompute.h"

#include <algorithm>

#include "core/context.h"
#include "ledger/billingterms.h"
#include "ledger/invoiceperiod.h"
#include "ledger/invoicetax.h"
#include "ledger/ledgerwalk.h"
#include "ledger/periodlines.h"

namespace rivo::ledger {

bool LedgerRecompute::readLinesBefore(core::Context& ctx) {
    if (!m_slip) return true;
    m_linesBefore = TaxedLinesOfSlip(ctx, *m_slip);
    return m_linesBefore.has_value();
}

void LedgerRecompute::removed(const BillTo& billTo, const QDateTime& moment) {
    if (moment.isValid()) m_touches.append({billTo, moment, true});
}

void LedgerRecompute::posted(const BillTo& billTo, const QDateTime& moment) {
    if (moment.isValid()) m_touches.append({billTo, moment, false});
}

bool LedgerRecompute::run(core::Context& ctx) const {
    // A slip written again with the taxable lines it had leaves every period as it stands.
    bool taxLinesChanged = true;
    if (m_slip && m_linesBefore) {
        const std::optional<QStringList> after = TaxedLinesOfSlip(ctx, *m_slip);
        if (!after) return false;
        taxLinesChanged = *after != *m_linesBefore;
    }
    QList<BillTo> targets;
    for (const Touch& t : m_touches)
        if (!targets.contains(t.billTo)) targets.append(t.billTo);
    for (const BillTo& billTo : targets) {
        QList<Touch> touches;
        for (const Touch& t : m_touches)
            if (t.billTo == billTo) touches.append(t);
        if (!runTarget(ctx, touches, taxLinesChanged)) return false;
    }
    return true;
}

QList<WalkedTarget> LedgerRecompute::walked() const {
    QList<WalkedTarget> targets;
    for (const Touch& t : m_touches) {
        const auto known = std::find_if(targets.begin(), targets.end(), [&](const WalkedTarget& w) {
            return w.billTo == t.billTo;
        });
        if (known == targets.end())
            targets.append({t.billTo, t.moment});
        else
            known->from = std::min(known->from, t.moment);
    }
    return targets;
}

// `touches` are one target's.
bool LedgerRecompute::runTarget(core::Context& ctx, const QList<Touch>& touches,
                                bool taxLinesChanged) const {
    const BillTo& billTo = touches.first().billTo;
    QDateTime walkFrom = touches.first().moment;
    QDateTime latest = walkFrom;
    for (const Touch& t : touches) {
        walkFrom = std::min(walkFrom, t.moment);
        latest = std::max(latest, t.moment);
    }
    // The tax step may change rows of later periods: a shift after the latest touch is only
    // exact where it changed nothing.
    const auto changes = [&ctx]() {
        return ctx.DataDb.scalar(QStringLiteral("SELECT total_changes()"));
    };
    const std::optional<QVariant> changesBefore =
        m_onlyAtTouches && taxLinesChanged ? changes() : std::nullopt;

    if (taxLinesChanged) {
        const BillingTerms terms = BillingTerms::read(ctx, billTo);
        if (!terms.ok) return false;
        // The periods the change left come first, so the posted lines decide a period they share.
        for (const bool removed : {true, false}) {
            QList<QDate> days;
            for (const Touch& t : touches)
                if (t.removed == removed) days.append(t.moment.date());
            std::sort(days.begin(), days.end());
            const LineChange change{removed, removed ? std::nullopt : m_slip};
            for (qsizetype i = 0; i < days.size();) {
                const auto period =
                    FindInvoicePeriod(ctx, billTo, days[i], terms.closingDay, change);
                if (!period) return false;
                while (i < days.size() && days[i] <= period->end) ++i;
                // The tax step may have removed a stray kind-15 row dated before the moment; the
                // walk then starts there.
                QDateTime taxChange;
                if (!TaxInvoicePeriod(ctx, billTo, *period, terms.closingDay, terms.rounding,
                                      &taxChange, change.postedSlip))
                    return false;
                if (taxChange.isValid() && taxChange < walkFrom) walkFrom = taxChange;
            }
        }
    }
    if (m_onlyAtTouches) {
        const bool taxStill = !taxLinesChanged || (changesBefore && changes() == changesBefore);
        if (taxStill) return Calc残高Through(ctx, billTo.name, billTo.group, walkFrom, latest);
    }
    return Calc残高(ctx, billTo.name, billTo.group, walkFrom);
}

}  // namespace rivo::ledger
