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

TaxRate GetTaxRate(const Context& ctx, const QDate& date) {
    const CompanySettings& s = ctx.settings;
    if (!date.isValid() || !s.TaxStartDateSetting || !s.TaxStartDateSetting->isValid())
        return kFallbackRate;
    return date >= *s.TaxStartDateSetting ? percentOrFallback(s.TaxRate2Setting)
                                          : percentOrFallback(s.TaxRateSetting);
}

}  // namespace rivo::core
