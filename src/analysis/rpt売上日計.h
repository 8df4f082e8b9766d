#pragma once

#include "analysis/periodtotalslist.h"

namespace rivo::analysis {

// The daily totals list: one band per day of w日別集計, the day printed as "mm/dd".
class rpt売上日計 : public PeriodTotalsList {
public:
    rpt売上日計(core::Context& ctx, layouts::PrintContext& print);
};

}  // namespace rivo::analysis
