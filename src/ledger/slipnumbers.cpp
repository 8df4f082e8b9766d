/*
 * Recognises reserved slip numbers and deletes a slip's ledger rows or header, each by one
 * statement.
 */
#include "ledger/slipnumbers.h"

#include "core/context.h"
#include "core/ledgerdefs.h"

namespace rivo::ledger {

bool isReservedSlipNumber(qint64 number) {
    return number == 0 || number == core::PaymentSlipNumber;
}

bool DelSlipRows(core::Context& ctx, qint64 slipNumber) {
    // The number alone selects the rows: 0 would take the opening balances of every target.
    return ctx.DataDb.exec(QStringLiteral("DELETE FROM \"顧客元帳\" WHERE \"伝票番号\" = ?"),
                           {slipNumber});
}

bool Del顧客元帳ヘッダ(core::Context& ctx, qint64 slipNumber) {
    return ctx.DataDb.exec(QStringLiteral("DELETE FROM \"顧客元帳ヘッダ\" WHERE \"伝票番号\" = ?"),
                           {slipNumber});
}

}  // namespace rivo::ledger
