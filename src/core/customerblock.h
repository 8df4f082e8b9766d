#pragma once

#include <QString>

namespace rivo::core {

// The texts of the customer block of the sales slip and the calendar, as the boxes hold them
// ("" when empty): what both slips carry, store in their header and auto-register.
struct CustomerBlock {
    QString cmb顧客名;
    QString cmbグループ名;
    QString cmb敬称;
    QString txt印刷名称;
    QString txtふりがな;
    QString txt郵便番号;
    QString txt住所1;
    QString txt住所2;
    QString txt電話番号;
    QString txtFAX;
    QString txtMail;
    QString cmb顧客区分;
    bool Chk顧客クイック = false;
    QString txt締日;
    QString txt請求先;
    QString txt請求先グループ名;
    QString cmb税区分;
    QString cmb税処理;
    QString cmb税端数;
};

}  // namespace rivo::core
