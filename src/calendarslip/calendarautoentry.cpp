#include "calendarslip/calendarautoentry.h"

#include "calendarslip/calendarslip.h"
#include "core/context.h"
#include "masters/postedproducts.h"
#include "masters/slipcustomerentry.h"
#include "platform/types/money.h"

namespace rivo::calendarslip {

namespace {

QString boxText(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

bool filled(const QVariant& v) { return v.isValid() && !v.toString().isEmpty(); }

}  // namespace

bool AutoEntry顧客マスタ(core::Context& ctx, const CalendarSlip& slip) {
    const ledger::BillTo billTo = slip.billTo();
    masters::SlipCustomerEntry e;
    e.名称 = boxText(slip.cmb顧客名);
    e.グループ名 = boxText(slip.cmbグループ名);
    e.顧客区分 = boxText(slip.cmb顧客区分);
    e.ふりがな = boxText(slip.txtふりがな);
    e.電話番号 = boxText(slip.txt電話番号);
    e.郵便番号 = boxText(slip.txt郵便番号);
    e.住所1 = boxText(slip.txt住所1);
    e.住所2 = boxText(slip.txt住所2);
    e.税区分 = boxText(slip.cmb税区分);
    e.税端数 = boxText(slip.cmb税端数);
    e.税処理 = boxText(slip.cmb税処理);
    e.クイック = slip.Chk顧客クイック;
    e.締日 = slip.closingDay();
    e.敬称 = boxText(slip.cmb敬称);
    e.Email = boxText(slip.txtMail);
    e.fax = boxText(slip.txtFAX);
    e.請求先名 = billTo.name;
    e.請求先グループ名 = billTo.group;
    e.印刷名称 = slip.txt印刷名称;
    e.標準数量 = Money::parse(slip.num指定数量);
    return masters::StoreSlipCustomer(ctx, e);
}

bool AutoEntry商品(core::Context& ctx, const QList<calendar::CalendarRow>& rows) {
    using namespace calendar;
    // The rows refresh unit, class and price only; the reading stays the master's.
    QList<masters::PostedProduct> products;
    for (const CalendarRow& row : rows) {
        const QVariant price = row.value(kPos単価);
        if (!filled(price) && !filled(row.value(kPos数量計))) continue;
        products.append(
            {row.value(kPos商品名).toString(), row.value(kPos単位), row.value(kPos商品区分),
             filled(price) ? Money::fromVariant(price).value_or(Money()) : std::optional<Money>(),
             QVariant()});
    }
    return masters::StorePostedProducts(ctx, products, masters::EmptyCells::Keep);
}

}  // namespace rivo::calendarslip
