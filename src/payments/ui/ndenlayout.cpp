// The controls of the payment slip screen and where they stand (twips, 15 to the pixel).
#include <QHeaderView>
#include <QLabel>
#include <QStyle>

#include "core/context.h"
#include "core/ui/screenparts.h"
#include "core/ui/screenstyle.h"
#include "payments/ui/nden.h"
#include "platform/grid/datagrid.h"
#include "platform/grid/griddropdown.h"
#include "platform/widgets/busypanel.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/twips.h"

namespace rivo::payments {

using core::inputBox;
using core::keyedButtonRow;
using core::panelCaption;
using core::pictureButton;

using widgets::placeTwips;

namespace {

// The position counts from the parent's corner, so the same numbers land elsewhere when the parent
// is a frame instead of the panel. The calls below drop the returned label.
QLabel* label(const QString& name, const QString& caption, QWidget* parent, int left, int top,
              int width) {
    return panelCaption(parent, name, caption, left, top, width);
}

// Hands back the concrete type W, so a DateBox or NumberBox goes straight into its typed member
// without a cast.
template <class W>
W* box(W* w, const QString& name, int left, int top, int width) {
    return inputBox(w, name, left, top, width);
}

// Sizes are twips as well: the arrow buttons' 315 by 480 come to 21 by 32 pixels.
widgets::PictureButton* button(const QString& name, const QString& caption, const QString& tip,
                               QStyle::StandardPixmap picture, QWidget* parent, int left, int top,
                               int width, int height) {
    return pictureButton(parent, name, caption, tip, picture, left, top, width, height);
}

// The top is fixed at 180, so the count and the total stand on one line and a caller chooses only
// left and width. Read-only, because the figures are results and not input.
widgets::NumberBox* totalBox(QWidget* parent, const QString& name, const QString& pattern, int left,
                             int width) {
    auto* n = box(new widgets::NumberBox(parent), name, left, 180, width);
    n->setDisplayPattern(pattern);
    n->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    n->setReadOnly(true);
    return n;
}

}  // namespace

// The date frame has to exist before its caption and date box, which are created as its children.
void Nden::buildHeader() {
    cmdMonBef = button(QStringLiteral("cmdMonBef"), {}, {}, QStyle::SP_ArrowLeft, panel(), 120, 120,
                       315, 480);
    cmdMonNext = button(QStringLiteral("cmdMonNext"), {}, {}, QStyle::SP_ArrowRight, panel(), 480,
                        120, 315, 480);
    ImFrame3D3 = new widgets::Frame3D(panel(), widgets::Frame3D::Bevel::Sunken);
    ImFrame3D3->setObjectName(QStringLiteral("ImFrame3D3"));
    core::paintPanel(ImFrame3D3);
    // The arrows end at 480 + 315 = 795, which leaves 90 twips, or 6 pixels, before this frame.
    // Widening an arrow means moving the frame too.
    ImFrame3D3->setTwipsGeometry(885, 105, 2050, 510);
    label(QStringLiteral("Label4"), QStringLiteral("日付"), ImFrame3D3, 90, 90, 600);
    // Placed inside the frame: 690 + 1320 = 2010 of its 2050 twips, so a wider box needs a wider
    // frame.
    txt日付 = box(new widgets::DateBox(ImFrame3D3), QStringLiteral("txt日付"), 690, 75, 1320);
    // The lambda asks the context whenever it is called, so the day is not frozen at the moment
    // the screen is built.
    txt日付->setTodaySource([this] { return m_ctx.today(); });

    label(QStringLiteral("Label1"), QStringLiteral("入金件数"), panel(), 4560, 195, 1080);
    num入金件数 =
        totalBox(panel(), QStringLiteral("num入金件数"), QStringLiteral("#,##0"), 5700, 900);
    label(QStringLiteral("Label15"), QStringLiteral("合 計"), panel(), 6840, 195, 720);
    txt合計 = totalBox(panel(), QStringLiteral("txt合計"), QStringLiteral("#,###"), 7560, 1800);
    cmdHint = button(QStringLiteral("cmdHint"), {}, {}, QStyle::SP_MessageBoxQuestion, panel(),
                     10080, 120, 480, 480);

    cmd残高 = button(QStringLiteral("cmd残高"), QStringLiteral("残高"),
                     QStringLiteral("残高ある顧客を表示します。"), QStyle::SP_FileDialogInfoView,
                     panel(), 120, 690, 1320, 480);
    cmdマーク登録 = button(QStringLiteral("cmdマーク登録"), QStringLiteral("マーク登録"),
                           QStringLiteral("チェックされた顧客のみを登録します。"),
                           QStyle::SP_DialogApplyButton, panel(), 1500, 690, 1560, 480);
    // Set after creation, so it replaces whatever style the button came with. These two are the
    // header buttons with a caption; the arrows and the hint button show a picture alone.
    for (widgets::PictureButton* b : {cmd残高, cmdマーク登録})
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    lblMsg = addBusyPanel(QStringLiteral("読込中です････"), 3180, 525);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
}

// The drop-down lists come first because the column descriptions below point to them.
void Nden::buildGrid() {
    Grid入金 = new grid::DataGrid(panel());
    Grid入金->setObjectName(QStringLiteral("Grid入金"));
    Grid入金->setFont(widgets::layoutFont(widgets::kGothic, 11.25));
    placeTwips(Grid入金, 120, 1260, 10440, 4080);
    // Each list is as wide as the grid column it serves (3315, 1725 and 2700 twips), so change a
    // width in both places.
    DD入金名称 = new grid::GridDropDown(m_ctx.WorkDb, QStringLiteral("w入金名称"),
                                        {{QStringLiteral("名称"), 3315}}, QStringLiteral("名称"));
    DDグループ名 =
        new grid::GridDropDown(m_ctx.WorkDb, QStringLiteral("wグループ名参照"),
                               {{QStringLiteral("sname"), 1725}}, QStringLiteral("sname"));
    DD金種 = new grid::GridDropDown(m_ctx.WorkDb, QStringLiteral("w入金金種"),
                                    {{QStringLiteral("sname"), 2700}}, QStringLiteral("sname"));

    const auto column = [](const char16_t* field, const char16_t* caption, int width) {
        return grid::GridColumn::bound(QString::fromUtf16(field), QString::fromUtf16(caption),
                                       width);
    };
    // The order must match col::Column, because NdenLines addresses cells by those numbers: 入金額 is
    // 5 there and the sixth entry here. The visible widths add up to 9990 of the grid's 10440
    // twips, leaving 450, or 30 pixels.
    QList<grid::GridColumn> columns = {
        column(u"行番号", u"行番号", 600),
        column(u"チェック", u"", 315),
        column(u"グループ名", u"グループ名", 1725),
        column(u"名称", u"顧客名", 3315),
        column(u"金種", u"金  種", 2700),
        column(u"入金額", u"入金額", 1335),
        column(u"値引き", u"値引", 600),
        column(u"請求先名", u"請求先名", 1200),
        column(u"請求先グループ名", u"請求先グループ名", 1200),
    };
    // Line number and billing target are hidden but still in use: seekBillTo writes columns 7 and
    // 8, and DeleteLine reads all three to tell whether a line was read back.
    for (int hidden : {0, 7, 8}) columns[hidden].hidden = true;
    // These are チェック and 値引き. For 値引き, NdenLines also handles double clicks and typed keys, so its
    // mark changes by more ways than the box itself.
    for (int check : {1, 6}) columns[check].checkBox = true;
    columns[2].dropDown = DDグループ名;
    columns[3].dropDown = DD入金名称;
    columns[4].dropDown = DD金種;
    columns[5].alignment = Qt::AlignRight | Qt::AlignVCenter;
    Grid入金->setColumns(columns);
    Grid入金->verticalHeader()->hide();
    // Deleting is not enabled here; NdenLines::DeleteLine allows it just around its own call.
    Grid入金->setAllowAddNew(true);
}

// The table passes the address of each button member, and those pointers are null until the row is
// built, so code that uses the buttons has to run afterwards. An empty last string means that the
// button shows no key.
void Nden::buildButtons() {
    // The grid ends at 1260 + 4080 = 5340, so the row starts 90 twips below it.
    auto* row = core::panelFrame(panel(), QStringLiteral("buttonRow"), 120, 5430, 10440, 1290);
    Label37 = keyedButtonRow(
        row,
        {
            {&cmd読込, u"cmd読込", u"読込", u"登録済みの入金伝票を表示します。",
             QStyle::SP_BrowserReload, u""},
            {&cmd戻る, u"cmd戻る", u"戻る", u"ひとつ前の画面に戻ります。", QStyle::SP_ArrowBack,
             u"F1"},
            {&cmdメニュー, u"cmdメニュー", u"ﾒﾆｭｰ", u"メインメニュー画面を表示します。",
             QStyle::SP_DesktopIcon, u"F2"},
            {&cmd顧客参照, u"cmd顧客参照", u"顧客", u"顧客検索画面を表示します。",
             QStyle::SP_DirHomeIcon, u"F3"},
            {&cmd登録, u"cmd登録", u"登録", u"入金伝票を登録します。", QStyle::SP_DialogSaveButton,
             u"F5"},
            {&cmd削除, u"cmd削除", u"削除", u"表示されている入金伝票を削除します。",
             QStyle::SP_TrashIcon, u"F6"},
            {&cmd入金一覧, u"cmd入金一覧", u"入金一覧", u"入金一覧画面を表示します。",
             QStyle::SP_FileDialogListView, u"F7"},
            {&cmd元帳, u"cmd元帳", u"売上一覧", u"売上一覧画面を表示します。",
             QStyle::SP_FileDialogDetailedView, u"F8"},
            {&cmdクリア, u"cmdクリア", u"クリア",
             u"入金伝票画面を消去します。登録済み伝票は削除されません。",
             QStyle::SP_DialogResetButton, u"F9"},
            {&cmd行削除, u"cmd行削除", u"行削除", u"マークされた顧客と入金額を削除します。",
             QStyle::SP_DialogDiscardButton, u"F12"},
            {&cmd閉じる, u"cmd閉じる", u"閉じる", u"入金伝票画面を閉じます。",
             QStyle::SP_DialogCloseButton, u""},
        },
        930);
}

}  // namespace rivo::payments
