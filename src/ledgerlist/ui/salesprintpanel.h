#pragma once

#include <QDate>
#include <functional>
#include <optional>

#include "platform/widgets/frame3d.h"

namespace rivo::widgets {
class ComboBox;
class DateBox;
class PictureButton;
}  // namespace rivo::widgets

namespace rivo::ledgerlist {

// The sales list's print panel `SelEnt`: the paper, the first free line of a ledger card and
// the card's print date, then print, preview or cancel. It only collects the choices; the
// screen runs the driver the paper names.
class SalesPrintPanel : public widgets::Frame3D {
    Q_OBJECT
public:
    // `print(paper, preview)` runs the driver; `done` runs after every button.
    SalesPrintPanel(QWidget* parent, std::function<QDate()> today);

    // Shows the panel: today's date in the era's pattern, the start lines of the standard
    // paper (whatever paper the combo shows).
    void open(const QString& eraSetting, const QString& standardPaper);
    // The paper combo refilled and set to the standard paper (the screen's clear step).
    void resetPapers(const QString& standardPaper);
    // Rebuilds the start-line list for a paper.
    void buildStartLines(const QString& paper);

    QString paper() const;
    QString startLine() const;
    std::optional<QDate> printDate() const;

    std::function<void(const QString& paper, bool preview)> print;
    std::function<void()> done;

    widgets::PictureButton* cmd売上一覧印刷[3] = {};
    widgets::DateBox* Dt印刷日 = nullptr;
    widgets::ComboBox* cmb売上一覧用紙 = nullptr;
    widgets::ComboBox* cmb印刷開始行 = nullptr;

private:
    void clicked(int index);
};

}  // namespace rivo::ledgerlist
