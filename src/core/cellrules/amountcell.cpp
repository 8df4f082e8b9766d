/*
 * Judges typed amounts in two steps: typedAmount reads the text, and settleAmount decides whether
 * the cell keeps the result, is emptied, or is emptied as refused. The notices only word a
 * refusal; acting on it is left to the caller.
 */
#include "core/cellrules/amountcell.h"

#include "platform/text/numberformat.h"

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
    // The bounds themselves are allowed: 999,999,999 stays, 1,000,000,000 is refused.
    if (*amount > kAmountLimit || *amount < -kAmountLimit) return {std::nullopt, true};
    if (amount->isZero() && !showZero) return {};
    return {amount, false};
}

std::optional<QString> FractionRefusal(Money value, bool decimalsAllowed) {
    if (decimalsAllowed || text::fitsDecimals(value, 0)) return std::nullopt;
    return text::DecimalsRefusal(0) + QStringLiteral("前の値のままです。");
}

QString NumberRefusedNotice(const QString& lowest, const QString& highest) {
    return QStringLiteral("入るのは %1 から %2 までの数値です。").arg(lowest, highest);
}

QString AmountRefusedNotice() {
    return NumberRefusedNotice(QStringLiteral("-999,999,999"), QStringLiteral("999,999,999"));
}

}  // namespace rivo::core
