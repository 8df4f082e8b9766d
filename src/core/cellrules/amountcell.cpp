#include "core/cellrules/amountcell.h"

namespace rivo::core {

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

QString AmountRefusedNotice() {
    return QStringLiteral("入るのは -999,999,999 から 999,999,999 までの数値です。");
}

}  // namespace rivo::core
