/*
 * Builds the receipt settings as a raised frame around a sunken one that holds a title and four
 * captioned input rows. The controls are created once, in the constructor, and exposed as fields
 * for the owning screen to fill and read. The block starts hidden; the number row can be switched
 * off, which also needs both frames resized.
 */
#include "core/ui/receiptblock.h"

#include <QLabel>

#include "core/ui/screenparts.h"
#include "core/ui/screenstyle.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/twips.h"

namespace rivo::core {

namespace {

// Captions start at 120 and are 1320 wide, so they end at 1440, exactly where place() puts the
// input boxes.
QLabel* label(QWidget* parent, const QString& caption, int top) {
    QLabel* l = panelLabel(caption, parent);
    l->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    widgets::placeTwips(l, 120, top, 1320, 345);
    return l;
}

template <class W>
W* place(W* w, QWidget* parent, const QString& name, int top, int width) {
    return placed(w, parent, name, 1440, top, width, 345);
}

}  // namespace

ReceiptBlock::ReceiptBlock(QWidget* parent, const QString& numberName,
                           const QString& numberLabelName)
    : widgets::Frame3D(parent, Bevel::Raised) {
    setObjectName(QStringLiteral("Cn但書"));
    paintPanel(this);
    // The rows stand in the inner frame, whose height is cut below the amount row when the
    // form prints no receipt number.
    inner = new widgets::Frame3D(this, Bevel::Sunken);
    inner->setObjectName(QStringLiteral("Cn但書1"));
    paintPanel(inner);
    inner->setTwipsGeometry(60, 60, 5055, 2235);
    QLabel* title = label(inner, QStringLiteral("領収証設定"), 120);
    widgets::setForeColor(title, TitleForeColor);
    label(inner, QStringLiteral("但書"), 480);
    cmb但書 = place(new widgets::ComboBox, inner, QStringLiteral("cmb但書"), 480, 3480);
    label(inner, QStringLiteral("領収証日付"), 930);
    Dt領収証日付 = place(new widgets::DateBox, inner, QStringLiteral("Dt領収証日付"), 930, 1335);
    label(inner, QStringLiteral("領収証金額"), 1340);
    num領収証金額 = place(numberBox(QStringLiteral("##,###,##0")), inner,
                          QStringLiteral("num領収証金額"), 1340, 1800);
    numberLabel = label(inner, QStringLiteral("領収証番号"), 1800);
    numberLabel->setObjectName(numberLabelName);
    number = place(numberBox(QStringLiteral("####0")), inner, numberName, 1800, 1200);
    // The outer size leaves a rim of 60 twips round the inner frame: 60 + 5055 + 60 = 5175 wide
    // and 60 + 2235 + 60 = 2355 high.
    setTwipsGeometry(480, 1200, 5175, 2355);
    hide();
}

// Both heights must be given together, as neither frame follows the other; the widths stay. The
// amount row ends at 1340 + 345 = 1685 and the number row starts at 1800, so a short inner height
// between the two hides no part of the amount.
void ReceiptBlock::showNumberRow(bool shown, int outerHeight, int innerHeight) {
    number->setVisible(shown);
    numberLabel->setVisible(shown);
    inner->resize(inner->width(), widgets::px(innerHeight));
    resize(width(), widgets::px(outerHeight));
}

}  // namespace rivo::core
