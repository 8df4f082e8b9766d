#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "calendar/ui/calinputui.h"
#include "core/messages/rowsread.h"
#include "core/ui/screenwindow.h"

namespace rivo::core {
class AppShell;
class Context;
class SlipNumberProposal;
}  // namespace rivo::core
namespace rivo::lookup {
class Lookups;
}  // namespace rivo::lookup

namespace rivo::calendar {

inline constexpr char16_t kCalInputName[] = u"CalInput";

class CalInputCustomer;
class CalInputDays;
class CalInputLines;
class CalInputMarking;
class CalInputProductPanel;
class CalInputRegisterPanel;
class CalInputSlipView;
class CalInputTotals;

// The sales calendar: one customer's deliveries of one period as five product rows by day
// columns. It lays out the controls, wires them to its parts (the customer block, the period's
// day columns, the lines, the quick marking, the totals, the product panel, the register
// panel and the slip as the calendar slip's operations see it) and keeps the slip number.
class CalInput : public core::ScreenWindow {
    Q_OBJECT
public:
    CalInput(core::AppShell& shell, lookup::Lookups& lookups);
    ~CalInput() override;

    void Forminit();
    // Empties the screen for a new slip; `propose` also proposes the next slip number.
    void ClearCalendar(bool propose);
    void cmd元帳_Click();
    void cmdクリア_Click();

    // The controls, for the screen's parts and for tests.
    const CalInputUi& ui() const { return m_ui; }
    CalInputCustomer& customer() { return *m_customer; }
    CalInputDays& days() { return *m_days; }
    const CalInputDays& days() const { return *m_days; }
    CalInputLines& lines() { return *m_lines; }
    CalInputMarking& marking() { return *m_marking; }
    CalInputTotals& totals() { return *m_totals; }
    CalInputRegisterPanel& registerPanel() { return *m_register; }
    CalInputSlipView& slipView() { return *m_slipView; }

    // The number of the stored slip the screen shows; none for a new slip.
    std::optional<qint64> readBackNumber() const { return m_readBack; }
    void setReadBackNumber(std::optional<qint64> number);
    // The one read back before the data file was last restored.
    std::optional<qint64> outdatedReadBackNumber() const { return m_outdatedReadBack; }
    // The number the screen last proposed or read; leaving the box with it reads nothing.
    QString shownNumber() const { return m_shownNumber; }
    void recordShownNumber();
    // Whether the day rows came from clears and reads that succeeded (registration needs it).
    core::RowsRead& rowsRead() { return m_rowsRead; }
    // The number box takes the counter's next number, as a proposal.
    void proposeNumber();

protected:
    void activated() override;
    // A restore or a bulk deletion: the slip read back may no longer be the stored one, and a
    // proposed number is proposed again from the counter; what was typed stays.
    void storedSlipsChanged(core::StoredSlipsChange why) override;

private:
    void buildHeader();
    void buildTabs();
    void buildButtons();
    void buildGrid();
    void buildPanels();
    void wireEvents();
    void load();
    void escapePressed();

    CalInputUi m_ui;
    core::Context& m_ctx;
    QString m_shownNumber;
    core::RowsRead m_rowsRead;
    std::optional<qint64> m_readBack;
    std::optional<qint64> m_outdatedReadBack;
    std::unique_ptr<core::SlipNumberProposal> m_proposal;

    std::unique_ptr<CalInputTotals> m_totals;
    std::unique_ptr<CalInputDays> m_days;
    std::unique_ptr<CalInputCustomer> m_customer;
    std::unique_ptr<CalInputLines> m_lines;
    std::unique_ptr<CalInputMarking> m_marking;
    std::unique_ptr<CalInputProductPanel> m_productPanel;
    std::unique_ptr<CalInputSlipView> m_slipView;
    std::unique_ptr<CalInputRegisterPanel> m_register;
};

}  // namespace rivo::calendar
