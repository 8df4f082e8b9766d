/*
 * Turns one stored ledger row into a typed one and works out the balance after it. ReadWalkRow
 * checks the field types and picks the one amount that matters for the row's kind, and
 * BalanceAfter then adds, subtracts or ignores that amount. The two share no state, so a caller
 * feeds each result in as the balance for the next row. kNumericWalkColumns has SQL prepare the
 * fields so that ReadWalkRow accepts them.
 */
#include "ledger/walkrow.h"

#include "core/ledgerdefs.h"

namespace rivo::ledger {

namespace {

using core::LedgerRowKind;
using db::SqlType;

// The largest whole yen the money type holds; the same bound stands in kNumericWalkColumns.
constexpr qint64 kMostYen = Money::kMaxRaw / Money::kScale;

// Nullopt for a field that is not an amount in the money range; an optional without a value
// for Null.
std::optional<std::optional<Money>> moneyOf(const StoredField& f) {
    switch (f.type) {
        case SqlType::Null:
            return std::optional<Money>();
        case SqlType::Integer:
            if (f.integer >= -kMostYen && f.integer <= kMostYen)
                return std::optional(Money::fromYen(f.integer));
            break;
        case SqlType::Real:
            if (f.real >= -double(kMostYen) && f.real <= double(kMostYen)) {
                // The cast drops the fraction, so half a unit is added away from zero first: a raw
                // -3.7 becomes -4.2 and then -4, where adding +0.5 would give -3.
                const double raw = f.real * double(Money::kScale);
                return std::optional(Money::fromRaw(qint64(raw + (raw < 0 ? -0.5 : 0.5))));
            }
            break;
        default:
            break;
    }
    return std::nullopt;
}

}  // namespace

// Adding 0 makes SQLite read a text amount as a number, and a CASE without ELSE yields Null
// outside the range. The order must match StoredWalkFields.
const char16_t* const kNumericWalkColumns =
    u"CAST(\"伝票区分\" AS INTEGER), \"税区分\", "
    u"CASE WHEN \"入金額\" + 0 BETWEEN -922337203685477 AND 922337203685477 THEN \"入金額\" + 0 "
    u"END, "
    u"CASE WHEN \"金額\" + 0 BETWEEN -922337203685477 AND 922337203685477 THEN \"金額\" + 0 END, "
    u"CASE WHEN \"残高\" + 0 BETWEEN -922337203685477 AND 922337203685477 THEN \"残高\" + 0 END";
static_assert(kMostYen == 922337203685477);

std::optional<WalkRow> ReadWalkRow(const StoredWalkFields& f) {
    int kind = -1;
    if (f.kind.type == SqlType::Integer) {
        // A whole number outside this range leaves kind at -1 and the row still reads;
        // BalanceAfter then returns its stored balance.
        if (f.kind.integer >= 0 && f.kind.integer <= INT32_MAX) kind = int(f.kind.integer);
    } else if (f.kind.type != SqlType::Null) {
        return std::nullopt;
    }
    TaxMode mode = TaxMode::Other;
    if (f.taxMode.type == SqlType::Text) {
        if (f.taxMode.text == QByteArrayView("外税")) mode = TaxMode::Outer;
        if (f.taxMode.text == QByteArrayView("混在")) mode = TaxMode::Mixed;
    }
    // Only the amount the kind moves by is checked, so an unusable value in the other column does
    // not refuse the row.
    const auto money = moneyOf(core::IsPaidKind(kind) ? f.paid : f.amount);
    const auto stored = moneyOf(f.balance);
    if (!money || !stored) return std::nullopt;
    return WalkRow{kind, mode, *money, *stored};
}

// From 10000, a sales line of 3000 gives 13000 and a payment of 5000 then gives 8000. Tax rows
// count only under the tax modes tested here, and a tax row that does not count passes the balance
// on even when its amount is Null.
std::optional<Money> BalanceAfter(const WalkRow& r, Money balance) {
    const bool outer = r.taxMode == TaxMode::Outer;
    switch (LedgerRowKind(r.kind)) {
        case LedgerRowKind::OpeningBalanceRow:
        case LedgerRowKind::SalesLineRow:
            if (!r.money) return std::nullopt;
            return balance + *r.money;
        case LedgerRowKind::OuterTaxRow:
            if (!outer) return balance;
            if (!r.money) return std::nullopt;
            return balance + *r.money;
        case LedgerRowKind::InvoiceTaxRow:
            if (!outer && r.taxMode != TaxMode::Mixed) return balance;
            if (!r.money) return std::nullopt;
            return balance + *r.money;
        case LedgerRowKind::InnerTaxRow:
            return balance;
        case LedgerRowKind::SlipPaymentRow:
            if (!r.money) return std::nullopt;
            return balance - *r.money;
        case LedgerRowKind::PaymentRow:
        case LedgerRowKind::PaymentDiscountRow:
            // Unlike a slip payment, a Null amount here leaves the balance as it was instead of
            // writing Null.
            return r.money ? balance - *r.money : balance;
    }
    // A row of no known kind keeps what it holds.
    return r.stored;
}

}  // namespace rivo::ledger
