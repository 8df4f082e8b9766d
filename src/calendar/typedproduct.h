#pragma once

#include <QList>

#include "calendar/calendarworktable.h"

namespace rivo::core {
class Context;
}

namespace rivo::calendar {

// A product name put into a row is looked up as the sales slip looks up its lines: the row
// takes the master's class, unit, reading and exempt flag, and its price where the row has none
// (in whole yen, as a picked one; a pick then sets the list's price over it). A name not in the
// master empties class and unit and is not exempt, so no row is left with an empty 非課税.
void FillTypedProduct(core::Context& ctx, CalendarRow& row);

// Gives every named row whose 非課税 is empty the master's flag (no when the name is not in the
// master); true when a row changed.
bool SettleExemptFlags(core::Context& ctx, QList<CalendarRow>& rows);

}  // namespace rivo::calendar
