#pragma once

#include "platform/widgets/frame3d.h"

class QLabel;

namespace rivo::widgets {
class ComboBox;
class DateBox;
class NumberBox;
}  // namespace rivo::widgets

namespace rivo::core {

// The receipt block "領収証設定" that the slip screens show beside their register choices:
// proviso, receipt date, amount and, when the form prints one, the receipt number. The number
// box and its label take the screen's own names.
class ReceiptBlock : public widgets::Frame3D {
    Q_OBJECT
public:
    ReceiptBlock(QWidget* parent, const QString& numberName, const QString& numberLabelName);

    // Shows or hides the number row; the block takes its tall or short height (twips).
    void showNumberRow(bool shown, int outerHeight, int innerHeight);

    widgets::Frame3D* inner = nullptr;  // Cn但書1
    widgets::ComboBox* cmb但書 = nullptr;
    widgets::DateBox* Dt領収証日付 = nullptr;
    widgets::NumberBox* num領収証金額 = nullptr;
    QLabel* numberLabel = nullptr;
    widgets::NumberBox* number = nullptr;
};

}  // namespace rivo::core
