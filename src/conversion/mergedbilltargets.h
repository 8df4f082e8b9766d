#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariantList>

namespace rivo::core {
class Context;
}

namespace rivo::conversion {

// The billing targets that held ledger rows before a take-over, and the earliest row the
// take-over wrote into each: rows of the old file land among rows entered here, whose
// balances did not know them, so those targets are walked again from there. Targets new to
// the data file keep the balances the old file gave them.
class MergedBillTargets {
public:
    // Notes the targets that hold ledger rows now; false when the read failed.
    [[nodiscard]] bool readExisting(core::Context& ctx);
    // Whether any target held rows.
    [[nodiscard]] bool any() const { return !m_earliest.isEmpty(); }
    // A ledger row was written: its key (請求先名, 請求先グループ名, 日付, …) as looked up.
    void written(const QVariantList& key);
    // A ledger row of the old file was left out: its target, whose balances counted it, is
    // walked whole.
    void leftOut(const QString& billName, const QString& billGroup);
    // Walks each merged target from its earliest taken-over row, and each target that lost a
    // row whole; false on a failed walk.
    [[nodiscard]] bool walk(core::Context& ctx) const;

private:
    using Target = QPair<QString, QString>;
    QHash<Target, QString> m_earliest;  // target → earliest taken-over date; "" when none
    QList<Target> m_lost;               // targets that lost a row, in the order told
};

}  // namespace rivo::conversion
