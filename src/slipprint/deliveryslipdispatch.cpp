/*
 * Chooses the print driver by the name of the slip paper. Five pre-printed papers have a driver of
 * their own, and any other name goes to the A4 note.
 */
#include "slipprint/deliveryslipdispatch.h"

#include "core/context.h"
#include "slipprint/a4notedriver.h"
#include "slipprint/preprintedslipdriver.h"
#include "slipprint/sliponscreen.h"
#include "slipprint/slipprinting.h"

namespace rivo::slipprint {

void Exec納品書印刷(SlipPrinting& p, const SlipOnScreen& s, bool WithDate, bool Preview) {
    using Driver = void (*)(SlipPrinting&, const SlipOnScreen&, bool, bool);
    const struct {
        const char16_t* paper;
        Driver driver;
    } papers[] = {{u"D-610", ExecPrintD610},
                  {u"D-620", ExecPrintD620},
                  {u"D-630", ExecPrintD630},
                  {u"D-640", ExecPrintD640},
                  {u"D-650", ExecPrintD650}};
    const QString paper =
        s.cmb売上伝票用紙.isEmpty() ? p.ctx.settings.SlipPaperSetting : s.cmb売上伝票用紙;
    for (const auto& candidate : papers) {
        // The whole name must match: "D-620" runs ExecPrintD620, while "D620" would end at the A4
        // note.
        if (paper == QString::fromUtf16(candidate.paper)) {
            candidate.driver(p, s, WithDate, Preview);
            return;
        }
    }
    ExecPrintA4(p, s, WithDate, Preview);
}

}  // namespace rivo::slipprint
