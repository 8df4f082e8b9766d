#pragma once

namespace rivo::report {
class Report;
}

namespace rivo::layouts {

// Keeps the number columns of a printed line apart where the pre-printed columns leave the
// fields touching: the whole part of the quantity and of the unit price (txt数量, txt単価) ends
// a visible gap before its decimals (txt数量小数部, txt単価小数部), and a unit (txt単位) that
// follows the quantity's decimals, and an amount (txt金額) that follows the price's, start that
// gap after them (a centred unit keeps its centre). A field that
// no longer fits prints smaller (the report engine's fitting). Fields the layout lacks are
// passed over; applying it again changes nothing.
void KeepLineColumnsApart(report::Report& layout);

}  // namespace rivo::layouts
