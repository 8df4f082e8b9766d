#pragma once

#include <QDate>

#include "core/roundamount.h"

namespace rivo::core {

class Context;

// A consumption-tax rate, kept exactly in hundredths of a per cent (8 % is 800), and the
// two taxes computed from it.
class TaxRate {
public:
    static constexpr std::int64_t kOneHundredPercent = 10000;

    constexpr TaxRate() = default;
    static TaxRate fromPercent(double percent);
    static constexpr TaxRate fromHundredthsOfPercent(std::int64_t v) { return TaxRate(v); }

    constexpr std::int64_t hundredthsOfPercent() const { return m_bp; }
    double fraction() const { return double(m_bp) / kOneHundredPercent; }

    // Tax added on top of a net amount.
    Money taxOn(Money net, RoundingMode mode) const;
    // Tax contained in a gross amount: gross − gross ÷ (1 + rate), on the exact quotient
    // (the invoice period's tax).
    Money taxIncludedIn(Money gross, RoundingMode mode) const;
    // The slip's tax-inclusive total: the net gross ÷ (1 + rate) is taken to four decimals
    // first (ties to the even digit), then the difference is rounded. It differs from
    // taxIncludedIn only for totals with fractions of a yen.
    Money slipTaxIncludedIn(Money gross, RoundingMode mode) const;

    friend constexpr bool operator==(TaxRate, TaxRate) = default;

private:
    constexpr explicit TaxRate(std::int64_t bp) : m_bp(bp) {}
    std::int64_t m_bp = 0;
};

// The rate in force on a date, one rule for every screen: `税率` before the switch date
// `税実施`, `税率2` from it on; 5 % where the date or the switch date is missing, or where
// the chosen percentage is 0.
TaxRate GetTaxRate(const Context& ctx, const QDate& date);

}  // namespace rivo::core
