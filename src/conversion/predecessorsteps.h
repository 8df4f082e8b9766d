#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "conversion/keyedtakeover.h"
#include "conversion/predecessorspecs.h"

namespace rivo::conversion {

// The steps of the predecessor take-overs, each one table through KeyedTakeOver. Each takes
// the data file and the old file; false only when the run must stop and be rolled back.
#define RIVO_CONVERSION_STEP(name)                                                           \
    bool name(db::Database& target, legacy::LegacyFile& source, const db::Transaction& step, \
              const RowProgress& progress = {})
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

using StepProcedure = std::function<bool(db::Database&, legacy::LegacyFile&, const db::Transaction&,
                                         const RowProgress&)>;

// One step of a driver: the text shown while it runs, and the step.
struct PredecessorStep {
    QString text;
    StepProcedure run;
};

// The steps of a product's take-over, in the order the driver runs them.
QList<PredecessorStep> predecessorSteps(Predecessor p);

}  // namespace rivo::conversion
