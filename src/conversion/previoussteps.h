#pragma once

#include <QList>

#include "conversion/sliprenumbering.h"
#include "conversion/takeoverrun.h"

namespace rivo::core {
class Context;
}

namespace rivo::conversion {

// The steps of the previous version's take-over, each one table through KeyedTakeOver but the
// settings row; each takes the data file's context and the old file, and is false only when
// the run must stop and be rolled back. The customer, slip-header and ledger steps empty the
// progress line when they start and end and show each row's name between.
#define RIVO_PREVIOUS_STEP(name)                                                           \
    [[nodiscard]] bool name(core::Context& ctx, legacy::LegacyFile& source,                \
                            const db::Transaction& step, const RowProgress& progress = {}, \
                            TakeOverReport* report = nullptr)
RIVO_PREVIOUS_STEP(CnvJisyaInfo);
RIVO_PREVIOUS_STEP(CnvKokyaku);
RIVO_PREVIOUS_STEP(CnvSyohin);
RIVO_PREVIOUS_STEP(CnvCode);
RIVO_PREVIOUS_STEP(CnvUdenBiko);
// The ledger on its own: every line under the slip number the old file gives it.
RIVO_PREVIOUS_STEP(CnvUden);
#undef RIVO_PREVIOUS_STEP

// The headers first plan `numbers` (SlipRenumbering): a header that shares its number with an
// earlier one comes over under a new number, told in the report, and the slip counter is
// raised past it; the ledger then writes each line under its own header's number.
[[nodiscard]] bool CnvUdenHeader(core::Context& ctx, legacy::LegacyFile& source,
                                 const db::Transaction& step, SlipRenumbering& numbers,
                                 const RowProgress& progress = {},
                                 TakeOverReport* report = nullptr);
// Also walks the balances of billing targets that held ledger rows before it.
[[nodiscard]] bool CnvUden(core::Context& ctx, legacy::LegacyFile& source,
                           const db::Transaction& step, const SlipRenumbering& numbers,
                           const RowProgress& progress = {}, TakeOverReport* report = nullptr);

// The seven steps in the order of a run, with their progress texts.
QList<TakeOverStep> previousSteps(core::Context& ctx);

}  // namespace rivo::conversion
