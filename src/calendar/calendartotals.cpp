/*
 * Adds up the calendar's rows into quantity, net, tax and gross totals, and checks them against
 * the limit for amounts. Rows without a name are left out throughout. Slip-wise tax is worked out
 * per day by CalendarDayTaxes, and both the totals and the limit check use its result, so they
 * agree on which days are taxed and at which rate.
 */
#include "calendar/calendartotals.h"

#include "calendar/calendardays.h"
#include "core/taxrate.h"
#include "core/totallimit.h"

namespace rivo::calendar {

namespace {

// A row is taxable only when its exempt flag is present and false; a missing or empty flag counts
// as not taxable.
bool isTaxable(const CalendarRow& row) {
    const QVariant flag = row.value(kPos非課税);
    return flag.isValid() && !flag.toString().isEmpty() && !flag.toBool();
}

bool isOuter(const CalendarTaxChoice& tax) { return tax.税区分 == QStringLiteral("外税"); }
bool isInner(const CalendarTaxChoice& tax) { return tax.税区分 == QStringLiteral("内税"); }

}  // namespace

std::vector<DayTax> CalendarDayTaxes(const core::Context& ctx, const QList<CalendarRow>& rows,
                                     const CalendarDays& days, const CalendarTaxChoice& tax) {
    std::vector<DayTax> taxes;
    // Day taxes exist just for slip-wise processing with outer or inner tax; any other choice
    // gives an empty list.
    if (tax.税処理 != QStringLiteral("伝票") || !(isOuter(tax) || isInner(tax))) return taxes;
    const core::RoundingMode mode = core::roundingModeFromText(tax.税端数);
    for (int k = 0; k < CalendarDays::kColumns; ++k) {
        if (!days.shown(k)) continue;
        Money taxable;
        for (const CalendarRow& row : rows) {
            if (!IsNamedRow(row) || !isTaxable(row)) continue;
            taxable += DayAmount(row, k);
        }
        // A day whose taxable amounts cancel out, such as 500 and -500, gets no entry.
        if (taxable.isZero()) continue;
        // The rate is looked up for each day, so a period that spans a rate change taxes its days
        // at different rates.
        const core::TaxRate rate = core::GetTaxRate(ctx, days.date(k));
        const Money dayTax =
            isOuter(tax) ? rate.taxOn(taxable, mode) : rate.slipTaxIncludedIn(taxable, mode);
        // Tax is rounded per day and summed later: two days of 105 at 10 % rounded down to whole
        // yen give 10 + 10 = 20, not the 21 that 210 would give.
        taxes.push_back({days.date(k), taxable, dayTax});
    }
    return taxes;
}

CalendarTotals Calcカレンダ明細(const core::Context& ctx, const QList<CalendarRow>& rows,
                                const CalendarDays& days, const CalendarTaxChoice& tax) {
    Money total;
    Money taxable;
    // Stays empty when no named row has a quantity, which keeps "none" apart from a sum of zero.
    std::optional<Money> quantity;
    for (const CalendarRow& row : rows) {
        if (!IsNamedRow(row)) continue;
        const Money amount = Money::fromVariant(row.value(kPos金額)).value_or(Money());
        total += amount;
        if (isTaxable(row)) taxable += amount;
        if (const auto q = Money::fromVariant(row.value(kPos数量計)))
            quantity = quantity.value_or(Money()) + *q;
    }
    const Money exempt = total - taxable;

    CalendarTotals out;
    out.数量計 = quantity;
    // With a zero total, only the quantity is filled and the money fields stay empty, even if
    // amounts cancelled out.
    if (total.isZero()) return out;
    out.税抜計 = total;
    out.合計 = total;
    if (tax.税処理 != QStringLiteral("伝票") || !(isOuter(tax) || isInner(tax))) return out;
    Money sum;
    for (const DayTax& day : CalendarDayTaxes(ctx, rows, days, tax)) sum += day.tax;
    out.税計 = sum;
    // Outer tax is added on top: 1,000 taxable, 500 exempt and 100 tax give a gross of 1,600.
    // Inner tax is already in the amounts: 1,100 taxable, 500 exempt and 100 tax keep the gross at
    // 1,600 and give a net of 1,500.
    if (isOuter(tax))
        out.合計 = total + sum;
    else
        out.税抜計 = taxable - sum + exempt;
    return out;
}

// Returns a description of the first figure beyond the limit, or nothing when all fit. The checks
// go from single amounts to sums, so the message names the most specific figure.
std::optional<QString> CalendarTotalBeyondLimit(const core::Context& ctx,
                                                const QList<CalendarRow>& rows,
                                                const CalendarDays& days,
                                                const CalendarTaxChoice& tax) {
    for (const CalendarRow& row : rows) {
        if (!IsNamedRow(row)) continue;
        const QString name = row.value(kPos商品名).toString().trimmed();
        for (int k = 0; k < CalendarDays::kColumns; ++k)
            if (days.shown(k) && !core::withinTotalLimit(DayAmount(row, k)))
                return QStringLiteral("%1 の %2 の金額")
                    .arg(name, days.date(k).toString(QStringLiteral("yyyy/MM/dd")));
        const Money amount = Money::fromVariant(row.value(kPos金額)).value_or(Money());
        if (!core::withinTotalLimit(amount)) return QStringLiteral("%1 の金額").arg(name);
    }
    Money total;
    for (const CalendarRow& row : rows)
        if (IsNamedRow(row)) total += Money::fromVariant(row.value(kPos金額)).value_or(Money());
    if (!core::withinTotalLimit(total)) return QStringLiteral("税抜計");
    // Rows that each fit can still exceed the limit together on one day, so the day's taxable sum
    // is checked too.
    for (const DayTax& day : CalendarDayTaxes(ctx, rows, days, tax))
        if (!core::withinTotalLimit(day.taxable))
            return QStringLiteral("%1 の課税対象額")
                .arg(day.date.toString(QStringLiteral("yyyy/MM/dd")));
    const CalendarTotals totals = Calcカレンダ明細(ctx, rows, days, tax);
    // Fields left empty by the calculation count as zero here.
    return core::TotalBeyondLimit({{QStringLiteral("税抜計"), totals.税抜計.value_or(Money())},
                                   {QStringLiteral("税"), totals.税計.value_or(Money())},
                                   {QStringLiteral("合計"), totals.合計.value_or(Money())}});
}

}  // namespace rivo::calendar
