#pragma once

#include <QString>

namespace rivo::core {
class Context;
}

namespace rivo::slip {

class Uden;

// Sets up the receipt panel Cn但書 for the form with a receipt stub `formCode` ("D620" under the
// register panel, "B650" under the invoice panel), the same way for every way it opens: the
// number row and the heights by the form's settings, the proposed number, the receipt date
// from the payment date, the first proviso of the list and, when the slip took a payment, its
// amount; then shows the panel.
void SetUpReceiptPanel(Uden& screen, core::Context& ctx, const QString& formCode);

}  // namespace rivo::slip
