#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "platform/types/money.h"

namespace rivo::core {
class Context;
}
namespace rivo::lookup {
class Lookups;
}

namespace rivo::calendar {

class CalInput;
struct CalInputUi;

// What the calendar screen does with a slip as a whole: the register choices with their
// receipt block, deletion, the slip-number box with previous and next, the payment line, the
// remark picker, and loading a handed-over or batch slip. Posting, reading and deleting are
// the calendar slip's operations; nothing here writes the ledger.
class CalInputRegisterPanel : public QObject {
    Q_OBJECT
public:
    CalInputRegisterPanel(CalInput& screen, core::Context& ctx, lookup::Lookups& lookups);

    void cmd登録_Click();
    void cmd登録サブ_Click(int index);
    void DeleteCalDen();
    void cmd前番号_Click() { stepNumber(-1); }
    void cmd次番号_Click() { stepNumber(1); }
    void numberLeft();
    void cmd入金_Click();
    void paymentDateLeft();
    // A receipt amount filled from the payment follows it; the receipt block shows both.
    void paymentChanged();
    void cmd備考_Click();
    // A number handed over by the sales list, or the batch run's slip: read back, and printed
    // when the batch asks.
    void loadHandedSlip(const QString& number);
    void loadBatchSlip();
    // Empties the screen and reads the slip of the shown number from what is stored now.
    void readShownSlipAgain();

    // Prints the calendar slip as the screen shows it on the B710 form through the shell's print
    // target; false only when the printer dialog was cancelled.
    bool printSlip(bool withDate, bool preview);
    // Replaces the print in tests: (withDate, preview) → printed.
    std::function<bool(bool, bool)> slipPrinter;

private:
    [[nodiscard]] bool printOnB710(bool withDate, bool preview);
    [[nodiscard]] bool check();
    void registerSlip();
    void stepNumber(int direction);
    void readSlip();
    [[nodiscard]] bool commitOpenCell();

    CalInput& m_screen;
    const CalInputUi& m_ui;
    core::Context& m_ctx;
    lookup::Lookups& m_lookups;
    std::optional<Money> m_payment;  // the payment the receipt amount was last compared with
};

}  // namespace rivo::calendar
