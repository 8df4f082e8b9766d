// The controls of the payment list and where they stand (twips, 15 to the pixel).
#include <QHeaderView>
#include <QLabel>
#include <QStyle>

#include "core/context.h"
#include "core/ui/screenparts.h"
#include "core/ui/screenstyle.h"
#include "payments/ui/nyukinlist.h"
#include "payments/ui/nyukinlistcolumns.h"
#include "platform/grid/datagrid.h"
#include "platform/widgets/busypanel.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"

namespace rivo::payments {

using core::inputBox;
using core::keyedButtonRow;
using core::panelCaption;
using core::pictureButton;

using widgets::placeTwips;

// Builds the controls above the grid, row by row, into the public members. Each widget gets a Qt
// parent, the panel or a frame on it, and that parent deletes it, so the members are plain
// pointers that nobody may delete.
void NyukinList::buildHeader() {
    cmdMonBef = pictureButton(panel(), QStringLiteral("cmdMonBef"), {},
                              QStringLiteral("前の月を表示します。"), QStyle::SP_ArrowLeft, 120,
                              120, 315, 480);
    cmdMonNext = pictureButton(panel(), QStringLiteral("cmdMonNext"), {},
                               QStringLiteral("次の月を表示します。"), QStyle::SP_ArrowRight, 480,
                               120, 315, 480);
    ImFrame期間 = new widgets::Frame3D(panel(), widgets::Frame3D::Bevel::Sunken);
    ImFrame期間->setObjectName(QStringLiteral("ImFrame期間"));
    core::paintPanel(ImFrame期間);
    // The boxes and captions inside use coordinates relative to this frame, not to the panel. The
    // second date box ends at 2505 + 1320 = 3825, just inside the width of 3930, so a wider box
    // needs a wider frame.
    ImFrame期間->setTwipsGeometry(885, 105, 3930, 510);
    panelCaption(ImFrame期間, QStringLiteral("Label4"), QStringLiteral("期間"), 90, 90, 600);
    txt開始 = inputBox(new widgets::DateBox(ImFrame期間), QStringLiteral("txt開始"), 690, 75, 1320);
    // Kept in a member, unlike the captions around it, so that code outside this method can reach
    // it.
    Label期間から =
        panelCaption(ImFrame期間, QStringLiteral("Label5"), QStringLiteral("～"), 2160, 90, 270);
    txt終了 =
        inputBox(new widgets::DateBox(ImFrame期間), QStringLiteral("txt終了"), 2505, 75, 1320);
    // The boxes ask the context for the date at each call instead of storing the one from when the
    // screen was built. The lambda holds this, so the boxes must not outlive the screen.
    for (widgets::DateBox* box : {txt開始, txt終了})
        box->setTodaySource([this] { return m_ctx.today(); });

    panelCaption(panel(), QStringLiteral("Label6"), QStringLiteral("表示順"), 6900, 195, 780);
    cmb表示順 =
        inputBox(new widgets::ComboBox(panel()), QStringLiteral("cmb表示順"), 7680, 180, 1440);
    // The sort order is a choice from the list only, while the customer and group boxes below are
    // set editable.
    cmb表示順->setPickOnly(true);
    cmdHint = pictureButton(panel(), QStringLiteral("cmdHint"), {}, {},
                            QStyle::SP_MessageBoxQuestion, 10080, 120, 480, 480);

    panelCaption(panel(), QStringLiteral("Label1"), QStringLiteral("顧客名"), 120, 750, 780);
    cmb顧客名 =
        inputBox(new widgets::ComboBox(panel()), QStringLiteral("cmb顧客名"), 900, 735, 3300);
    cmb顧客名->setEditable(true);
    cmb顧客名->setSwallowDelete(true);
    panelCaption(panel(), QStringLiteral("Label2"), QStringLiteral("グループ名"), 4350, 750, 1200);
    cmbグループ名 =
        inputBox(new widgets::ComboBox(panel()), QStringLiteral("cmbグループ名"), 5430, 735, 1800);
    cmbグループ名->setEditable(true);
    panelCaption(panel(), QStringLiteral("Label3"), QStringLiteral("合計"), 7380, 750, 600);
    // The right edge, 7980 + 2580 = 10560, lines up with the hint button above (10080 + 480) and
    // the grid below (120 + 10440). Change the three together.
    txt合計 = inputBox(new widgets::NumberBox(panel()), QStringLiteral("txt合計"), 7980, 735, 2580);
    // The final 0 in the pattern makes a total of zero show as 0, where the grid's amount cells
    // stay empty.
    txt合計->setDisplayPattern(QStringLiteral("#,##0"));
    txt合計->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txt合計->setReadOnly(true);

    lblMsg = addBusyPanel(QStringLiteral("読み込み中です･････"), 3180, 525);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
}

// Sets up the grid as a read-only list: each column is locked, and adding and deleting rows are
// switched off as well.
void NyukinList::buildGrid() {
    Grid明細 = new grid::DataGrid(panel());
    Grid明細->setObjectName(QStringLiteral("Grid明細"));
    Grid明細->setFont(widgets::layoutFont(widgets::kGothic, 11.25));
    placeTwips(Grid明細, 120, 1260, 10440, 4080);
    const auto column = [](const char16_t* field, const char16_t* caption, int width) {
        grid::GridColumn c =
            grid::GridColumn::bound(QString::fromUtf16(field), QString::fromUtf16(caption), width);
        // A list to read: nothing typed here would reach the ledger.
        c.locked = true;
        return c;
    };
    // The order must match listcol::Column, because the settings below pick columns by that index:
    // 表示日付 is 2, 入金額 is 5. A column inserted here without its enum entry would shift the hiding,
    // alignment and format to the wrong fields.
    QList<grid::GridColumn> columns = {
        column(u"チェック", u"チェック", 600),  column(u"日付", u"日付", 1200),
        column(u"表示日付", u"日　付", 1560),   column(u"名称", u"顧　客　名", 3900),
        column(u"金種", u"金　　種", 1800),     column(u"入金額", u"入金額", 1380),
        column(u"残高", u"残　　高", 1380),     column(u"伝票番号", u"伝票番号", 1200),
        column(u"伝票区分", u"伝票区分", 1200),
    };
    // Hidden rather than left out, so the later columns keep their indexes. The five that remain
    // visible add up to 10020 of the grid's 10440.
    for (int hidden : {listcol::チェック, listcol::日付, listcol::伝票番号, listcol::伝票区分})
        columns[hidden].hidden = true;
    columns[listcol::表示日付].alignment = Qt::AlignCenter;
    for (int amount : {listcol::入金額, listcol::残高}) {
        columns[amount].alignment = Qt::AlignRight | Qt::AlignVCenter;
        // A zero amount or balance shows as an empty cell.
        columns[amount].format = QStringLiteral("#,###");
    }
    // The list goes to the grid only now, after the flags, alignments and formats have been set in
    // it.
    Grid明細->setColumns(columns);
    Grid明細->verticalHeader()->hide();
    Grid明細->setAllowAddNew(false);
    Grid明細->setAllowDelete(false);
}

// Hands the address of each button member to keyedButtonRow together with its name, caption, hint,
// icon and key, so one table entry describes a whole button. The row starts 90 twips below the
// grid, which ends at 1260 + 4080 = 5340.
void NyukinList::buildButtons() {
    auto* row = core::panelFrame(panel(), QStringLiteral("buttonRow"), 120, 5430, 10440, 1290);
    Label37 = keyedButtonRow(
        row,
        {
            {&cmd読込, u"cmd読込", u"読込", u"入金の一覧を表示します。", QStyle::SP_BrowserReload,
             u""},
            {&cmd戻る, u"cmd戻る", u"戻る", u"ひとつ前の画面に戻ります。", QStyle::SP_ArrowBack,
             u"F1"},
            {&cmdメニュー, u"cmdメニュー", u"ﾒﾆｭｰ", u"メインメニュー画面を表示します。",
             QStyle::SP_DesktopIcon, u"F2"},
            {&cmd顧客参照, u"cmd顧客参照", u"顧客", u"顧客検索画面を表示します。",
             QStyle::SP_DirHomeIcon, u"F3"},
            {&cmd印刷, u"cmd印刷", u"印刷", u"入金一覧を印刷します。", QStyle::SP_FileIcon, u"F7"},
            {&cmd伝票, u"cmd伝票", u"伝票", u"選択した行の伝票を表示します。",
             QStyle::SP_FileDialogDetailedView, u"F8"},
            {&cmdクリア, u"cmdクリア", u"クリア", u"入金一覧画面を消去します。",
             QStyle::SP_DialogResetButton, u"F9"},
            {&cmd閉じる, u"cmd閉じる", u"閉じる", u"入金一覧画面を閉じます。",
             QStyle::SP_DialogCloseButton, u""},
        },
        1290);
}

// Builds the small frame that asks how to print and leaves it hidden. It is a sibling of the grid
// and overlaps it, and Qt stacks later siblings on top, so unless it is raised it has to be
// created after the grid.
void NyukinList::buildPrintChoice() {
    SelEnt = new widgets::Frame3D(panel(), widgets::Frame3D::Bevel::Raised);
    SelEnt->setObjectName(QStringLiteral("SelEnt"));
    core::paintPanel(SelEnt);
    SelEnt->setTwipsGeometry(3420, 2700, 3840, 1260);
    // The position in this table becomes the index in cmd印刷サブ and the number in the object name: 0
    // prints, 1 previews, 2 cancels.
    const struct {
        const char16_t* caption;
        QStyle::StandardPixmap picture;
    } choices[] = {{u"印刷", QStyle::SP_FileIcon},
                   {u"ﾌﾟﾚﾋﾞｭｰ", QStyle::SP_FileDialogContentsView},
                   {u"ｷｬﾝｾﾙ", QStyle::SP_DialogCancelButton}};
    // Buttons 1110 wide at steps of 1170 start at 180, 1350 and 2520, leaving gaps of 60. The last
    // ends at 3630 within the frame's 3840, so a fourth would need a wider frame and a larger
    // member array.
    for (int i = 0; i < 3; ++i)
        cmd印刷サブ[i] = pictureButton(SelEnt, QStringLiteral("cmd印刷サブ%1").arg(i),
                                       QString::fromUtf16(choices[i].caption), {},
                                       choices[i].picture, 180 + i * 1170, 165, 1110, 930);
    SelEnt->hide();
}

}  // namespace rivo::payments
