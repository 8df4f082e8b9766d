#pragma once

#include <QString>
#include <cstdint>

#include "platform/types/money.h"

namespace rivo::core {

// How an amount becomes whole yen: the settings row, customers and slips store it as text.
enum class RoundingMode { Down, HalfUp, Up };

// "切り捨て" rounds down, "四捨五入" half up; any other text, the empty one included, rounds up.
RoundingMode roundingModeFromText(const QString& text);

// The largest amount that still rounds, either way: 9,999,999,999.99.
inline constexpr Money kRoundAmountLimit = Money::fromRaw(9999999999'9900);

// Whole yen of an amount by the mode: down truncates toward zero, half up and up round away
// from zero. Amounts beyond ±kRoundAmountLimit give 0. The arithmetic is exact, so no
// tolerance against binary fractions is needed.
Money RoundAmount(Money amount, RoundingMode mode);
Money RoundAmount(Money amount, const QString& mode);

// Whole yen of amount × numerator / denominator (denominator > 0) by the mode, computed
// exactly; the same limit applies to the exact product. For tax on a base at a rate.
Money RoundAmount(Money amount, std::int64_t numerator, std::int64_t denominator,
                  RoundingMode mode);

}  // namespace rivo::core
