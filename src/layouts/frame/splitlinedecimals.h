#pragma once

#include <QString>
#include <QVariant>
#include <optional>

#include "platform/types/money.h"

namespace rivo::report {
class Control;
}

namespace rivo::layouts {

// A quantity or unit price as the pre-printed forms print it: the whole part in the number
// column and up to two decimal digits in the narrow column beside it.
struct SplitValue {
    // The whole part, cut toward zero, as the work table stores it; Null for an empty value.
    // A negative value above -1 is stored as it is (-0.5): its whole part 0 would lose the
    // sign, and ShowWholePart prints it "-0", so it never reads as 0.5.
    QVariant whole;
    // "  " (two blanks) for a whole value, else the first two digits of the fraction in its
    // shortest form ("25", "5", "05"), never a sign; Null for an empty value or when the
    // setting gives the column no decimals.
    QVariant decimals;
};

// Which of quantity and unit price carry decimals under DecimalUseSetting ("数量+単価",
// "数量", "単価"; "しない" and any other text: neither).
[[nodiscard]] bool QuantityHasDecimals(const QString& decimalUseSetting);
[[nodiscard]] bool PriceHasDecimals(const QString& decimalUseSetting);

// The split of one value. Values come as fixed-point amounts, so 2.05 gives "05" exactly.
SplitValue SplitLineDecimals(const std::optional<Money>& value, bool withDecimals);

// The number column of a printed line, in Detail_Format: a stored negative value above -1
// prints "-0"; any other value through `format`.
void ShowWholePart(report::Control& field, const QString& format);

}  // namespace rivo::layouts
