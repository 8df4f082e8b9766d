/*
 * Applies the consequences of an edited cell to its slip line, which must already hold the new
 * value. ApplyCellRules picks the rule by column: a name fills the line from the product look-up,
 * a quantity or price is limited and then recalculates the amount, and an amount is checked by
 * itself. Limits are compared as scaled integers, so no rounding blurs a bound.
 */
#include "slip/slipcellrules.h"

#include "core/cellrules/amountcell.h"
#include "core/context.h"
#include "core/roundamount.h"
#include "layouts/frame/splitlinedecimals.h"
#include "lookup/common/productchoice.h"
#include "masters/productnames.h"
#include "slip/salesslip.h"

namespace rivo::slip {

namespace {

// Limits of the number cells, in ten-thousandths of a yen (the bounds themselves pass).
constexpr std::int64_t kQuantityLimit = 999999'9900;
// The last four digits are decimals: this is 99,999,999.99, and one ten-thousandth more is
// refused.
constexpr std::int64_t kPriceLimit = 99999999'9900;
constexpr std::int64_t kAmountLimit = 9999999999'0000;

bool beyond(Money value, std::int64_t limit) { return value.raw() > limit || value.raw() < -limit; }

// Quantity and price of a line both there, or the amount is emptied.
void applyAmountRule(const core::CompanySettings& settings, SlipLine& line) {
    line.金額 = lineAmount(settings, line);
}

bool amountBeyondLimit(const SlipLine& line) {
    if (!line.数量 || !line.単価) return false;
    // Both factors are scaled, so the product carries the scale twice and the limit is multiplied
    // by it once more. At the cell limits the raw product nears 10^22, beyond 64 bits. Example:
    // 999,999 × 10,001 = 10,000,989,999 exceeds 9,999,999,999.
    const __int128 product = __int128(line.数量->raw()) * line.単価->raw();
    const __int128 limit = __int128(kAmountLimit) * Money::kScale;
    return product > limit || product < -limit;
}

// The quantity or price cell after its value was taken. True: the cursor stays on it.
bool numberCellRules(const core::CompanySettings& settings, SlipLine& line, LineColumn column) {
    const bool quantity = column == LineColumn::数量;
    const std::optional<Money> value = quantity ? line.数量 : line.単価;
    const bool refused = value && beyond(*value, quantity ? kQuantityLimit : kPriceLimit);
    // Noted now because the blanking of a zero has to wait until the amount is calculated.
    const bool typedZero = value && !refused && value->isZero();
    if (refused) {
        if (quantity)
            line.数量.reset();
        else
            line.単価.reset();
    }
    // Checked after the reset: a refused cell is already empty and cannot overflow the product, so
    // the refusal itself has to hold the cursor. On an overflow both numbers stay and only the
    // amount is emptied.
    const bool keepCursor = amountBeyondLimit(line) || refused;
    // Must precede the zero blanking: quantity 0 at price 500 gives amount 0, and then the
    // quantity is emptied. In the reverse order the amount would be empty too.
    applyAmountRule(settings, line);
    if (!settings.ShowZeroQtyPrice && typedZero) {
        if (quantity)
            line.数量.reset();
        else
            line.単価.reset();
    }
    return keepCursor;
}

}  // namespace

bool isNumberColumn(int column) {
    // Relies on quantity, price and amount being neighbours in LineColumn.
    return column >= int(LineColumn::数量) && column <= int(LineColumn::金額);
}

std::optional<Money> cellNumber(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return std::nullopt;
    return Money::parse(value.toString());
}

std::optional<QString> DecimalsRefused(const core::CompanySettings& settings, LineColumn column,
                                       Money value) {
    const QString& use = settings.DecimalUseSetting;
    if (column == LineColumn::数量)
        return core::FractionRefusal(value, layouts::QuantityHasDecimals(use));
    if (column == LineColumn::単価)
        return core::FractionRefusal(value, layouts::PriceHasDecimals(use));
    return std::nullopt;
}

QString CellRefusedNotice(LineColumn column, bool overflow) {
    if (overflow)
        return QStringLiteral(
            "数量と単価の積が金額の範囲 (-9,999,999,999 から 9,999,999,999) を"
            "超えます。");
    switch (column) {
        case LineColumn::数量:
            return core::NumberRefusedNotice(QStringLiteral("-999,999.99"),
                                             QStringLiteral("999,999.99"));
        case LineColumn::単価:
            return core::NumberRefusedNotice(QStringLiteral("-99,999,999.99"),
                                             QStringLiteral("99,999,999.99"));
        default:
            return core::NumberRefusedNotice(QStringLiteral("-9,999,999,999"),
                                             QStringLiteral("9,999,999,999"));
    }
}

std::optional<Money> lineAmount(const core::CompanySettings& settings, const SlipLine& line) {
    if (!line.数量 || !line.単価 || amountBeyondLimit(line)) return std::nullopt;
    // The quantity goes in as a raw value over its scale, so 2.5 is 25000 over 10000 and keeps its
    // decimals until the rounding.
    return core::RoundAmount(*line.単価, line.数量->raw(), Money::kScale,
                             core::roundingModeFromText(settings.LineRoundingSetting));
}

bool ApplyCellRules(core::Context& ctx, SlipLine& line, LineColumn column) {
    const core::CompanySettings& settings = ctx.settings;
    switch (column) {
        case LineColumn::商品名:
            // The look-up exchanges data through this shared record: the name goes in first, and
            // the line is filled from the same record afterwards. Only the search name is trimmed;
            // the line keeps its text as typed.
            ctx.handover.SeekProduct.名称 = line.商品名.trimmed();
            masters::Seek商品with商品名(ctx);
            FillLineFromSeek(line, ctx.handover.SeekProduct);
            return false;
        case LineColumn::数量:
        case LineColumn::単価:
            return numberCellRules(settings, line, column);
        case LineColumn::金額:
            if (line.金額 && beyond(*line.金額, kAmountLimit)) {
                line.金額.reset();
                return true;
            }
            if (!settings.ShowZeroQtyPrice && line.金額 && line.金額->isZero()) line.金額.reset();
            return false;
        default:
            return false;
    }
}

void FillLineFromSeek(SlipLine& line, const core::SeekProductRecord& seek) {
    line.商品区分 = seek.商品区分;
    line.単位 = seek.単位;
    // A master price of 0 leaves the cell empty, whereas FillLineFromChoice keeps a 0.
    line.単価 = seek.単価.isZero() ? std::nullopt : std::optional<Money>(seek.単価);
    line.非課税 = seek.非課税;
    line.ふりがな = seek.ふりがな;
    line.クイック = seek.クイック;
}

void FillLineFromChoice(const core::CompanySettings& settings, SlipLine& line,
                        const lookup::ProductChoice& choice) {
    line.商品名 = choice.商品名;
    line.商品区分 = choice.商品区分;
    line.単位 = choice.単位;
    line.単価 = choice.単価;
    line.非課税 = choice.非課税;
    line.ふりがな = choice.ふりがな;
    line.クイック = choice.クイック;
    // Without a quantity the amount waits for it, as a typed product's line does.
    if (line.数量) applyAmountRule(settings, line);
}

}  // namespace rivo::slip
