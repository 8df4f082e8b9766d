#pragma once

#include <QByteArrayView>
#include <optional>

#include "platform/db/sqlfunction.h"
#include "platform/types/money.h"

namespace rivo::ledger {

// A field of a ledger row as SQLite holds it, read without a copy.
struct StoredField {
    db::SqlType type = db::SqlType::Null;
    qint64 integer = 0;
    double real = 0;
    QByteArrayView text;
};

// The fields the walk reads of a row.
struct StoredWalkFields {
    StoredField kind;     // 伝票区分
    StoredField taxMode;  // 税区分
    StoredField paid;     // 入金額
    StoredField amount;   // 金額
    StoredField balance;  // 残高
};

// The row's own tax mode, as far as the walk looks at it.
enum class TaxMode { Other, Outer, Mixed };

// A ledger row as the walk reads it: its kind (-1 for none or one no kind number holds), its tax
// mode, the amount that moves the balance (入金額 for the paid kinds, 金額 for the rest) and its
// stored balance; Null amounts as nullopt.
struct WalkRow {
    int kind;
    TaxMode taxMode;
    std::optional<Money> money;
    std::optional<Money> stored;
};

// The one reading of a row for the walk. Nullopt when a field holds what it does not take: a
// kind that is not a whole number, an amount that is no number or lies beyond the money range
// (SQL's numeric reading, WalkFieldsSql, turns those into values it takes).
std::optional<WalkRow> ReadWalkRow(const StoredWalkFields& fields);

// The walk's columns of 顧客元帳 as SQL reads them as numbers, in the order of StoredWalkFields:
// every row reads through ReadWalkRow, a text amount as its number, an amount beyond the money
// range as Null.
extern const char16_t* const kNumericWalkColumns;

// The balance the row carries after `balance`; nullopt writes Null (an amount the row should
// carry is missing), and the walk then carries on from the balance before the row.
std::optional<Money> BalanceAfter(const WalkRow& row, Money balance);

}  // namespace rivo::ledger
