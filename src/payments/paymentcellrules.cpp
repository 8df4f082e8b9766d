#include "payments/paymentcellrules.h"

namespace rivo::payments {

namespace {
const Money kAmountLimit = Money::fromYen(999'999'999);
}

std::optional<Money> typedAmount(const QVariant& value) {
    if (!value.isValid()) return std::nullopt;
    const QString text = value.toString().trimmed();
    if (text.isEmpty()) return std::nullopt;
    return Money::parse(text);
}

AmountRule settleAmount(const std::optional<Money>& amount, bool showZero) {
    if (!amount) return {};
    if (*amount > kAmountLimit || *amount < -kAmountLimit) return {std::nullopt, true};
    if (amount->isZero() && !showZero) return {};
    return {amount, false};
}

bool flippedDiscount(const std::optional<bool>& mark) { return !mark.value_or(false); }

std::optional<QString> kindForDiscount(const std::optional<bool>& mark) {
    if (!mark) return std::nullopt;
    return *mark ? kDiscountKind : QString();
}

}  // namespace rivo::payments
