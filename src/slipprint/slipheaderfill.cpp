#include "slipprint/slipheaderfill.h"

#include "layouts/frame/printheaders.h"
#include "slipprint/sliponscreen.h"

namespace rivo::slipprint {

void FillCommonSlipHeader(layouts::SlipPrintHeader& h, const SlipOnScreen& s, bool withDate) {
    h.SlipNo = s.txt伝票番号;
    h.SlipDate = withDate ? s.txt日付 : QString();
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
