#include "invoicing/slipinvoicedispatch.h"

#include "core/context.h"
#include "invoicing/slipinvoicedrivers.h"
#include "slipprint/sliponscreen.h"
#include "slipprint/slipprinting.h"

namespace rivo::invoicing {

void ExecSlipInvoice(SlipPrinting& p, const SlipOnScreen& s, bool WithDate, bool Preview,
                     const std::function<void()>& Read但書) {
    using Driver = void (*)(SlipPrinting&, const SlipOnScreen&, bool, bool);
    const struct {
        const char16_t* paper;
        Driver driver;
    } papers[] = {{u"B-610", SetPrnB610},
                  {u"B-620", SetPrnB620},
                  {u"B-630", SetPrnB630},
                  {u"B-640", SetPrnB640},
                  {u"A4白紙", SetPrnBA4}};
    const QString paper =
        s.cmb請求明細用紙.isEmpty() ? p.ctx.settings.InvoicePaperSetting : s.cmb請求明細用紙;
    if (paper == QStringLiteral("B-650")) {
        SetPrnB650(p, s, WithDate, Preview, Read但書);
        return;
    }
    for (const auto& candidate : papers) {
        if (paper == QString::fromUtf16(candidate.paper)) {
            candidate.driver(p, s, WithDate, Preview);
            return;
        }
    }
    SetPrnB610(p, s, WithDate, Preview);
}

}  // namespace rivo::invoicing
