#pragma once

#include "analysis/periodtotals.h"
#include "analysis/ui/framedesign.h"
#include "core/ui/screenwindow.h"

namespace rivo::grid {
class DataGrid;
}
namespace rivo::widgets {
class BusyPanel;
class DateBox;
class Frame3D;
class NumberBox;
class PictureButton;
}  // namespace rivo::widgets

namespace rivo::analysis {

// The frame the four analysis screens share: the period with its month buttons, the read
// button under the busy panel, the total, the grid on the screen's work table, the print
// panel, back, menu, close, hint and the function keys. What differs between the screens
// comes from their FrameDesign; the screens supply their read, clear, print and drill-down.
class AnalysisFrame : public core::ScreenWindow {
    Q_OBJECT
public:
    AnalysisFrame(core::AppShell& shell, const FrameDesign& design);
    ~AnalysisFrame() override;

    // Binds the grid and sets the period boxes' formats and places by the era setting.
    void Forminit();

    // The buttons' steps, also run by the function keys.
    void cmd読込_Click();
    void stepPeriod(int direction);
    void cmdクリア_Click();
    void cmd印刷サブ_Click(int index);

    widgets::DateBox* txt開始 = nullptr;
    widgets::DateBox* txt終了 = nullptr;  // none on the daily totals
    widgets::NumberBox* txt合計 = nullptr;
    grid::DataGrid* Grid明細 = nullptr;
    widgets::BusyPanel* CnlblMsg = nullptr;
    widgets::Frame3D* SelEnt = nullptr;
    widgets::PictureButton *cmdMonBef = nullptr, *cmdMonNext = nullptr, *cmd読込 = nullptr,
                           *cmd戻る = nullptr, *cmdメニュー = nullptr, *cmd印刷 = nullptr,
                           *cmdクリア = nullptr, *cmd閉じる = nullptr, *cmdHint = nullptr;

protected:
    // Run by the screen once its own controls stand: Forminit, then the clear procedure.
    void open();
    // A selection control in row `row` (0-based) of the area left under the period.
    QWidget* placeFilter(QWidget* control, const QString& name, const QString& caption, int row,
                         int column);
    // A control on the right, under the key legend (the customer ranking's order).
    QWidget* placeRight(QWidget* control, const QString& name, const QString& caption);

    virtual void formInitExtra() {}
    virtual void clearScreen() = 0;
    virtual ReadOutcome readList() = 0;
    virtual void printList(bool preview) = 0;
    virtual void drillDown() {}
    // The period step of the month buttons; the ranking screens' by default.
    virtual void stepBoxes(int direction);

    // Shows a read's result: the total, the grid and the focus.
    void showRead(const ReadOutcome& outcome);
    void clearFrame();
    // A box's date for the print header, "yyyy/mm/dd" ("" when empty): the text it shows may
    // carry a two-digit year that a reader could place in another century.
    QString boxDate(widgets::DateBox* box) const;

    const FrameDesign& m_design;

private:
    // Where the hint button stands, left of the button row (twips).
    int hintLeft() const;
    void buildLayout();
    void buildPanels();
    void wireEvents();

    widgets::Frame3D* m_period = nullptr;
    QWidget* m_tilde = nullptr;
};

}  // namespace rivo::analysis
