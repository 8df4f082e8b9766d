// The controls of the customer master screen and where they stand (twips, 15 to the pixel).
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>

#include "core/ui/screenparts.h"
#include "masters/ui/customerdetailpanel.h"
#include "masters/ui/kokyaku.h"
#include "masters/ui/productdetailpanel.h"
#include "platform/grid/datagrid.h"
#include "platform/widgets/busypanel.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/optionarray.h"
#include "platform/widgets/picturebutton.h"

namespace rivo::masters {

using core::keyedButtonRow;
using core::panelCaption;
using core::panelFrame;
using core::pictureButton;
using core::placed;

// Creates the controls and fills the member pointers, without loading data or connecting signals.
// It must run before wireDetail, which dereferences the panels made at the end.
void Kokyaku::buildLayout() {
    auto* filters = panelFrame(panel(), QStringLiteral("frame選択"), 120, 90, 11040, 540);
    panelCaption(filters, QStringLiteral(" 顧客区分"), 60, 105, 1020);
    cmb顧客区分選択 =
        placed(new widgets::ComboBox, filters, QStringLiteral("cmb顧客区分選択"), 1110, 90, 2520);
    cmb顧客区分選択->setSwallowCharacters(true);
    panelCaption(filters, QStringLiteral("表示順"), 3840, 105, 780);
    cmb表示順 = placed(new widgets::ComboBox, filters, QStringLiteral("cmb表示順"), 4620, 90, 2640);
    cmb表示順->setSwallowCharacters(true);
    panelCaption(filters, QStringLiteral(" 顧客数"), 7500, 105, 900);
    lbl顧客数 = placed(new QLabel, filters, QStringLiteral("lbl顧客数"), 8400, 90, 1800);
    lbl顧客数->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cmdHint = pictureButton(panel(), QStringLiteral("cmdHint"), {}, QStyle::SP_MessageBoxQuestion,
                            11340, 120, 480, 480);

    // The grid's position counts from this frame's corner and leaves a margin of 60 on each side:
    // 60 + 11625 + 60 = 11745 across and 60 + 5220 + 60 = 5340 down.
    auto* list = panelFrame(panel(), QStringLiteral("frame一覧"), 120, 690, 11745, 5340);
    Grid顧客一覧 =
        placed(new grid::DataGrid, list, QStringLiteral("Grid顧客一覧"), 60, 60, 11625, 5220);
    auto column = [](const char16_t* field, const char16_t* caption, int width) {
        return grid::GridColumn::bound(QString::fromUtf16(field), QString::fromUtf16(caption),
                                       width);
    };
    // The order matters beyond this method: cmd詳細_Click reads the name from column 1 and the group
    // from column 2, and the settings below go by index too. The widths add up to 11555 of the
    // grid's 11625, so widening a column by more than 70 means narrowing another.
    QList<grid::GridColumn> columns = {
        column(u"チェック", u"", 345),
        column(u"名称", u"名称", 2400),
        column(u"グループ名", u"グループ名", 1200),
        column(u"ふりがな", u"ふりがな", 1500),
        column(u"郵便番号", u"郵便番号", 960),
        column(u"住所1", u"住所1", 1950),
        column(u"住所2", u"住所2", 1400),
        column(u"電話番号", u"電話番号", 1200),
        column(u"敬称", u"敬称", 600),
    };
    columns[0].checkBox = true;
    columns[0].alignment = Qt::AlignCenter;
    // Starts at 1 so that the tick stays the only column the operator can edit; customer data is
    // changed in the detail panel.
    for (int c = 1; c < columns.size(); ++c) columns[c].locked = true;
    columns[3].fitText = true;  // readings run longer than the column
    // Qt holds header sections at a style-dependent minimum width, which could widen the tick
    // column of 345 twips, 23 pixels. It is lowered before the columns are set.
    Grid顧客一覧->horizontalHeader()->setMinimumSectionSize(1);
    Grid顧客一覧->setColumns(columns);
    Grid顧客一覧->verticalHeader()->hide();

    auto* buttons = panelFrame(panel(), QStringLiteral("frameボタン"), 120, 6120, 11745, 1230);
    // Each entry hands over the address of a member pointer, which the call fills with the button
    // it makes. The last text is the function key, empty for 読込 and 閉じる.
    Label37 = keyedButtonRow(
        buttons,
        {
            {&cmd読込, u"cmd読込", u"読込", u"", QStyle::SP_BrowserReload, u""},
            {&cmd戻る, u"cmd戻る", u"戻る", u"", QStyle::SP_ArrowBack, u"F1"},
            {&cmdメニュー, u"cmdメニュー", u"ﾒﾆｭｰ", u"", QStyle::SP_DesktopIcon, u"F2"},
            {&cmd顧客参照, u"cmd顧客参照", u"顧客", u"", QStyle::SP_FileDialogContentsView, u"F3"},
            {&cmd削除, u"cmd削除", u"行削除", u"", QStyle::SP_TrashIcon, u"F6"},
            {&cmd印刷, u"cmd印刷", u"印刷", u"", QStyle::SP_FileIcon, u"F7"},
            {&cmd詳細, u"cmd詳細", u"詳細", u"", QStyle::SP_FileDialogInfoView, u"F8"},
            {&cmdクリア, u"cmdクリア", u"クリア", u"", QStyle::SP_DialogResetButton, u"F9"},
            {&cmd全選択, u"cmd全選択", u"全選択", u"", QStyle::SP_DialogYesButton, u"F11"},
            {&cmd全解除, u"cmd全解除", u"全解除", u"", QStyle::SP_DialogNoButton, u"F12"},
            {&cmd閉じる, u"cmd閉じる", u"閉じる", u"", QStyle::SP_DialogCloseButton, u""},
        },
        1050, core::ButtonRowLook::Master);

    lblMsg = new widgets::BusyPanel(QStringLiteral("読み込み中です･････"), panel());
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    // Stands in the middle of the list frame: 4410 + 3180 / 2 = 6000, against 120 + 11745 / 2,
    // about 5992.
    lblMsg->setTwipsGeometry(4410, 3000, 3180, 525);
    lblMsg->hide();

    buildPrintChoice();
    // Qt stacks later siblings above earlier ones, so the panels made last cover the list and
    // button frames, and the product panel lies over the customer panel it is opened from.
    Cn顧客詳細 = new CustomerDetailPanel(panel());
    Cn商品詳細 = new ProductDetailPanel(panel());
}

void Kokyaku::buildPrintChoice() {
    Cn印刷選択 = panelFrame(panel(), QStringLiteral("Cn印刷選択"), 3720, 2940, 4200, 2940, true);
    panelCaption(Cn印刷選択, QStringLiteral("印刷選択"), 120, 90, 1800);
    opt印刷種類1 = new widgets::OptionArray(this);
    // The position in this array is the number cmd印刷開始_Click switches on. Entries 0 to 2 print,
    // and entry i + 3 previews what entry i prints: 1 prints the customer list, 4 previews it.
    // Reordering the texts means changing that switch.
    const char16_t* options[] = {u"タックシール",         u"顧客リスト",
                                 u"顧客リスト詳細",       u"タックシールプレビュー",
                                 u"顧客リストプレビュー", u"詳細プレビュー"};
    // The buttons end at 240 + 2700 = 2940, just left of the picture buttons at 3000, and the last
    // one starts at 480 + 5 * 360 = 2280 in a frame 2940 high.
    for (int i = 0; i < 6; ++i)
        opt印刷種類1->add(placed(new QRadioButton(QString::fromUtf16(options[i])), Cn印刷選択,
                                 QStringLiteral("opt印刷種類1(%1)").arg(i), 240, 480 + i * 360,
                                 2700));
    cmd印刷開始 = pictureButton(Cn印刷選択, QStringLiteral("cmd印刷開始"), QStringLiteral("印刷"),
                                QStyle::SP_FileIcon, 3000, 480, 1080, 720);
    cmdオプション =
        pictureButton(Cn印刷選択, QStringLiteral("cmdオプション"), QStringLiteral("位置"),
                      QStyle::SP_FileDialogDetailedView, 3000, 1260, 1080, 720);
    cmd選択閉じる =
        pictureButton(Cn印刷選択, QStringLiteral("cmd選択閉じる"), QStringLiteral("閉じる"),
                      QStyle::SP_DialogCloseButton, 3000, 2040, 1080, 720);
    Cn印刷選択->hide();
}

}  // namespace rivo::masters
