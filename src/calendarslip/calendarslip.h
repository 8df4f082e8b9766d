#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <optional>

#include "core/customerblock.h"
#include "ledger/billto.h"

namespace rivo::calendarslip {

inline constexpr int kDayColumns = 31;

// The calendar screen's boxes as posting, read-back and printing see them. Texts are the
// boxes' texts ("" when empty); number boxes hold their exact value as plain text ("10140.75"),
// never the shown, rounded one; an invalid date is an empty date box. The product rows stay in
// the work table "w売伝カレンダ明細".
struct CalendarSlip : core::CustomerBlock {
    QString txt伝票番号;
    QDate txt日付;
    QString txtTime;
    QString cmb担当;
    QString txt備考;
    QString txt税抜計;
    QString txt税計;
    QString txt合計;
    QString txt入金;
    QDate txt入金日付;
    QString num領収書番号MAX;
    QDate Dt領収証日付;
    QString num領収証金額;
    QString cmb但書;
    QDate txt開始;
    QDate txt終了;
    QString num指定数量;

    // What the period boxes display, as the print takes them.
    QString shown開始;
    QString shown終了;
    // The date each day column stands for, "yyyy/mm/dd"; empty for a hidden column.
    std::array<QString, kDayColumns> columnDates;
    // Not boxes: the customer block as it was filled from the master or a stored slip; none
    // when nothing filled it. Only the boxes changed since reach the master.
    std::optional<core::CustomerBlock> customerAsFilled;

    // The billing target: txt請求先 or the customer; its group falls back to the customer's
    // group on its own, so a typed target with an empty group takes the customer's group.
    ledger::BillTo billTo() const;
    static ledger::BillTo billToOf(const core::CustomerBlock& block);
    std::optional<qint64> slipNumber() const;
    // The closing day typed (0 to 31); none when the box is empty or holds anything else.
    std::optional<int> closingDay() const;
};

}  // namespace rivo::calendarslip
