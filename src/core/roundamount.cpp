#include "core/roundamount.h"

namespace rivo::core {

namespace {

using Wide = __int128;

// The largest amount that still rounds, in hundredths of a yen.
constexpr Wide kLimitHundredths = kRoundAmountLimit.raw() / (Money::kScale / 100);

Wide roundQuotient(Wide n, Wide d, RoundingMode mode) {
    const Wide q = n / d;
    const Wide r = n % d;
    if (r == 0) return q;
    const Wide away = n < 0 ? -1 : 1;
    switch (mode) {
        case RoundingMode::Down:
            return q;
        case RoundingMode::HalfUp:
            return (r < 0 ? -r : r) * 2 >= d ? q + away : q;
        case RoundingMode::Up:
            break;
    }
    return q + away;
}

}  // namespace

RoundingMode roundingModeFromText(const QString& text) {
    if (text == QStringLiteral("切り捨て")) return RoundingMode::Down;
    if (text == QStringLiteral("四捨五入")) return RoundingMode::HalfUp;
    return RoundingMode::Up;
}

Money RoundAmount(Money amount, std::int64_t numerator, std::int64_t denominator,
                  RoundingMode mode) {
    if (denominator <= 0) return Money();
    // amount in yen = raw / kScale; the value is raw * numerator / (kScale * denominator).
    const Wide n = Wide(amount.raw()) * numerator;
    const Wide d = Wide(Money::kScale) * denominator;
    const Wide magnitude = n < 0 ? -n : n;
    // |n| / d × 100 > limit, without the ×100 that could leave 128 bits: |n| is whole, so it
    // passes the limit exactly when it passes the limit's floor.
    if (magnitude > kLimitHundredths * d / 100) return Money();
    return Money::fromYen(static_cast<std::int64_t>(roundQuotient(n, d, mode)));
}

Money RoundAmount(Money amount, RoundingMode mode) { return RoundAmount(amount, 1, 1, mode); }

Money RoundAmount(Money amount, const QString& mode) {
    return RoundAmount(amount, roundingModeFromText(mode));
}

}  // namespace rivo::core
