#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

#include "core/ledgerdefs.h"
#include "ledger/billto.h"
#include "platform/types/money.h"

namespace rivo::payments {

// One line of the payment slip as "w入金伝票" holds it. Empty cells are nullopt or a null
// text: a null 請求先名 means no customer was ever looked up for the line.
struct PaymentLine {
    std::optional<int> 行番号;
    std::optional<bool> チェック;
    QString グループ名;
    QString 名称;
    QString 金種;
    std::optional<Money> 入金額;
    std::optional<bool> 値引き;
    QString 請求先名;
    QString 請求先グループ名;

    [[nodiscard]] bool hasAmount() const { return 入金額.has_value(); }
    [[nodiscard]] bool ticked() const { return チェック.value_or(false); }
    [[nodiscard]] bool discount() const { return 値引き.value_or(false); }
    // The billing target the line holds, a Null group as the empty text the ledger keys on.
    [[nodiscard]] ledger::BillTo billTo() const {
        return {請求先名, 請求先グループ名.isNull() ? QStringLiteral("") : 請求先グループ名};
    }
};

// The date and time every payment row of one slip date carries: after everything else of
// that day, so the day's sales come before its payments.
inline QDateTime PaymentMoment(const QDate& date) { return QDateTime(date, core::PaymentRowTime); }

}  // namespace rivo::payments
