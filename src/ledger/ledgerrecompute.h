#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "ledger/balancelimit.h"
#include "ledger/billto.h"

namespace rivo::core {
class Context;
}

namespace rivo::ledger {

// Collects the billing targets and moments a ledger change touched (rows removed or posted),
// then brings each target up to date: every invoice period (invoiceperiod.h) that holds a
// touched day is recomputed once, those the change left first and then those it posted to,
// earliest first; then one balance walk per target from its earliest touched moment.
//
// The periods follow the target's own closing day and rounding (BillingTerms), whichever
// customer's slip touched them and in whatever order. A stored row keeps its amount until one
// of its lines changes: a slip written again with the same taxable lines leaves every period
// row as it stands, whatever the target's terms are now.
class LedgerRecompute {
public:
    // The slip whose rows the step replaces or removes, or none.
    explicit LedgerRecompute(std::optional<qint64> slip = std::nullopt) : m_slip(slip) {}

    // Reads the slip's taxable lines before the step removes them, so that run() knows whether
    // the slip it wrote again changed any. False when the read failed.
    [[nodiscard]] bool readLinesBefore(core::Context& ctx);
    // In its place when the slip has no stored rows (its number is new): none to read.
    void noLinesBefore() { m_linesBefore = QStringList(); }
    // The step writes a target's rows only at the moments it names (removed, posted): the
    // rows after the latest may be moved by one shift of their balances (Calc残高Through)
    // where the invoice-period tax step changed nothing.
    void writesOnlyAtTouches() { m_onlyAtTouches = true; }
    // Rows of the target at `moment` were removed.
    void removed(const BillTo& billTo, const QDateTime& moment);
    // The slip's rows of the target at `moment` were written.
    void posted(const BillTo& billTo, const QDateTime& moment);
    // False at the first statement that fails; nothing after it runs.
    [[nodiscard]] bool run(core::Context& ctx) const;
    // Each touched target with the moment its balance walk starts from (its earliest touch),
    // in the order first touched: what run() walked, for BalancesWithinLimit.
    QList<WalkedTarget> walked() const;

private:
    struct Touch {
        BillTo billTo;
        QDateTime moment;
        bool removed = false;
    };
    bool runTarget(core::Context& ctx, const QList<Touch>& touches, bool taxLinesChanged) const;

    std::optional<qint64> m_slip;
    std::optional<QStringList> m_linesBefore;
    QList<Touch> m_touches;
    bool m_onlyAtTouches = false;
};

}  // namespace rivo::ledger
