#include "slip/slipautoentry.h"

#include "core/codelists/countupremark.h"
#include "core/context.h"
#include "core/messages/showmsg.h"
#include "masters/postedproducts.h"
#include "masters/slipcustomerentry.h"
#include "slip/salesslip.h"

namespace rivo::slip {

namespace {

QVariant nullableText(const QString& s) { return s.isNull() ? QVariant() : QVariant(s); }

// Texts of the boxes are stored as typed; an empty box is the empty text, never Null.
QString boxText(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

}  // namespace

bool AutoEntry顧客マスタ(core::Context& ctx, const SalesSlip& slip, const BillTo& billTo) {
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
    if (slip.closingDay() > 0) e.締日 = slip.closingDay();
    e.敬称 = boxText(slip.cmb敬称);
    e.Email = boxText(slip.txtMail);
    e.fax = boxText(slip.txtFAX);
    e.請求先名 = billTo.name;
    e.請求先グループ名 = billTo.group;
    return masters::StoreSlipCustomer(ctx, e);
}

bool AutoEntry商品(core::Context& ctx, const SalesSlip& slip) {
    QList<masters::PostedProduct> products;
    for (const SlipLine& line : slip.lines) {
        if (!line.単価 || !line.isPosted()) continue;
        products.append({line.商品名, nullableText(line.単位), nullableText(line.商品区分),
                         line.単価, nullableText(line.ふりがな)});
    }
    return masters::StorePostedProducts(ctx, products, masters::EmptyCells::Clear);
}

bool CountUp売伝備考(core::Context& ctx, const SalesSlip& slip) {
    if (slip.txt備考.isEmpty()) return true;
    // Only the first row of the remark counts, as a record-set walk would find it.
    return ctx.DataDb.exec(
        QStringLiteral("UPDATE \"売伝備考\" SET \"Cnt\" = \"Cnt\" + 1 WHERE rowid = (SELECT rowid "
                       "FROM \"売伝備考\" WHERE \"sname\" = ? ORDER BY rowid LIMIT 1)"),
        {slip.txt備考});
}

bool Entry売伝備考(core::Context& ctx, const SalesSlip& slip) {
    if (slip.txt備考.isEmpty()) return false;
    if (!core::MsgEntry(ctx, QStringLiteral("確認"), QStringLiteral(" 売上伝票の備考")))
        return false;
    core::CountUpRemark(ctx, slip.txt備考);
    core::MsgEntry(ctx, QStringLiteral("完了"), QStringLiteral("売上伝票の備考 "));
    return true;
}

}  // namespace rivo::slip
