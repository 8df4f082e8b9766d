#pragma once

#include <QObject>

#include "core/ui/registerchoicepanel.h"

class QWidget;

namespace rivo::core {
class Context;
}

namespace rivo::slip {

class Uden;
struct UdenUi;

// The register panel of the slip and the buttons around it: checking and registering the
// slip, the receipt block of the slip form with a receipt stub, the payment button, the
// sales-list hand-over and the close button's hand-over reset. The print choices hand what
// the screen shows to the delivery-slip print.
class UdenRegisterPanel : public QObject {
    Q_OBJECT
public:
    using Choice = core::RegisterChoicePanel::Choice;
    using enum core::RegisterChoicePanel::Choice;

    UdenRegisterPanel(Uden& screen, core::Context& ctx);

    void cmd登録_Click();
    void cmd登録サブ_Click(int index);
    void cmd入金_Click();
    void cmd元帳_Click();
    void cmd閉じる_Click();

    // Checks the slip and registers it; on success the screen is cleared for the next one.
    // False when the check refused it (its message is shown and the field has the focus).
    [[nodiscard]] bool EntryCheck();
    void Entry売上伝票();

    // The panel's choice buttons, by index.
    QWidget* choiceButton(int index) const;

private:
    void setUpReceiptBlock();
    // Prints the slip as the screen shows it, on the paper of the panel's combo.
    void printSlip(bool withDate, bool preview);

    Uden& m_screen;
    const UdenUi& m_ui;
    core::Context& m_ctx;
};

}  // namespace rivo::slip
