#pragma once

#include "invoicing/batchcalendarslips.h"

namespace rivo::core {
class AppShell;
}

namespace rivo::invoicing {

// The calendar screen `CalInput` opened by its name through the shell for one batch slip: its
// load reads the hand-over values and prints; then it is closed without a question.
class CalendarScreenDoor : public CalendarSlipScreen {
public:
    explicit CalendarScreenDoor(core::AppShell& shell) : m_shell(shell) {}
    [[nodiscard]] bool isOpen() const override;
    void openAndClose() override;

private:
    core::AppShell& m_shell;
};

}  // namespace rivo::invoicing
