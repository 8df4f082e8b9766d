#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "masters/deliverypattern.h"

namespace rivo::core {
class Context;
}

namespace rivo::masters {

// What the customer detail panel shows: one row of the customer master as the texts of its
// boxes and combos ("" for an empty box). The closing and payment days are the digits typed.
struct CustomerRecord {
    QString 名称;
    QString グループ名;
    QString 顧客区分;
    QString 敬称;
    QString ふりがな;
    QString 郵便番号;
    QString 住所1;
    QString 住所2;
    QString 電話番号;
    QString fax;
    QString 印刷名称;
    bool クイック = false;
    QString 税区分;
    QString 税端数;
    QString 税処理;
    QString 締日;
    QString 支払月;
    QString 支払日;
    QString 請求先名;
    QString 請求先グループ名;
    QString Email;
    QString 備考;

    bool operator==(const CustomerRecord&) const = default;
};

// The fixed list of the panel's payment-month combo; the tax combos list core::TaxModes() etc.
const QStringList& PaymentMonths();

// The panel cleared for `name` in `group` of class `customerClass`: empty boxes, the
// company's tax mode, rounding and timing, no payment month.
CustomerRecord ClearedCustomer(core::Context& ctx, const QString& name = {},
                               const QString& group = {}, const QString& customerClass = {});

// The closing day a box may hold: 1 to 31; anything else is no closing day ("").
QString ClosingDayText(const QString& typed);

// Reads the customer whose name and group stand in `panel` over it: every stored field that
// is not Null replaces the panel's, a Null class empties the class. False, and the panel
// untouched, when there is no such customer or the read failed.
[[nodiscard]] bool Read顧客詳細(core::Context& ctx, CustomerRecord& panel);

enum class [[nodiscard]] CustomerSaveOutcome{Stored, Nothing, Declined, Failed};

// Saves the panel as the customer of its name and group after asking: the row of the key is
// replaced in one step, so a row the database refuses leaves the stored one as it was (the
// shared failure message is shown). An empty billing name or group takes the customer's own.
// `pattern` is the pattern tab when the operator changed it since the customer was read;
// nullopt keeps the stored default pattern (a new customer then gets no pattern, quantity 1).
// Group and class are then offered to their code lists.
CustomerSaveOutcome Entry顧客詳細(core::Context& ctx, const CustomerRecord& panel,
                                  const std::optional<DeliveryPattern>& pattern);

// Registers a new honorific in its code list when the company's switch allows it. True when
// the list changed (the combos are to be refilled).
[[nodiscard]] bool AutoEntryHonorific(core::Context& ctx, const QString& honorific);

}  // namespace rivo::masters
