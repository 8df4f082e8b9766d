/*
 * Builds the controls for one delivery pattern and converts between them and a DeliveryPattern
 * value. Showing a pattern fills the option, the weekdays and the quantity, and asking for the
 * pattern reads the same controls back. Operator input sets a touched flag, which showing or
 * resetting a pattern clears. The customer screen uses that flag to decide whether a pattern goes
 * along with a customer save. Nothing is loaded or stored here; the screen connects the buttons
 * and does that work.
 */
#include "masters/ui/patterntab.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include "core/ui/screenparts.h"
#include "platform/widgets/checkarray.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/optionarray.h"
#include "platform/widgets/picturebutton.h"

namespace rivo::masters {

using core::panelCaption;
using core::pictureButton;
using core::placed;

PatternTab::PatternTab(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Cn日付マーク1"));
    panelCaption(this, QStringLiteral("品　　名"), 120, 120, 1080);
    cmb品名 = placed(new widgets::ComboBox, this, QStringLiteral("cmb品名"), 1260, 120, 3600);
    cmb品名->setSwallowCharacters(true);
    cmd商品 = pictureButton(this, QStringLiteral("cmd商品"), QStringLiteral("商品"),
                            QStyle::SP_FileDialogContentsView, 4980, 60, 960, 450);
    cmd商品詳細 = pictureButton(this, QStringLiteral("cmd商品詳細"), QStringLiteral("商品詳細"),
                                QStyle::SP_FileDialogInfoView, 6000, 60, 1080, 450);

    Opt日付マーク = new widgets::OptionArray(this);
    const char16_t* options[] = {u"すべての日付をマークする", u"日曜を除いてマークする",
                                 u"土、日を除いてマークする", u"指定曜日でマークする"};
    // The order of adding gives each button its number, which pattern() returns as the option.
    // Reordering the texts would change the meaning of stored patterns.
    for (int i = 0; i < 4; ++i) {
        panelCaption(this, QString::fromUtf16(options[i]), 480, 600 + i * 360, 2880);
        auto* b = placed(new QRadioButton, this, QStringLiteral("Opt日付マーク(%1)").arg(i), 3420,
                         600 + i * 360, 330);
        Opt日付マーク->add(b);
    }
    Chk曜日 = new widgets::CheckArray(this);
    // Index 0 is Sunday and 6 is Saturday, and weekdays in DeliveryPattern uses the same index.
    const char16_t* days = u"日月火水木金土";
    for (int d = 0; d < 7; ++d) {
        auto* l = panelCaption(this, QString(QChar(days[d])), 900 + d * 480, 2040, 360);
        l->setAlignment(Qt::AlignCenter);
        Chk曜日->add(placed(new QCheckBox, this, QStringLiteral("Chk曜日(%1)").arg(d),
                            960 + d * 480, 2340, 330));
    }
    panelCaption(this, QStringLiteral("指定数量"), 4800, 2340, 1080);
    num指定数量 =
        placed(new widgets::NumberBox, this, QStringLiteral("num指定数量"), 5880, 2340, 900);
    num指定数量->setRange(Money::fromYen(-999), Money::fromYen(999));
    num指定数量->setDisplayPattern(QStringLiteral("#,###"));
    num指定数量->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    cmdパターン登録 = pictureButton(this, QStringLiteral("cmdパターン登録"), QStringLiteral("登録"),
                                    QStyle::SP_DialogSaveButton, 4980, 720, 1020, 600);
    cmdパターン削除 = pictureButton(this, QStringLiteral("cmdパターン削除"), QStringLiteral("削除"),
                                    QStyle::SP_TrashIcon, 6060, 720, 1020, 600);
    cmdパターンクリア =
        pictureButton(this, QStringLiteral("cmdパターンクリア"), QStringLiteral("クリア"),
                      QStyle::SP_DialogResetButton, 4980, 1380, 1020, 600);

    connect(Opt日付マーク, &widgets::OptionArray::clicked, this, [this] { m_touched = true; });
    connect(Chk曜日, &widgets::CheckArray::clicked, this, [this] { m_touched = true; });
    // Qt emits textEdited for typing but not for text set from code, so filling the box does not
    // count as a change.
    connect(num指定数量, &QLineEdit::textEdited, this, [this] { m_touched = true; });
}

DeliveryPattern PatternTab::pattern() const {
    DeliveryPattern p;
    p.option = Opt日付マーク->chosen();
    for (int d = 0; d < 7; ++d) p.weekdays[d] = Chk曜日->isChecked(d);
    // An empty box gives no quantity, which is kept apart from a typed 0. The cast to int loses
    // nothing within the range of -999 to 999.
    p.quantity =
        num指定数量->isEmpty() ? std::nullopt : std::optional<int>(int(num指定数量->wholeValue()));
    return p;
}

void PatternTab::showPattern(const DeliveryPattern& p) {
    Opt日付マーク->choose(p.option);
    for (int d = 0; d < 7; ++d) Chk曜日->setChecked(d, p.weekdays[d]);
    if (p.quantity)
        num指定数量->setValue(std::int64_t(*p.quantity));
    else
        num指定数量->clearValue();
    // Comes last, so that a signal raised while the controls are being filled cannot leave the
    // pattern marked as changed.
    m_touched = false;
}

void PatternTab::resetControls() { showPattern(DeliveryPattern{}); }

}  // namespace rivo::masters
