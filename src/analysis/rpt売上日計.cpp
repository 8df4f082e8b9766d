/*
 * Describes the daily totals list as data and leaves the building and printing to
 * PeriodTotalsList.
 */
#include "analysis/rpt売上日計.h"

#include "analysis/dailytotals.h"

namespace rivo::analysis {

namespace {

using report::Align;

// Filled by position, so the values must keep the member order of Design; each column gives its
// control name, field, box, format and alignment.
const PeriodTotalsList::Design kDesign{
    u"売上日計",
    u"日",
    kDailyTable,
    PeriodDates::Box::Day,
    u"mm/dd",
    1350,
    315,
    14,
    {{{u"txt日", u"日", {450, 0, 1350, 270}, u"", Align::Left},
      {u"txt金額", u"金額", {2280, 0, 1530, 270}, u"#,##0", Align::Right},
      {u"txt構成比", u"構成比", {4140, 0, 1170, 270}, u"#,##0.00", Align::Right},
      {u"txt累計", u"累計", {5730, 0, 1800, 270}, u"#,##0", Align::Right}}},
    u"Line5",
    270};

}  // namespace

rpt売上日計::rpt売上日計(core::Context& ctx, layouts::PrintContext& print)
    : PeriodTotalsList(ctx, print, kDesign) {}

}  // namespace rivo::analysis
