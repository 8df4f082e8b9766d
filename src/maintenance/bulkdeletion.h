#pragma once

#include <QString>
#include <functional>

#include "maintenance/stepoutcome.h"

namespace rivo::core {
class Context;
}

namespace rivo::maintenance {

// The portions the deletions page clears. Each runs its statements on DataDb and stops at
// the first that fails (false); the caller holds the transaction.

// Every ledger row and slip header; the slip-number counter starts again from 1.
[[nodiscard]] bool DelAllUriageList(core::Context& ctx);
[[nodiscard]] bool DelAllKokyaku(core::Context& ctx);
[[nodiscard]] bool DelAllSyohin(core::Context& ctx);
// Empties every code-list slot (the slots stay) and the remark history.
[[nodiscard]] bool DelAllCodeMaster(core::Context& ctx);

// The buttons of the deletions page that ask, delete a fixed set of portions in one
// transaction and report.
enum class BulkDeletion {
    AllSlips,           // cmd一括削除2
    AllProducts,        // cmd一括削除4
    CodeLists,          // cmd一括削除5
    CustomersAndSlips,  // cmd一括削除6
    Everything,         // cmd一括削除7, with the settings reset
};
// True for the deletions that clear every slip, so that the slip-number counter starts again.
bool ClearsSlips(BulkDeletion which);

// `started` is called once the operator has confirmed, as the deleting begins.
StepOutcome RunBulkDeletion(core::Context& ctx, BulkDeletion which,
                            const std::function<void()>& started = {});

// cmd一括削除1: the customers of one name (every group), the slip headers of that name and
// every ledger row billed to it, after asking; an empty name is refused.
StepOutcome DelSiteiKokyaku(core::Context& ctx, const QString& name,
                            const std::function<void()>& started = {});

}  // namespace rivo::maintenance
