#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

#include "core/customerblock.h"
#include "ledger/billto.h"
#include "ledger/slipnumbers.h"
#include "platform/types/money.h"

namespace rivo::slip {

// One line of the slip grid as its work row holds it. A null QString is a Null cell, an
// empty one the empty text.
struct SlipLine {
    int 行番号 = 0;
    QString 商品名;
    QString 商品区分;
    QString 単位;
    std::optional<Money> 数量;
    std::optional<Money> 単価;
    std::optional<Money> 金額;
    bool 非課税 = false;
    QString ふりがな;
    bool クイック = false;

    // A line is posted when it names a product; blank lines between named ones are skipped.
    [[nodiscard]] bool isPosted() const { return !商品名.trimmed().isEmpty(); }
};

// The billing target (請求先名, 請求先グループ名); no group is the empty text.
using ledger::BillTo;

// The sales slip as the screen's boxes hold it: what registration stores, what the read-back
// restores, what the totals are computed from. Texts are the boxes' texts, "" when empty.
struct SalesSlip : core::CustomerBlock {
    static constexpr int kLineCount = 100;

    QString txt伝票番号;
    QDate txt日付;  // invalid: the box is empty
    QString txtTime;
    QString cmb担当;
    QString txt税抜計;
    QString txt税計;
    QString txt合計;
    QString txt入金;
    QDate txt入金日付;
    QString txt備考;
    QString cmb但書;
    QString num領収証番号;
    QList<SlipLine> lines;
    // False when the screen's lines could not be read whole: nothing is registered from them.
    bool linesRead = true;
    // Not a box: the number of the stored slip the screen shows (read back, or just registered
    // from it); none for a new slip. A registration replaces a stored slip only under it.
    std::optional<qint64> readBackNumber;
    // The number the screen had read back before the data file was restored.
    std::optional<qint64> outdatedReadBackNumber;
    // Not boxes: the customer block as it was filled from the master or a stored slip; none
    // when nothing filled it. Only the boxes changed since reach the master.
    std::optional<core::CustomerBlock> customerAsFilled;

    // An empty slip: 100 lines numbered 1 to 100, every header box empty.
    SalesSlip();

    // (txt請求先, txt請求先グループ名) when a billing party is typed, else the customer itself.
    BillTo billTo() const;
    static BillTo billToOf(const core::CustomerBlock& block);
    // The slip number when the box holds a whole number.
    std::optional<qint64> slipNumber() const;
    // The closing day of txt締日: 1..31, or 0 when the box is empty or holds anything else.
    int closingDay() const;
    // The date and time every ledger row of the slip carries; invalid without a date or
    // with an unreadable time.
    QDateTime slipDateTime() const;
};

using ledger::isReservedSlipNumber;

}  // namespace rivo::slip
