// The controls of the product master screen and where they stand (twips, 15 to the pixel).
#include <QHeaderView>

#include "core/context.h"
#include "core/ui/appshell.h"
#include "core/ui/screenparts.h"
#include "masters/ui/productdetailpanel.h"
#include "masters/ui/syohin.h"
#include "platform/grid/datagrid.h"
#include "platform/grid/griddropdown.h"
#include "platform/widgets/busypanel.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/textbox.h"

namespace rivo::masters {

using core::keyedButtonRow;
using core::panelCaption;
using core::panelFrame;
using core::pictureButton;
using core::placed;

// Creates the filter bar, the grid with its drop-downs, and the button row. It has to run before
// SyohinGrid and wireEvents, which use these members without testing them for null.
void Syohin::buildLayout() {
    // Controls inside a frame are placed from the frame's own corner, so moving a frame takes its
    // contents along: the class combo at 1110 in this frame at 120 stands at 1230 on the panel.
    auto* filters = panelFrame(panel(), QStringLiteral("frame選択"), 120, 90, 11040, 540);
    panelCaption(filters, QStringLiteral(" 商品区分"), 60, 105, 1020);
    cmb商品区分選択 =
        placed(new widgets::ComboBox, filters, QStringLiteral("cmb商品区分選択"), 1110, 90, 2520);
    panelCaption(filters, QStringLiteral("表示順"), 3840, 105, 780);
    cmb表示順 = placed(new widgets::ComboBox, filters, QStringLiteral("cmb表示順"), 4620, 90, 2040);
    // The combo's text goes to the read as the sort order, so typed characters are swallowed and
    // the choice is left to the entries from ProductOrders.
    cmb表示順->setSwallowCharacters(true);
    panelCaption(filters, QStringLiteral(" 登録商品数"), 6900, 105, 1320);
    txt商品数 = placed(new widgets::TextBox, filters, QStringLiteral("txt商品数"), 8280, 90, 1500);
    txt商品数->setReadOnly(true);
    txt商品数->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cmdHint = pictureButton(panel(), QStringLiteral("cmdHint"), {}, QStyle::SP_MessageBoxQuestion,
                            11340, 120, 480, 480);

    auto* list = panelFrame(panel(), QStringLiteral("frame一覧"), 120, 690, 11745, 4740);
    Grid商品マスタ =
        placed(new grid::DataGrid, list, QStringLiteral("Grid商品マスタ"), 60, 60, 11625, 4620);
    db::Database& work = shell().ctx.WorkDb;
    // Both drop-downs list the sname column of a work table. Read商品区分 and Read商品マスタ単位 fill those
    // tables and refresh the drop-downs, so they have no entries of their own here.
    DD商品マスタ区分 = new grid::GridDropDown(work, QStringLiteral("w商品マスタ区分"),
                                              {{QStringLiteral("sname"), 1800}},
                                              QStringLiteral("sname"), QStringLiteral("rowid"));
    DD単位 = new grid::GridDropDown(work, QStringLiteral("w商品マスタ単位"),
                                    {{QStringLiteral("sname"), 1200}}, QStringLiteral("sname"),
                                    QStringLiteral("rowid"));
    auto column = [](const char16_t* field, const char16_t* caption, int width,
                     Qt::Alignment align) {
        grid::GridColumn c =
            grid::GridColumn::bound(QString::fromUtf16(field), QString::fromUtf16(caption), width);
        c.alignment = align | Qt::AlignVCenter;
        return c;
    };
    // The order must match SyohinColumn, because Syohin and SyohinGrid address cells by its
    // numbers, from チェック = 0 to クイック = 7. A column put in front of 単価 here alone would move the
    // price away from 4 and apply the price rule to its neighbour. The widths add up to 10812 of
    // the grid's 11625 twips.
    QList<grid::GridColumn> columns = {
        column(u"チェック", u"", 345, Qt::AlignHCenter),
        column(u"名称", u"品　　　名", 3885, Qt::AlignLeft),
        column(u"商品区分", u"商品区分", 1395, Qt::AlignLeft),
        column(u"単位", u"単位", 764, Qt::AlignHCenter),
        column(u"単価", u"単価", 1124, Qt::AlignRight),
        column(u"ふりがな", u"ふりがな", 1814, Qt::AlignLeft),
        column(u"非課税", u"非課税", 870, Qt::AlignHCenter),
        column(u"クイック", u"ｸｲｯｸ", 615, Qt::AlignHCenter),
    };
    // These are チェック, 非課税 and クイック, the same three that isCheckColumn in SyohinGrid names; the two
    // places have to change together.
    for (int c : {0, 6, 7}) columns[c].checkBox = true;
    columns[2].dropDown = DD商品マスタ区分;
    columns[3].dropDown = DD単位;
    columns[4].format = QStringLiteral("#,###");
    // The check columns are narrower than a header section may be by default.
    Grid商品マスタ->horizontalHeader()->setMinimumSectionSize(1);
    // Check boxes, drop-downs and the format are set on the local list, so it is handed over only
    // after them. The minimum section size also has to be lowered first, since チェック is just 345 /
    // 15 = 23 pixels wide.
    Grid商品マスタ->setColumns(columns);
    Grid商品マスタ->verticalHeader()->hide();

    auto* buttons = panelFrame(panel(), QStringLiteral("frameボタン"), 120, 5520, 11745, 1230);
    // The row writes each button into the member whose address it gets. The key names are only
    // text for the legend; the keys themselves are mapped in wireEvents, so a changed key has to
    // be changed in both places. Eleven buttons of 1050 twips take 11550 of the frame's 11745.
    Label37 = keyedButtonRow(
        buttons,
        {
            {&cmd読込, u"cmd読込", u"読込", u"", QStyle::SP_BrowserReload, u""},
            {&cmd戻る, u"cmd戻る", u"戻る", u"", QStyle::SP_ArrowBack, u"F1"},
            {&cmdメニュー, u"cmdメニュー", u"ﾒﾆｭｰ", u"", QStyle::SP_DesktopIcon, u"F2"},
            {&cmd商品参照, u"cmd商品参照", u"商品", u"", QStyle::SP_FileDialogContentsView, u"F3"},
            {&cmd登録, u"cmd登録", u"登録", u"", QStyle::SP_DialogSaveButton, u"F5"},
            {&cmd削除, u"cmd削除", u"行削除", u"", QStyle::SP_TrashIcon, u"F6"},
            {&cmd印刷, u"cmd印刷", u"印刷", u"", QStyle::SP_FileIcon, u"F7"},
            {&cmd詳細, u"cmd詳細", u"詳細", u"", QStyle::SP_FileDialogInfoView, u"F8"},
            {&cmdクリア, u"cmdクリア", u"クリア", u"", QStyle::SP_DialogResetButton, u"F9"},
            {&cmd新規, u"cmd新規", u"新規", u"", QStyle::SP_FileDialogNewFolder, u""},
            {&cmd閉じる, u"cmd閉じる", u"閉じる", u"", QStyle::SP_DialogCloseButton, u"ESC"},
        },
        1050, core::ButtonRowLook::Master);
}

// Creates the busy panel, the print choice and the detail panel. They come after the list and
// share its parent, and Qt stacks later siblings on top, so they cover the grid when shown.
void Syohin::buildPanels() {
    CnEntryMsg = new widgets::BusyPanel(QStringLiteral("読込中です･････"), panel());
    CnEntryMsg->setObjectName(QStringLiteral("CnEntryMsg"));
    CnEntryMsg->setTwipsGeometry(4410, 2700, 3180, 525);
    CnEntryMsg->hide();

    SelEnt = panelFrame(panel(), QStringLiteral("SelEnt"), 6960, 3900, 3270, 1080, true);
    const QStringList captions = {QStringLiteral("印刷"), QStringLiteral("ﾌﾟﾚﾋﾞｭｰ"),
                                  QStringLiteral("ｷｬﾝｾﾙ")};
    const QStyle::StandardPixmap pictures[] = {
        QStyle::SP_FileIcon, QStyle::SP_FileDialogContentsView, QStyle::SP_DialogCancelButton};
    for (int i = 0; i < 3; ++i) {
        // The index sets the place as well as the action: the buttons stand at 90, 1110 and 2130,
        // and the last one ends at 3150, inside the box's 3270.
        auto* b = pictureButton(SelEnt, QStringLiteral("cmd印刷サブ(%1)").arg(i), captions[i],
                                pictures[i], 90 + i * 1020, 90, 1020, 900);
        // The index is captured by value because the loop variable is gone by the time a click
        // arrives.
        connect(b, &QToolButton::clicked, this, [this, i] { cmd印刷サブ_Click(i); });
    }
    SelEnt->hide();

    Cn商品詳細 = new ProductDetailPanel(panel());
}

}  // namespace rivo::masters
