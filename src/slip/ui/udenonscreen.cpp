/*
 * Copies the slip screen's boxes into one plain value, so that printing works from a snapshot and
 * not from the widgets. Text boxes and combos give their text; the three totals and the payment
 * are taken twice, formatted and as values. Nothing is recomputed here, so the totals are whatever
 * the boxes hold at the call.
 */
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
    // The test is for a missing value, not for zero: a box holding 0 still gives the text its
    // pattern makes of 0.
    return box->value() ? text::formatNumber(*box->value(), box->displayPattern()) : QString();
}

}  // namespace

slipprint::SlipOnScreen ShownSlip(const Uden& s) {
    const UdenUi& ui = s.ui();
    slipprint::SlipOnScreen v;
    v.txt伝票番号 = ui.txt伝票番号->text();
    v.slipDate = ui.txt日付->value();
    v.txt郵便番号 = ui.customer.txt郵便番号->text();
    v.txt住所1 = ui.customer.txt住所1->text();
    v.txt住所2 = ui.customer.txt住所2->text();
    v.txt電話番号 = ui.customer.txt電話番号->text();
    v.txtFAX = ui.customer.txtFAX->text();
    v.cmb顧客名 = ui.customer.cmb顧客名->text();
    v.cmb敬称 = ui.customer.cmb敬称->text();
    v.cmb担当 = ui.customer.cmb担当->text();
    v.txt印刷名称 = ui.customer.txt印刷名称->text();
    v.txt備考 = ui.txt備考->toPlainText();
    v.txt税抜計 = shown(ui.txt税抜計);
    v.txt税計 = shown(ui.txt税計);
    v.txt合計 = shown(ui.txt合計);
    v.txt入金 = shown(ui.customer.txt入金);
    // The same four boxes again, unformatted, so that a reader need not parse the displayed text
    // back.
    v.subtotal = ui.txt税抜計->value();
    v.tax = ui.txt税計->value();
    v.total = ui.txt合計->value();
    v.payment = ui.customer.txt入金->value();
    v.cmb売上伝票用紙 = ui.cmb売上伝票用紙->text();
    v.cmb請求明細用紙 = ui.cmb請求明細用紙->text();
    v.num領収証金額 = ui.num領収証金額->value();
    v.num領収証番号 = ui.num領収証番号->value();
    v.receiptDate = ui.Dt領収証日付->value();
    v.cmb但書 = ui.cmb但書->text();
    return v;
}

}  // namespace rivo::slip
