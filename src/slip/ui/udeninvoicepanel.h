#pragma once

#include <QObject>

class QWidget;

namespace rivo::core {
class Context;
}

namespace rivo::slip {

class Uden;
struct UdenUi;

// The invoice panel of the slip (button 請求書, F8): prints the slip on screen as an invoice on
// the chosen paper, with or without the date, or previews it, and sets up the receipt panel
// when the paper is the form with a receipt stub.
class UdenInvoicePanel : public QObject {
    Q_OBJECT
public:
    enum Choice { Print = 0, UndatedPrint, Preview, Close };

    UdenInvoicePanel(Uden& screen, core::Context& ctx);

    void cmd請求書_Click();
    void cmdPrn請求書_Click(int index);

    // The panel's choice buttons, by index.
    QWidget* choiceButton(int index) const;

private:
    // Leaving the paper box, and opening the panel: the receipt panel for that paper.
    void prepareReceiptPanel();
    void printInvoice(bool withDate, bool preview);

    Uden& m_screen;
    const UdenUi& m_ui;
    core::Context& m_ctx;
};

}  // namespace rivo::slip
