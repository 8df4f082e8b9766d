#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "platform/types/money.h"

namespace rivo::slipprint {

// What the sales-slip screen shows when a print starts: the boxes' texts as they are
// displayed ("" for an empty box) and the receipt panel's values. The lines come from the
// screen's own work table w売伝明細. Dates are kept as values only: a print shows them in the
// date style in force when it prints, which may have changed since the screen opened.
struct SlipOnScreen {
    QString txt伝票番号;
    QString txt郵便番号;
    QString txt住所1;
    QString txt住所2;
    QString txt電話番号;
    QString txtFAX;
    QString cmb顧客名;
    QString cmb敬称;
    QString cmb担当;
    QString txt印刷名称;
    QString txt備考;
    QString txt税抜計;
    QString txt税計;
    QString txt合計;
    QString txt入金;
    QString cmb売上伝票用紙;
    QString cmb請求明細用紙;
    // The values behind the date and number boxes; nullopt for an empty box.
    std::optional<QDate> slipDate;
    std::optional<Money> subtotal;
    std::optional<Money> tax;
    std::optional<Money> total;
    std::optional<Money> payment;
    // The receipt panel of the form with a receipt stub.
    std::optional<Money> num領収証金額;
    std::optional<Money> num領収証番号;
    std::optional<QDate> receiptDate;
    QString cmb但書;
};

}  // namespace rivo::slipprint
