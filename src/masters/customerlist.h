#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace rivo::core {
class Context;
}

namespace rivo::masters {

// The customer list of the customer screen: the work table "w顧客一覧" its grid shows, read
// from the customer master narrowed to one class and in one of eight orders, with a tick
// per row that chooses customers for deletion, prints and labels.

// The entries of the order combo, and the clause each sorts by (名称 for any other text).
const QStringList& CustomerOrders();
QString CustomerOrderClause(const QString& order);

// Empties the list.
[[nodiscard]] bool Clear顧客一覧(core::Context& ctx);
// Refills the list from the master: the customers of `customerClass` (every customer when it
// is empty) in `order`, unticked. Returns how many rows it listed; nullopt when it failed.
std::optional<int> Read顧客一覧(core::Context& ctx, const QString& customerClass,
                                const QString& order);
// The customers of the master that have a name, whatever the filter.
int CountCustomers(core::Context& ctx);
// The count label: "12 / 40"; none for a list that failed to fill.
QString CustomerCountText(std::optional<int> listed, int total);

// Ticks or unticks every row.
[[nodiscard]] bool OnOff顧客リスト(core::Context& ctx, bool flag);
// The position of the first ticked row in the list's order; -1 when none is ticked.
int FirstTickedRow(core::Context& ctx);

enum class [[nodiscard]] CustomerDeleteOutcome{Done, Nothing, Declined, Failed};

// Deletes the ticked customers after asking. A customer whose name any ledger row is billed
// to is kept, each one named in its own refusal; the others go together in one step, or none
// of them when it fails (the shared failure message is shown). Nothing: no row is ticked.
// Ticks that cannot be read whole delete nothing (Failed, told).
CustomerDeleteOutcome Delete顧客削除(core::Context& ctx);

}  // namespace rivo::masters
