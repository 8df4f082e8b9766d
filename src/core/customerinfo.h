#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace rivo::core {

class Context;

// One customer's master fields, with the company's tax treatment where the customer has
// none of its own. `Found` tells whether the last look-up found the customer.
struct CustomerInfo {
    QString グループ名;
    QString 名称;
    QString ふりがな;
    QString 郵便番号;
    QString 住所1;
    QString 住所2;
    QString 電話番号;
    QString 税区分;
    QString 税端数;
    QString 税処理;
    QString 敬称;
    int 締日 = 0;
    QString 顧客区分;
    QString Email;
    QString fax;
    QString 印刷名称;
    bool クイック = false;
    QString 請求先名;
    QString 請求先グループ名;
    int 支払日 = 0;
    QString 支払月;
    bool Found = false;
};

// The keys of ctx.CurrentCustomer that LoadCustomer looks the customer up by; the caller
// sets them first.
enum class CustomerKey {
    Name,          // 名称 alone: the first customer of that name, whatever its group
    GroupAndName,  // グループ名 and 名称
};

// Fills ctx.CurrentCustomer from the customer's row. When no row is found, Found is false and
// the rest of the record keeps its values.
void LoadCustomer(Context& ctx, CustomerKey key);
// The same from the first row of the caller's own statement on DataDb, with bound values.
void LoadCustomer(Context& ctx, const QString& sql, const QVariantList& params);

// The choices of a customer's tax fields (税区分, 税端数, 税処理), as their boxes list them.
const QStringList& TaxModes();
const QStringList& TaxRoundings();
const QStringList& TaxTimings();

}  // namespace rivo::core
