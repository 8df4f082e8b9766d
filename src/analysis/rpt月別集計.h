#pragma once

#include "analysis/periodtotalslist.h"

namespace rivo::analysis {

// The monthly totals list: one band per month of w月別集計, the month printed as "yy/mm".
class rpt月別集計 : public PeriodTotalsList {
public:
    rpt月別集計(core::Context& ctx, layouts::PrintContext& print);
};

}  // namespace rivo::analysis
