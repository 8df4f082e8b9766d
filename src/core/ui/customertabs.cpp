#include "core/ui/customertabs.h"

#include <QLabel>
#include <QStringList>

#include "core/ui/screenparts.h"
#include "core/ui/screenstyle.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/tabcontrol.h"
#include "platform/widgets/textbox.h"

namespace rivo::core {

CustomerTabs buildCustomerTabs(QWidget* panel) {
    using R = CustomerTabs;
    CustomerTabs t;
    t.SSTab1 = new widgets::TabControl(panel);
    t.SSTab1->setObjectName(QStringLiteral("SSTab1"));
    t.SSTab1->setFont(widgets::layoutFont(widgets::kPGothic, 11.25));
    widgets::placeTwips(t.SSTab1, 120, 660, 11940, 2715);
    const QStringList captions = {QStringLiteral("顧客情報1"), QStringLiteral("顧客情報2"),
                                  QStringLiteral("顧客情報3・備考")};
    for (int i = 0; i < 3; ++i) {
        t.pages[i] = new QWidget;
        t.pages[i]->setObjectName(QStringLiteral("SSTab1_page%1").arg(i));
        paintPanel(t.pages[i]);
        t.SSTab1->addTab(t.pages[i], captions[i]);
    }

    QWidget* p = t.pages[0];
    panelCaption(p, QStringLiteral("グループ名"), 7200, R::r1, 1200);
    t.cmbグループ名 =
        placed(new widgets::ComboBox, p, QStringLiteral("cmbグループ名"), 8460, R::r1, 3240);
    panelCaption(p, QStringLiteral("ふりがな"), 120, R::r2, 1080);
    t.txtふりがな =
        placed(new widgets::TextBox, p, QStringLiteral("txtふりがな"), 1260, R::r2, 3600);
    t.txtふりがな->setMaxLength(50);
    panelCaption(p, QStringLiteral("郵便番号"), 5040, R::r2, 1080);
    t.txt郵便番号 =
        placed(new widgets::TextBox, p, QStringLiteral("txt郵便番号"), 6180, R::r2, 1200);
    t.txt郵便番号->setMaxLength(10);
    panelCaption(p, QStringLiteral("住所１"), 120, R::r3, 1080);
    t.txt住所1 = placed(new widgets::TextBox, p, QStringLiteral("txt住所1"), 1260, R::r3, 5520);
    t.txt住所1->setMaxLength(60);
    t.cmd郵便 = pictureButton(p, QStringLiteral("cmd郵便"), {}, QStyle::SP_FileDialogContentsView,
                              6840, R::r3 - 45, 420, 420);
    panelCaption(p, QStringLiteral("住所２"), 120, R::r4, 1080);
    t.txt住所2 = placed(new widgets::TextBox, p, QStringLiteral("txt住所2"), 1260, R::r4, 5520);
    t.txt住所2->setMaxLength(60);

    auto* payment = panelFrame(p, QStringLiteral("frame入金"), 7560, R::r2 - 60, 4140, 1500);
    widgets::setForeColor(panelCaption(payment, QStringLiteral("入　金"), 120, 60, 1200),
                          TitleForeColor);
    panelCaption(payment, QStringLiteral("日付"), 120, 480, 720);
    t.txt入金日付 =
        placed(new widgets::DateBox, payment, QStringLiteral("txt入金日付"), 900, 480, 1335);
    panelCaption(payment, QStringLiteral("入金"), 120, 960, 720);
    t.txt入金 = placed(numberBox(QStringLiteral("##,###,##0")), payment, QStringLiteral("txt入金"),
                       900, 960, 1800);
    t.cmd入金 = pictureButton(payment, QStringLiteral("cmd入金"), {}, QStyle::SP_DialogApplyButton,
                              3360, 480, 600, 810);
    return t;
}

}  // namespace rivo::core
