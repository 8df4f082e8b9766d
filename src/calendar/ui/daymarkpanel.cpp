/*
 * Builds the quick-marking panel from controls placed by hand in twips, and converts its choices
 * to and from a MarkPanelState. The constructor creates the rules, the weekday boxes, the quantity
 * and the two buttons, then leaves the panel hidden. The buttons are not connected here; they are
 * public members for the owner to use. state() and setState() address rules and weekdays by index,
 * so the order of creation is part of the contract.
 */
#include "calendar/ui/daymarkpanel.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>

#include "core/ui/screenstyle.h"
#include "platform/widgets/checkarray.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/optionarray.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/standardicons.h"
#include "platform/widgets/textbox.h"
#include "platform/widgets/twips.h"

namespace rivo::calendar {

namespace {

// A twip is 1/1440 inch, so the fixed height of 300 is 20 pixels at 96 dpi.
QLabel* label(QWidget* parent, const QString& text, int left, int top, int width) {
    QLabel* l = core::panelLabel(text, parent);
    widgets::placeTwips(l, left, top, width, 300);
    return l;
}

widgets::PictureButton* button(QWidget* parent, const QString& name, const QString& caption,
                               QStyle::StandardPixmap picture, int left, int top) {
    auto* b = new widgets::PictureButton(caption, parent);
    b->setObjectName(name);
    b->setPicture(widgets::standardIcon(picture));
    b->setFont(widgets::layoutFont(widgets::kPGothic, 9.75));
    widgets::placeTwips(b, left, top, 1200, 780);
    return b;
}

}  // namespace

DayMarkPanel::DayMarkPanel(QWidget* parent) : widgets::Frame3D(parent, Bevel::Raised) {
    setObjectName(QStringLiteral("Cn日付マーク"));
    core::paintPanel(this);
    widgets::setForeColor(label(this, QStringLiteral("売上クイックマーク"), 120, 90, 2400),
                          core::TitleForeColor);
    label(this, QStringLiteral("品　名"), 120, 480, 900);
    txt品名マーク = new widgets::TextBox(this);
    txt品名マーク->setObjectName(QStringLiteral("txt品名マーク"));
    txt品名マーク->setReadOnly(true);
    widgets::placeTwips(txt品名マーク, 1080, 450, 3600, 345);

    Opt日付マーク = new widgets::OptionArray(this);
    // The position in this list is the option's index, also used in its object name; reordering
    // the texts would change what a stored option means.
    const QStringList rules = {
        QStringLiteral("すべての日付をマークする"), QStringLiteral("日曜を除いてマークする"),
        QStringLiteral("土、日を除いてマークする"), QStringLiteral("指定曜日でマークする")};
    // Rows are 390 twips apart, giving tops of 930, 1320, 1710 and 2100. The radio buttons have no
    // text of their own; the label beside each carries it.
    for (int i = 0; i < rules.size(); ++i) {
        auto* option = Opt日付マーク->add(new QRadioButton(this));
        option->setObjectName(QStringLiteral("Opt日付マーク(%1)").arg(i));
        widgets::placeTwips(option, 240, 930 + i * 390, 300, 300);
        label(this, rules[i], 600, 930 + i * 390, 3000);
    }
    // The week starts on Sunday, so index 0 is Sunday and 6 is Saturday. Qt's dayOfWeek() runs
    // from Monday 1 to Sunday 7, so dayOfWeek() % 7 gives this index.
    const QStringList letters = {QStringLiteral("日"), QStringLiteral("月"), QStringLiteral("火"),
                                 QStringLiteral("水"), QStringLiteral("木"), QStringLiteral("金"),
                                 QStringLiteral("土")};
    Chk曜日 = new widgets::CheckArray(this);
    // Columns are 450 twips apart. Saturday's box starts at 690 + 6 * 450 = 3390 and ends at 3690,
    // short of the buttons at 3900.
    for (int i = 0; i < 7; ++i) {
        label(this, letters[i], 720 + i * 450, 2520, 300);
        auto* box = Chk曜日->add(new QCheckBox(this));
        box->setObjectName(QStringLiteral("Chk曜日(%1)").arg(i));
        widgets::placeTwips(box, 690 + i * 450, 2820, 300, 300);
    }
    label(this, QStringLiteral("指定数量"), 120, 3300, 1000);
    num指定数量 = new widgets::NumberBox(this);
    num指定数量->setObjectName(QStringLiteral("num指定数量"));
    num指定数量->setDisplayPattern(QStringLiteral("#,###"));
    // The quantity is held as Money in whole yen, which is why state() reads it with wholeYen().
    // Negative quantities are allowed.
    num指定数量->setRange(Money::fromYen(-999), Money::fromYen(999));
    num指定数量->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    widgets::placeTwips(num指定数量, 1200, 3270, 900, 345);

    cmdマーク実行 = button(this, QStringLiteral("cmdマーク実行"), QStringLiteral("マーク実行"),
                           QStyle::SP_DialogApplyButton, 3900, 2400);
    cmdマーク設定閉じる =
        button(this, QStringLiteral("cmdマーク設定閉じる"), QStringLiteral("閉じる"),
               QStyle::SP_DialogCloseButton, 3900, 3240);
    // The width leaves room for the buttons, which end at 3900 + 1200 = 5100. Without the explicit
    // hide() the panel would appear together with its parent.
    setTwipsGeometry(3600, 3000, 5250, 4140);
    hide();
}

MarkPanelState DayMarkPanel::state() const {
    MarkPanelState s;
    s.option = Opt日付マーク->chosen();
    for (int i = 0; i < 7; ++i) s.weekdays[i] = Chk曜日->isChecked(i);
    // An empty box leaves the quantity unset, which is distinct from an entered 0.
    if (const auto q = num指定数量->value()) s.quantity = q->wholeYen();
    return s;
}

// Each part is overwritten and an unset quantity clears the box, so nothing of the previously
// shown state remains.
void DayMarkPanel::setState(const MarkPanelState& s) {
    Opt日付マーク->choose(s.option);
    for (int i = 0; i < 7; ++i) Chk曜日->setChecked(i, s.weekdays[i]);
    if (s.quantity)
        num指定数量->setValue(std::int64_t(*s.quantity));
    else
        num指定数量->clearValue();
}

}  // namespace rivo::calendar
