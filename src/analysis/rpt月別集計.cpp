/*
 * Describes the monthly totals list as data and leaves the building and printing to
 * PeriodTotalsList.
 */
#include "analysis/rpt月別集計.h"

#include "analysis/monthlytotals.h"

namespace rivo::analysis {

namespace {

using report::Align;

// Filled by position in the member order of Design; the field names in the columns must match
// those of the table named above them.
const PeriodTotalsList::Design kDesign{
    u"月別売上",
    u"月",
    kMonthlyTable,
    PeriodDates::Box::Month,
    u"yy/mm",
    1290,
    480,
    16,
    {{{u"txt月", u"月", {390, 15, 1440, 345}, u"", Align::Centre},
      {u"Field2", u"金額", {2010, 15, 1890, 360}, u"#,##0", Align::Right},
      {u"Field3", u"構成比", {4065, 0, 1260, 360}, u"0.00", Align::Right},
      {u"txt累計", u"累計", {5460, 0, 2100, 360}, u"#,##0", Align::Right}}},
    u"Line1",
    450};

}  // namespace

rpt月別集計::rpt月別集計(core::Context& ctx, layouts::PrintContext& print)
    : PeriodTotalsList(ctx, print, kDesign) {}

}  // namespace rivo::analysis
