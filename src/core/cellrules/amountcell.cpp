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

QString NumberRefusedNotice(const QString& lowest, const QString& highest) {
    return QStringLiteral("入るのは %1 から %2 までの数値です。").arg(lowest, highest);
}

QString AmountRefusedNotice() {
    return NumberRefusedNotice(QStringLiteral("-999,999,999"), QStringLiteral("999,999,999"));
}

}  // namespace rivo::core
