#include "core/taxrate.h"

#include "core/context.h"
#include "platform/types/decimaltext.h"

namespace rivo::core {

namespace {

constexpr TaxRate kFallbackRate = TaxRate::fromHundredthsOfPercent(500);
constexpr std::int64_t kLimit = 100000000;  // a million per cent

TaxRate percentOrFallback(double percent) {
    const TaxRate r = TaxRate::fromPercent(percent);
    return r.hundredthsOfPercent() == 0 ? kFallbackRate : r;
}

}  // namespace

TaxRate TaxRate::fromPercent(double percent) {
    // The percentage as written, rounded once; a value no rate can be (NaN, beyond a million
    // per cent) reads as no rate.
    const auto decimal = DecimalText::fromDouble(percent);
    const auto bp = decimal ? decimal->toScaled(2) : std::nullopt;
    return bp && *bp >= -kLimit && *bp <= kLimit ? TaxRate(*bp) : TaxRate();
}

Money TaxRate::taxOn(Money net, RoundingMode mode) const {
    return RoundAmount(net, m_bp, kOneHundredPercent, mode);
}

Money TaxRate::taxIncludedIn(Money gross, RoundingMode mode) const {
    return RoundAmount(gross, m_bp, kOneHundredPercent + m_bp, mode);
}

Money TaxRate::slipTaxIncludedIn(Money gross, RoundingMode mode) const {
    const __int128 n = __int128(gross.raw()) * kOneHundredPercent;
    const __int128 d = kOneHundredPercent + m_bp;
    if (d <= 0) return Money();  // as taxIncludedIn: no net amount at −100 % or below
    __int128 q = n / d;
    const __int128 r2 = (n % d) * 2;
    const __int128 away = n < 0 ? -1 : 1;
    const __int128 absR2 = r2 < 0 ? -r2 : r2;
    if (absR2 > d || (absR2 == d && q % 2 != 0)) q += away;
    // Below 0 % the net outgrows the gross; past the money limit it stays at the limit.
    const __int128 limit = Money::kMaxRaw;
    const Money net = Money::fromRaw(static_cast<std::int64_t>(q > limit    ? limit
                                                               : q < -limit ? -limit
                                                                            : q));
    return RoundAmount(gross - net, mode);
}

TaxRate GetTaxRate(const Context& ctx, const QDate& date) {
    const CompanySettings& s = ctx.settings;
    if (!date.isValid() || !s.TaxStartDateSetting || !s.TaxStartDateSetting->isValid())
        return kFallbackRate;
    return date >= *s.TaxStartDateSetting ? percentOrFallback(s.TaxRate2Setting)
                                          : percentOrFallback(s.TaxRateSetting);
}

}  // namespace rivo::core
