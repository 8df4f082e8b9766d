/*
 * Builds the fixed form for one product and moves a whole ProductDetail value between its input
 * controls and the caller. The constructor creates the controls as children of the panel;
 * showDetail writes a value into them and detail reads one back, so the boxes themselves hold the
 * panel's state. Nothing here checks or stores an entry: the owning screen connects the buttons,
 * reads detail when it wants to store, and hides or shows the panel.
 */
#include "masters/ui/productdetailpanel.h"

#include <QCheckBox>
#include <QLabel>

#include "core/ui/screenparts.h"
#include "core/ui/screenstyle.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/textbox.h"

namespace rivo::masters {

using core::panelCaption;
using core::pictureButton;
using core::placed;

ProductDetailPanel::ProductDetailPanel(QWidget* parent)
    : widgets::Frame3D(parent, widgets::Frame3D::Bevel::Raised) {
    setObjectName(QStringLiteral("Cn商品詳細"));
    core::paintPanel(this);
    setTwipsGeometry(0, 0, 7515, 2895);
    widgets::setForeColor(panelCaption(this, QStringLiteral("商品詳細"), 120, 90, 2000),
                          core::TitleForeColor);
    panelCaption(this, QStringLiteral("品   　名"), 120, 540, 1080);
    txt品名 = placed(new widgets::TextBox, this, QStringLiteral("txt品名"), 1260, 540, 4560);
    txt品名->setMaxLength(50);
    panelCaption(this, QStringLiteral("商品区分"), 120, 960, 1080);
    cmb商品区分 =
        placed(new widgets::ComboBox, this, QStringLiteral("cmb商品区分"), 1260, 960, 2160);
    panelCaption(this, QStringLiteral("単位"), 3540, 960, 600);
    cmb単位 = placed(new widgets::ComboBox, this, QStringLiteral("cmb単位"), 4200, 960, 1620);
    panelCaption(this, QStringLiteral("単　　 価"), 120, 1380, 1080);
    num単価 = placed(new widgets::NumberBox, this, QStringLiteral("num単価"), 1260, 1380, 1800);
    num単価->setDisplayPattern(QStringLiteral("##,###,##0"));
    // The limits have eight digits, as many as the display pattern has places, so 99999999 fits as
    // 99,999,999. The lower limit admits negative prices.
    num単価->setRange(Money::fromYen(-99999999), Money::fromYen(99999999));
    num単価->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    panelCaption(this, QStringLiteral("ふりがな"), 120, 1800, 1080);
    txtふりがな =
        placed(new widgets::TextBox, this, QStringLiteral("txtふりがな"), 1260, 1800, 4560);
    txtふりがな->setMaxLength(50);
    chk非課税 = placed(new QCheckBox(QStringLiteral("非課税")), this, QStringLiteral("chk非課税"),
                       1260, 2220, 1320);
    Chkクイック = placed(new QCheckBox(QStringLiteral("クイック読込")), this,
                         QStringLiteral("Chkクイック"), 2700, 2220, 1800);
    cmd詳細閉じる = pictureButton(this, QStringLiteral("cmd詳細閉じる"), QStringLiteral("閉じる"),
                                  QStyle::SP_DialogCloseButton, 6240, 240, 1080, 780);
    cmd詳細登録 = pictureButton(this, QStringLiteral("cmd詳細登録"), QStringLiteral("登録"),
                                QStyle::SP_DialogSaveButton, 6240, 1080, 1080, 780);
    cmd詳細クリア = pictureButton(this, QStringLiteral("cmd詳細クリア"), QStringLiteral("クリア"),
                                  QStyle::SP_DialogResetButton, 6240, 1920, 1080, 780);
    // Qt shows a child together with its parent unless it was hidden explicitly, so without this
    // the panel would lie over the list as soon as the screen opens.
    hide();
}

ProductDetail ProductDetailPanel::detail() const {
    // The values are matched by position, so this order must follow ProductDetail. Swapping two of
    // the texts would still compile and put them in the wrong fields.
    return {txt品名->text(),     cmb商品区分->text(),    cmb単位->text(),         num単価->value(),
            txtふりがな->text(), chk非課税->isChecked(), Chkクイック->isChecked()};
}

void ProductDetailPanel::showDetail(const ProductDetail& d) {
    txt品名->setText(d.名称);
    cmb商品区分->setText(d.商品区分);
    cmb単位->setText(d.単位);
    num単価->setValue(d.単価);
    txtふりがな->setText(d.ふりがな);
    chk非課税->setChecked(d.非課税);
    Chkクイック->setChecked(d.クイック);
}

// A default ProductDetail goes through showDetail, so a box added there is cleared here as well.
void ProductDetailPanel::clearBoxes() { showDetail(ProductDetail{}); }

}  // namespace rivo::masters
