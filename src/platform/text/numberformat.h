#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>

#include "platform/types/money.h"

namespace rivo::text {

// Number patterns of the number boxes, grid columns and printed forms:
//   "0" a digit always shown, "#" a digit shown when significant, "," thousands
//   separators, "." the decimal point; "Standard" is "#,##0.00". So "#,###" shows 1234 as
//   "1,234" and 0 as the empty text, "#,##0" shows 0 as "0", "####0" has no separators.
// Values round once, half away from zero, to the pattern's decimals (a double as the decimal
// it was written as: 2.675 shows "2.68" with "0.00"); a value that rounds to zero takes no
// minus sign. Any size formats digit for digit. Characters before or after the digits are
// kept ("\#,##0"). An empty pattern gives the plain number to at most four places.
QString formatNumber(Money value, const QString& pattern);
QString formatNumber(std::int64_t value, const QString& pattern);
QString formatNumber(double value, const QString& pattern);
// A stored or shown value: Null gives the empty text, a number or numeric text
// ("1,234") is formatted, any other text is returned unchanged.
QString formatValue(const QVariant& value, const QString& pattern);

// Whether a value has at most `decimals` decimal places (0: a whole number).
[[nodiscard]] bool fitsDecimals(Money value, int decimals);
// What a number input says of a value with more decimal places than it takes:
// "小数は入りません。" for a whole-number input. Every input that refuses decimals says this.
QString DecimalsRefusal(int decimals);

// The yen sign the program shows and prints where the code page had the backslash byte.
inline constexpr char16_t kYenSign = u'¥';
// "¥" followed by the amount text.
QString withYenMark(const QString& amountText);

}  // namespace rivo::text
