/*
 * Turns the screen's values into header texts and date texts for the slip drivers.
 */
#include "slipprint/slipheaderfill.h"

#include "core/datetext.h"
#include "layouts/frame/printheaders.h"
#include "platform/text/datetext.h"
#include "slipprint/sliponscreen.h"

namespace rivo::slipprint {

QString DateAsShown(const std::optional<QDate>& date, const QString& eraDisplaySetting) {
    return date ? text::formatDate(*date, text::dateBoxFormats(eraDisplaySetting).display)
                : QString();
}

void FillCommonSlipHeader(layouts::SlipPrintHeader& h, const SlipOnScreen& s, bool withDate) {
    h.SlipNo = s.txt伝票番号;
    // Built from the date value, not from a displayed text; the field is set to empty text when
    // the date is left off, so no earlier slip's date remains in the header.
    h.SlipDate = withDate ? core::toDateText(s.slipDate) : QString();
    h.Address1 = s.txt住所1;
    h.Address2 = s.txt住所2;
    h.Phone = s.txt電話番号;
    h.Fax = s.txtFAX;
    h.CustomerName = s.cmb顧客名;
    h.Honorific = s.cmb敬称;
    h.Staff = s.cmb担当;
    h.Subtotal = s.txt税抜計;
    h.Tax = s.txt税計;
    h.Total = s.txt合計;
}

}  // namespace rivo::slipprint
