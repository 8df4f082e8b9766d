#pragma once

#include <QString>

namespace rivo::core {
class Context;
}

namespace rivo::ledgerlist {

// Which ledger rows a sales list covers: a customer billed elsewhere lists its own deliveries
// (`顧客名`, `グループ名`); any other name the rows billed to it (`請求先名`, `請求先グループ名`).
enum class SalesScope { CustomerScope, BillToScope };

// Decided from the customer master row of that name and group; by the name alone only when no
// row has that group (a name typed with a group the master does not know). No row, or a
// master that cannot be read, gives BillToScope.
SalesScope DecideScope(core::Context& ctx, const QString& name, const QString& group);

// The SQL condition on the ledger for a scope, with its two bound values.
QString ScopeCondition(SalesScope scope);

}  // namespace rivo::ledgerlist
