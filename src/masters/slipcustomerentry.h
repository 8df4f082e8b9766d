#pragma once

#include <QString>
#include <optional>

#include "platform/types/money.h"

namespace rivo::core {
class Context;
struct CustomerBlock;
}  // namespace rivo::core

namespace rivo::masters {

// The customer block of a sales or calendar slip as registration stores it in `顧客マスタ`;
// texts are the boxes' texts ("" when empty), the key is (名称, グループ名).
struct SlipCustomerEntry {
    QString 名称;
    QString グループ名;
    QString 顧客区分;
    QString ふりがな;
    QString 電話番号;
    QString 郵便番号;
    QString 住所1;
    QString 住所2;
    QString 税区分;
    QString 税端数;
    QString 税処理;
    bool クイック = false;
    // None: the box is empty, stored as 0 (month end), so the customer is listed under a
    // closing day.
    std::optional<int> 締日;
    QString 敬称;
    QString Email;
    QString fax;
    QString 請求先名;
    QString 請求先グループ名;
    // Written only when not empty, so a stored print name is kept.
    QString 印刷名称;
    // Written only where the stored standard quantity is Null or 0.
    std::optional<Money> 標準数量;
};

// Whether the print-name box reaches the customer master.
enum class PrintName {
    // The sales slip keeps the box hidden, filled only from the customer: never the operator's.
    Kept,
    // The calendar shows the box for typing: a typed print name is stored.
    FromBox,
};

// The record of a slip's customer block for the billing target (name, group) the slip
// settled; the closing day is the box's whole number from 1 to 31, any other text none.
SlipCustomerEntry CustomerEntryOf(const core::CustomerBlock& block, const QString& billingName,
                                  const QString& billingGroup, PrintName printName);

// Adds the customer when AutoEntryCustomer is on, or rewrites the first row of its key when
// the slip changes it; fields the slip does not carry are kept. `asFilled` is the entry of the
// boxes as the slip was filled (from the master or a stored slip): a stored customer then takes
// only the boxes the operator changed since, so a slip read back and registered unchanged
// leaves the customer's terms as they are now. A billing target other than the
// customer that the master does not hold yet is added too, billed to itself with the slip's
// closing day and rounding, and kept as it is from then on. False at the first statement that
// fails, so the registration rolls back.
[[nodiscard]] bool StoreSlipCustomer(
    core::Context& ctx, const SlipCustomerEntry& entry,
    const std::optional<SlipCustomerEntry>& asFilled = std::nullopt);

}  // namespace rivo::masters
