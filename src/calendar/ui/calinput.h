#pragma once

#include <QVariant>
#include <memory>

#include "calendar/calendardays.h"
#include "calendar/calendarworktable.h"
#include "calendar/rowpatterns.h"
#include "calendar/ui/calinputui.h"
#include "calendarslip/calendarslipview.h"
#include "core/messages/rowsread.h"
#include "core/ui/screenwindow.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;

namespace rivo::core {
class AppShell;
class Context;
class ReceiptBlock;
class RegisterChoicePanel;
class SlipNumberProposal;
}  // namespace rivo::core
namespace rivo::grid {
class DataGrid;
class GridDropDown;
}  // namespace rivo::grid
namespace rivo::masters {
class ProductDetailPanel;
}
namespace rivo::lookup {
class Lookups;
}  // namespace rivo::lookup
namespace rivo::widgets {
class BusyPanel;
class ComboBox;
class DateBox;
class Frame3D;
class NumberBox;
class PictureButton;
class TabControl;
class TextBox;
}  // namespace rivo::widgets

namespace rivo::calendar {

inline constexpr char16_t kCalInputName[] = u"CalInput";

class CalInputRegisterPanel;
class DayMarkPanel;

// The sales calendar: one customer's deliveries of one period as five product rows by day
// columns. It lays out the controls and runs the calendar's core operations on their events.
class CalInput : public core::ScreenWindow, public calendarslip::CalendarSlipView {
    Q_OBJECT
public:
    CalInput(core::AppShell& shell, lookup::Lookups& lookups);
    ~CalInput() override;

    void Forminit();
    // Empties the screen for a new slip; `propose` also proposes the next slip number.
    void ClearCalendar(bool propose);
    // Lays the day columns out for a period and sets the period boxes to it.
    void showPeriod(const core::BillingPeriod& period);
    // The period a closing day gives for a reference date (SetDays with a derived period).
    void SetDays(std::optional<int> closingDay, const QDate& referenceDate);
    void Calcカレンダ明細();
    void Clear個人情報_売上伝票();
    void AddCmd顧客名();
    void Readグループ顧客名();
    void Read商品名();
    void Clear商品詳細();

    void cmdMonBef_Click() { stepPeriod(-1); }
    void cmdMonNext_Click() { stepPeriod(1); }
    void cmdカラム表示_Click();
    void cmd顧客参照_Click();
    void cmd請求先参照_Click();
    void cmd郵便_Click();
    void cmd商品_Click();
    void cmd元帳_Click();
    void cmdクリア_Click();
    void InsertLine();
    void DeleteLine();
    void cmd数量クリア_Click();
    void cmd商品詳細_Click();
    void cmd詳細登録_Click();
    void cmd詳細閉じる_Click();

    // Quick marking of the current row and the grid's cell events.
    void cmdマーク設定_Click();
    void cmdマーク実行_Click();
    void cmdマーク設定閉じる_Click();
    void cellDoubleClicked();
    void gridKeyDown(int& key);
    void gridFocusIn();
    void followIme();
    void wireCustomerKeys();

    const CalendarDays& days() const { return m_days; }
    CalInputRegisterPanel& registerPanel() { return *m_register; }
    // The controls, for the screen's parts and for tests.
    const CalInputUi& ui() const { return m_ui; }

    // CalendarSlipView
    calendarslip::CalendarSlip slip() const override;
    void setSlip(const calendarslip::CalendarSlip& slip) override;
    void clearCalendar(bool propose) override;
    void setDays(const core::BillingPeriod& period) override;
    void setDayFontSize(int k, int points) override;
    void recomputeTotals() override;
    void setNumberRed(bool red) override;
    void showBusy(const QString& text) override;
    void hideBusy() override;
    void focus(const QString& control) override;
    std::optional<qint64> readBackNumber() const override { return m_readBack; }
    void setReadBackNumber(std::optional<qint64> number) override;

    [[nodiscard]] bool numberIsRed() const;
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
    void storedSlipsChanged() override;

private:
    void buildHeader();
    void buildTabs();
    void buildButtons();
    void buildGrid();
    void buildPanels();
    void wireEvents();
    void load();

    void stepPeriod(int direction);
    void startLeft();
    void closingDayLeft();
    void groupLeft();
    void chooseCustomer();
    void postalCodeLeft();
    void readCodeLists();
    void fillCode(widgets::ComboBox* combo, const QString& kind);
    std::optional<int> closingDay() const;
    // The grid's current row number (1..5), 0 when there is none.
    int currentLine() const;
    // Writes the pending row, runs `change` on the table, shows it again at the same cell.
    void changeRows(const std::function<bool()>& change, bool recalc);
    void cellEdited(int col);
    void productPicked(int col);
    // The drop-down list's price of a product in whole yen; Null when it has none.
    QVariant listedPrice(const QString& name) const;
    void putProduct(const QVariantList& values);
    void beforeDayUpdate(int col, QVariant& value, bool& cancel);
    // The grid's current row as it shows it, and writing one back as pending edits.
    CalendarRow shownRow() const;
    void showRow(const CalendarRow& row);
    QStringList dayCaptions() const;
    PatternCustomer patternCustomer() const;
    void escapePressed();
    void applyRowPattern();

    CalInputUi m_ui;
    core::Context& m_ctx;
    lookup::Lookups& m_lookups;
    CalendarDays m_days;
    std::optional<QString> m_listedGroup;  // ListedGroup: nullopt is Null
    bool m_namePicked = false;  // a pick changed the product name; its fill is still to come
    QString m_shownNumber;
    core::RowsRead m_rowsRead;
    std::optional<qint64> m_readBack;
    std::unique_ptr<core::SlipNumberProposal> m_proposal;
    CalInputRegisterPanel* m_register = nullptr;
};

}  // namespace rivo::calendar
