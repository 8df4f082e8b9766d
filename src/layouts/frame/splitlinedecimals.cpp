/*
 * Splits a quantity or price into a whole part and a short decimals text, and later displays the
 * whole part without losing a minus sign. SplitLineDecimals keeps the full value when the sign
 * would vanish, and ShowWholePart recognises such a value by the same test.
 */
#include "layouts/frame/splitlinedecimals.h"

#include "platform/report/control.h"

namespace rivo::layouts {

namespace {

const QString kQuantityAndPrice = QStringLiteral("数量+単価");

// A stored whole part of a value between -1 and 0 (exclusive).
bool isNegativeUnderOne(const QVariant& stored) {
    const std::optional<Money> v = Money::fromVariant(stored);
    return v && *v < Money() && v->wholeYen() == 0;
}

}  // namespace

bool QuantityHasDecimals(const QString& s) {
    return s == kQuantityAndPrice || s == QStringLiteral("数量");
}

bool PriceHasDecimals(const QString& s) {
    return s == kQuantityAndPrice || s == QStringLiteral("単価");
}

SplitValue SplitLineDecimals(const std::optional<Money>& value, bool withDecimals) {
    if (!value) return {};
    SplitValue out;
    const std::int64_t whole = value->wholeYen();
    out.whole = (whole == 0 && *value < Money()) ? value->toVariant() : QVariant(qint64(whole));
    if (!withDecimals) return out;
    if (value->isWhole()) {
        out.decimals = QStringLiteral("  ");
        return out;
    }
    // The sign is removed first so the remainder is not negative. For 2.05 the digits are "0500",
    // then "05"; for 1.239 they end as "23", cut and not rounded.
    const std::int64_t fraction = (value->raw() < 0 ? -value->raw() : value->raw()) % Money::kScale;
    QString digits = QStringLiteral("%1").arg(fraction, 4, 10, QLatin1Char('0'));
    while (digits.endsWith(QLatin1Char('0'))) digits.chop(1);
    out.decimals = digits.left(2);
    return out;
}

void ShowWholePart(report::Control& field, const QString& format) {
    if (isNegativeUnderOne(field.value())) {
        field.text = QStringLiteral("-0");
        field.outputFormat.clear();
    } else {
        // Set again for each ordinary value, because an earlier "-0" line may have cleared the
        // format.
        field.outputFormat = format;
    }
}

}  // namespace rivo::layouts
