/*
 * Flips the discount mark and derives the payment kind from it, without reading or changing shared
 * state.
 */
#include "payments/paymentcellrules.h"

namespace rivo::payments {

bool flippedDiscount(const std::optional<bool>& mark) { return !mark.value_or(false); }

std::optional<QString> kindForDiscount(const std::optional<bool>& mark) {
    if (!mark) return std::nullopt;
    return *mark ? kDiscountKind : QString();
}

}  // namespace rivo::payments
