#pragma once

#include <QString>
#include <QVariant>
#include <optional>

#include "calendar/calendarworktable.h"
#include "platform/types/money.h"

namespace rivo::calendar {

// What a typed day cell may hold: the day fields store 16-bit whole numbers.
inline constexpr qint64 kDayMin = -32768;
inline constexpr qint64 kDayMax = 32767;

// The value a typed day cell stores: Null for an empty cell, the whole number typed; nullopt
// when the text is refused (not a whole number, or out of the field's range).
std::optional<QVariant> ParseDayCell(const QVariant& typed);

// After day column k (0..30) of `row` was edited: 0 empties the cell, and so does a row without
// 単価 or 商品名. Returns the font size the whole column takes: 10 points for a number above 9,
// else 12. The row's 数量計 and 金額 are the caller's row recalculation.
int DayCellEdited(CalendarRow& row, int k);

// A double-click on column `col` of `row`: a day cell of a row with a product toggles between
// empty and 1 (true: recalculate the row); any other cell is emptied (false).
[[nodiscard]] bool DoubleClickCell(CalendarRow& row, int col);

// The drop-down's unit price in whole yen, halves to the even neighbour.
qint64 WholeListPrice(const Money& price);

}  // namespace rivo::calendar
