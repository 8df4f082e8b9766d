#pragma once

#include <QString>

namespace rivo::core {
class Context;
}

namespace rivo::layouts {

struct PrintContext;

// How a slip screen's receipt panel is set up for a form with a receipt stub (D620 on the
// delivery slips, B650 on the invoices): whether the number row shows, the proposed number
// and the heights of the panel and its inner frame. One rule for every way the panel opens.
struct ReceiptPanelPlan {
    bool numbered = false;
    // The proposal while numbered: the slip number under "売上伝票" (also for a Null kind),
    // else the receipt counter's next number, which is only read.
    QString number;
    int outerHeight = 0;  // twips
    int innerHeight = 0;
};

// Loads the form's settings into the print context's slot and plans the panel from them.
ReceiptPanelPlan PlanReceiptPanel(core::Context& ctx, PrintContext& print, const QString& formCode,
                                  const QString& slipNumber);

}  // namespace rivo::layouts
