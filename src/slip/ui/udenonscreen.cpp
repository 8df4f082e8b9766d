#include "slip/ui/udenonscreen.h"

#include <QPlainTextEdit>

#include "platform/text/datetext.h"
#include "platform/text/numberformat.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/textbox.h"
#include "slip/ui/uden.h"

namespace rivo::slip {

namespace {

// A number or date box's value as the box displays it; "" when empty.
QString shown(const widgets::NumberBox* box) {
    return box->value() ? text::formatNumber(*box->value(), box->displayPattern()) : QString();
}

}  // namespace

slipprint::SlipOnScreen ShownSlip(const Uden& s) {
    slipprint::SlipOnScreen v;
    v.txt伝票番号 = s.txt伝票番号->text();
    v.slipDate = s.txt日付->value();
    v.txt郵便番号 = s.txt郵便番号->text();
    v.txt住所1 = s.txt住所1->text();
    v.txt住所2 = s.txt住所2->text();
    v.txt電話番号 = s.txt電話番号->text();
    v.txtFAX = s.txtFAX->text();
    v.cmb顧客名 = s.cmb顧客名->text();
    v.cmb敬称 = s.cmb敬称->text();
    v.cmb担当 = s.cmb担当->text();
    v.txt印刷名称 = s.txt印刷名称->text();
    v.txt備考 = s.txt備考->toPlainText();
    v.txt税抜計 = shown(s.txt税抜計);
    v.txt税計 = shown(s.txt税計);
    v.txt合計 = shown(s.txt合計);
    v.txt入金 = shown(s.txt入金);
    v.subtotal = s.txt税抜計->value();
    v.tax = s.txt税計->value();
    v.total = s.txt合計->value();
    v.payment = s.txt入金->value();
    v.cmb売上伝票用紙 = s.cmb売上伝票用紙->text();
    v.cmb請求明細用紙 = s.cmb請求明細用紙->text();
    v.num領収証金額 = s.num領収証金額->value();
    v.num領収証番号 = s.num領収証番号->value();
    v.receiptDate = s.Dt領収証日付->value();
    v.cmb但書 = s.cmb但書->text();
    return v;
}

}  // namespace rivo::slip
