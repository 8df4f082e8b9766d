#include "core/taxrate.h"

#include <cmath>

#include "core/context.h"

namespace rivo::core {

namespace {

constexpr TaxRate kFallbackRate = TaxRate::fromHundredthsOfPercent(500);

TaxRate percentOrFallback(double percent) {
    const TaxRate r = TaxRate::fromPercent(percent);
    return r.hundredthsOfPercent() == 0 ? kFallbackRate : r;
}

}  // namespace

TaxRate TaxRate::fromPercent(double percent) {
    return TaxRate(static_cast<std::int64_t>(std::llround(percent * 100)));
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
    __int128 q = n / d;
    const __int128 r2 = (n % d) * 2;
    const __int128 away = n < 0 ? -1 : 1;
    const __int128 absR2 = r2 < 0 ? -r2 : r2;
    if (absR2 > d || (absR2 == d && q % 2 != 0)) q += away;
    return RoundAmount(gross - Money::fromRaw(static_cast<std::int64_t>(q)), mode);
}

TaxRate GetTaxRate(const Context& ctx, const QDate& date) {
    const CompanySettings& s = ctx.settings;
    if (!date.isValid() || !s.TaxStartDateSetting || !s.TaxStartDateSetting->isValid())
        return kFallbackRate;
    return date >= *s.TaxStartDateSetting ? percentOrFallback(s.TaxRate2Setting)
                                          : percentOrFallback(s.TaxRateSetting);
}

}  // namespace rivo::core
