#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "conversion/predecessorplans.h"
#include "conversion/takeoverrun.h"

namespace rivo::conversion {

// The steps of the predecessor take-overs, each one table through KeyedTakeOver. Each takes
// the data file and the old file; false only when the run must stop and be rolled back.
#define RIVO_CONVERSION_STEP(name)                                                         \
    [[nodiscard]] bool name(db::Database& target, legacy::LegacyFile& source,              \
                            const db::Transaction& step, const RowProgress& progress = {}, \
                            TakeOverReport* report = nullptr)
RIVO_CONVERSION_STEP(CnvOrmJisyaInfo);
RIVO_CONVERSION_STEP(CnvOrmaJisyaInfo);
RIVO_CONVERSION_STEP(CnvOrmSyohin);
RIVO_CONVERSION_STEP(CnvOrmaSyohin);
RIVO_CONVERSION_STEP(CnvOrmCode);
RIVO_CONVERSION_STEP(CnvOrmaCode);
RIVO_CONVERSION_STEP(CnvOrmKokyaku);
RIVO_CONVERSION_STEP(CnvOrmaKokyaku);
RIVO_CONVERSION_STEP(CnvOrmUdenHeader);
RIVO_CONVERSION_STEP(CnvOrmaUdenHeader);
RIVO_CONVERSION_STEP(CnvOrmUden);
RIVO_CONVERSION_STEP(CnvOrmaUden);
RIVO_CONVERSION_STEP(CnvOrmaUJisseki);
#undef RIVO_CONVERSION_STEP

// The steps of a product's take-over, in the order the driver runs them.
QList<TakeOverStep> predecessorSteps(Predecessor p);

}  // namespace rivo::conversion
