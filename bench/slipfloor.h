#pragma once

#include <QString>

#include "platform/db/database.h"
#include "platform/types/money.h"
#include "require.h"

// Statements the slip benchmarks' floors share, through the program's database layer.
namespace rivo::bench {

// A slip's ledger rows and its header, gone.
inline void removeSlipRows(db::Database& db, qint64 slipNumber) {
    RIVO_BENCH_REQUIRE(
        db.exec(QStringLiteral("DELETE FROM \"顧客元帳\" WHERE \"伝票番号\" = ?"), {slipNumber}));
    RIVO_BENCH_REQUIRE(db.exec(
        QStringLiteral("DELETE FROM \"顧客元帳ヘッダ\" WHERE \"伝票番号\" = ?"), {slipNumber}));
}

// The balances of a billing target's rows dated after `after` (a stored moment), moved by
// `delta` in one UPDATE.
inline void shiftBalancesAfter(db::Database& db, Money delta, const QString& billTo,
                               const QString& after) {
    RIVO_BENCH_REQUIRE(db.exec(
        QStringLiteral("UPDATE \"顧客元帳\" SET \"残高\" = \"残高\" + ? WHERE \"請求先名\" = ? AND "
                       "\"請求先グループ名\" = '' AND \"日付\" > ?"),
        {delta.toVariant(), billTo, after}));
}

}  // namespace rivo::bench
