#include "slip/ui/udeninvoicepanel.h"

#include "platform/widgets/frame3d.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/textbox.h"
#include "slip/ui/uden.h"

namespace rivo::slip {

UdenInvoicePanel::UdenInvoicePanel(Uden& screen) : QObject(&screen), m_screen(screen) {
    // The invoice cannot be printed from the slip yet: only closing is offered.
    for (int i : {Print, UndatedPrint, Preview}) choiceButton(i)->setEnabled(false);
    connect(static_cast<widgets::PictureButton*>(choiceButton(Close)), &QToolButton::clicked, this,
            &UdenInvoicePanel::close);
    // The screen's 請求書 button shows the panel first.
    connect(screen.cmd請求書, &QToolButton::clicked, this, &UdenInvoicePanel::shown);
}

QWidget* UdenInvoicePanel::choiceButton(int index) const {
    return m_screen.Sel請求書->findChild<QWidget*>(QStringLiteral("cmdPrn請求書(%1)").arg(index));
}

void UdenInvoicePanel::shown() {
    // The focus goes to the first choice that works: the keyboard stays on the panel.
    for (int i : {Print, UndatedPrint, Preview, Close}) {
        if (QWidget* b = choiceButton(i); b->isEnabled()) {
            b->setFocus();
            return;
        }
    }
}

void UdenInvoicePanel::close() {
    m_screen.Sel請求書->hide();
    m_screen.Cn但書->hide();
    m_screen.txt伝票番号->setFocus();
}

}  // namespace rivo::slip
