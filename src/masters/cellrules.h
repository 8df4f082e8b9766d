#pragma once

#include <QVariant>
#include <optional>

namespace rivo::masters {

// What the grids of the master screens take into a cell before it is stored. nullopt: the
// value is refused and the cell keeps what it held.

// A yes/no cell takes yes (True, -1, 1) or no (False, 0), stored as 1 or 0.
std::optional<QVariant> CheckCellValue(const QVariant& typed);

// A unit price: empty stays Null; a number beyond ±999,999,999.99 becomes 0; text that is not
// a number is refused.
std::optional<QVariant> PriceCellValue(const QVariant& typed);

// A use count: empty stays Null; a whole number in the field's range (a short integer).
std::optional<QVariant> CountCellValue(const QVariant& typed);

// The product grid's double-click: no becomes yes, anything else (yes or empty) becomes no.
QVariant ToggledProductCheck(const QVariant& held);
// The code grid's double-click: yes becomes no, anything else (no or empty) becomes yes.
QVariant ToggledCodeCheck(const QVariant& held);

}  // namespace rivo::masters
