#pragma once

#include <QString>
#include <QStringList>

namespace rivo::core {
class Context;
}

namespace rivo::slip {

// The pick lists of the sales-slip screen that come from the code master.
enum class SlipCodeList { Staff, Honorific, CustomerClass, Group, Unit, ProductClass, Proviso };

// The order in which a full clear of the screen reloads them.
inline constexpr SlipCodeList kSlipCodeListsInClearOrder[] = {
    SlipCodeList::Staff,   SlipCodeList::Honorific, SlipCodeList::CustomerClass,
    SlipCodeList::Group,   SlipCodeList::Unit,      SlipCodeList::ProductClass,
    SlipCodeList::Proviso,
};

// The code kind ("担当", "敬称" …) a list reads.
QString codeKindOf(SlipCodeList list);
// The work table that feeds the grid's drop-down of the list, or "" when it has none.
QString dropDownTableOf(SlipCodeList list);

// The list's values in slot order, free slots left out; the unit and product-class lists
// also refill their drop-down table so the grid offers the same values at once. A failing
// read gives an empty list.
QStringList ReadSlipCodeList(core::Context& ctx, SlipCodeList list);

}  // namespace rivo::slip
