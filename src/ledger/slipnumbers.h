#pragma once

#include <QtGlobal>

namespace rivo::core {
class Context;
}

namespace rivo::ledger {

// Slip numbers that other rows own: 0 carries opening balances, 9999999 payment slips; no
// sales or calendar slip is registered or deleted under them.
[[nodiscard]] bool isReservedSlipNumber(qint64 number);

// Every ledger row of a slip number, whatever its kind or origin. False when it failed.
[[nodiscard]] bool DelSlipRows(core::Context& ctx, qint64 slipNumber);
// The header row of a slip number; its ledger rows stay. False when it failed.
[[nodiscard]] bool Del顧客元帳ヘッダ(core::Context& ctx, qint64 slipNumber);

}  // namespace rivo::ledger
