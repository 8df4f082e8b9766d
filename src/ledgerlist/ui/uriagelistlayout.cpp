// The controls of the sales list screen and where they stand (twips, 15 to the pixel).
#include <QHeaderView>
#include <QLabel>
#include <QStyle>

#include "core/context.h"
#include "core/ui/screenparts.h"
#include "core/ui/screenstyle.h"
#include "ledgerlist/saleslistview.h"
#include "ledgerlist/ui/uriagelist.h"
#include "platform/grid/datagrid.h"
#include "platform/widgets/busypanel.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/textbox.h"
#include "platform/widgets/twips.h"

namespace rivo::ledgerlist {

using widgets::placeTwips;

namespace {

// The literal is read up to its terminating zero, as fromUtf16 gets no length.
QString s(const char16_t* text) { return QString::fromUtf16(text); }

// The place counts from the parent's corner, not the window's. The height is fixed at 330 twips,
// which is 22 pixels.
QLabel* label(QWidget* parent, const QString& name, const QString& caption, int left, int top,
              int width, double size = 9.75) {
    QLabel* l = core::panelLabel(caption, parent, size);
    l->setObjectName(name);
    placeTwips(l, left, top, width, 330);
    return l;
}

constexpr double kBoxPoints = 9.75;

}  // namespace

void UriageList::buildHeader() {
    setFont(widgets::layoutFont(widgets::kGothic, 9.75));
    widgets::Frame3D* customer = core::panelFrame(panel(), s(u"ImFrame3D1"), 195, 105, 5055, 510);
    label(customer, s(u"Label1"), s(u"顧客名"), 90, 105, 900);
    cmb顧客名 =
        core::inputBox(new widgets::ComboBox(customer), s(u"cmb顧客名"), 990, 75, 3960, kBoxPoints);
    // The customer name may be typed as well as picked, and so may the group name below; only the
    // reading order is limited to its list.
    cmb顧客名->setEditable(true);

    // The two arrows fill the gap between the customer frame, which ends at 195 + 5055 = 5250, and
    // the period frame at 6075: one covers 5340 to 5655, the other 5700 to 6015. Widening either
    // frame means moving them.
    cmdMonBef = core::pictureButton(panel(), s(u"cmdMonBef"), {}, s(u"前の期間を表示します。"),
                                    QStyle::SP_ArrowLeft, 5340, 120, 315, 480);
    cmdMonNext = core::pictureButton(panel(), s(u"cmdMonNext"), {}, s(u"次の期間を表示します。"),
                                     QStyle::SP_ArrowRight, 5700, 120, 315, 480);

    ImFrame3D3 = core::panelFrame(panel(), s(u"ImFrame3D3"), 6075, 105, 5910, 510);
    label(ImFrame3D3, s(u"Label2"), s(u"期間"), 90, 105, 600);
    txt開始 =
        core::inputBox(new widgets::DateBox(ImFrame3D3), s(u"txt開始"), 690, 75, 1305, kBoxPoints);
    Label15 = label(ImFrame3D3, s(u"Label15"), s(u"～"), 2300, 105, 300);
    txt終了 =
        core::inputBox(new widgets::DateBox(ImFrame3D3), s(u"txt終了"), 2715, 75, 1305, kBoxPoints);
    // The date is asked of the context at each call, so the boxes don't keep a date from the
    // moment the screen was built. The callback captures this and is held by boxes that live
    // inside the screen.
    for (widgets::DateBox* d : {txt開始, txt終了})
        d->setTodaySource([this] { return m_ctx.today(); });
    // This box is hidden at once, so it gets no place and no caption; it serves code through its
    // member only.
    txt締日 = new widgets::NumberBox(panel());
    txt締日->setObjectName(s(u"txt締日"));
    txt締日->setDisplayPattern(QStringLiteral("#0"));
    txt締日->hide();

    widgets::Frame3D* group = core::panelFrame(panel(), s(u"ImFrame3D2"), 180, 660, 5055, 495);
    label(group, s(u"Label3"), s(u"グループ"), 90, 90, 900);
    // Same left edge and width inside the frame as the customer box. The frames start at 180 and
    // 195, so the two boxes stand one pixel apart.
    cmbグループ名 = core::inputBox(new widgets::ComboBox(group), s(u"cmbグループ名"), 990, 60, 3960,
                                   kBoxPoints);
    cmbグループ名->setEditable(true);

    widgets::Frame3D* order = core::panelFrame(panel(), s(u"ImFrame3D4"), 5355, 660, 3435, 495);
    label(order, s(u"Label4"), s(u"読込順"), 90, 90, 900);
    cmb読込順 =
        core::inputBox(new widgets::ComboBox(order), s(u"cmb読込順"), 990, 60, 2340, kBoxPoints);
    cmb読込順->setPickOnly(true);
    // The items are the shared order constants and not literals typed here, so the text in the box
    // matches what other code compares with the same constants.
    cmb読込順->setItems(
        {kOrderDateAscending, kOrderDateDescending, kOrderPlaceAscending, kOrderPlaceDescending});

    // The right edge is 4755 + 4035 = 8790, the same as that of the order frame above (5355 +
    // 3435).
    widgets::Frame3D* product = core::panelFrame(panel(), s(u"ImFrame3D5"), 4755, 1200, 4035, 495);
    label(product, s(u"Label5"), s(u"商品名"), 90, 90, 900);
    txt商品名 =
        core::inputBox(new widgets::TextBox(product), s(u"txt商品名"), 990, 60, 2970, kBoxPoints);

    cmdHint = core::pictureButton(panel(), s(u"cmdHint"), {}, s(u"ヒントを表示します。"),
                                  QStyle::SP_MessageBoxQuestion, 11460, 1080, 555, 570);
    lblMsg = addBusyPanel(s(u"読み込み中です･････"), 3180, 525);
    lblMsg->setObjectName(s(u"lblMsg"));
}

// Builds the eight totals from one table, in two columns of four rows. A new total needs a member
// and a table entry, and a free cell in the frame.
void UriageList::buildTotals() {
    widgets::Frame3D* totals = core::panelFrame(panel(), s(u"ImFrame3D6"), 180, 1200, 4500, 1875);
    // The entry holds the address of the member, so the loop can store the new box in it.
    const struct {
        widgets::NumberBox** member;
        const char16_t* name;
        const char16_t* caption;
        int column, row;
    } boxes[] = {
        {&txt繰越, u"txt繰越", u"  繰越額", 0, 0},
        {&txt売上計, u"txt売上計", u"  売上計  ", 0, 1},
        {&txt税計, u"txt税計", u"  税  計  ", 0, 2},
        {&txt売上合計, u"txt売上合計", u"  売上合計", 0, 3},
        {&txt入金額, u"txt入金額", u"  入金額", 1, 0},
        {&txt入金値引, u"txt入金値引", u"  入金値引", 1, 1},
        {&txt残高, u"txt残高", u"  残  高 ", 1, 2},
        {&txt伝票枚数, u"txt伝票枚数", u" 売伝数 ", 1, 3},
    };
    for (const auto& b : boxes) {
        // Columns are 2220 twips apart and rows 435. For txt残高 (column 1, row 2) left is 60 + 2220
        // = 2280 and top is 90 + 870 = 960; its box starts at 3300 and ends at 4440, inside the
        // frame's 4500.
        const int left = 60 + b.column * 2220, top = 90 + b.row * 435;
        QLabel* caption = label(totals, {}, s(b.caption), left, top + 15, 1020);
        // The tax caption alone gets an object name and a member, so code can still reach it after
        // the build.
        if (b.member == &txt税計) {
            caption->setObjectName(s(u"lbl消費税"));
            lbl消費税 = caption;
        }
        auto* n = core::inputBox(new widgets::NumberBox(totals), s(b.name), left + 1020, top, 1140,
                                 kBoxPoints);
        n->setDisplayPattern(QStringLiteral("#,##0"));
        n->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The operator can't type here; the values come from code.
        n->setReadOnly(true);
        *b.member = n;
    }
}

void UriageList::buildGrid() {
    widgets::Frame3D* gridFrame =
        core::panelFrame(panel(), s(u"ImFrame3D7"), 180, 3120, 11820, 5085);
    Grid売上一覧 = new grid::DataGrid(gridFrame);
    Grid売上一覧->setObjectName(s(u"Grid売上一覧"));
    Grid売上一覧->setFont(widgets::layoutFont(widgets::kGothic, 9.75));
    placeTwips(Grid売上一覧, 30, 30, 11760, 5025);
    const auto column = [](const char16_t* field, const char16_t* caption, int width) {
        return grid::GridColumn::bound(s(field), s(caption), width);
    };
    // The loops below address columns by their position in this list, counted from 0. Inserting or
    // moving a column means correcting those numbers too.
    QList<grid::GridColumn> columns = {
        column(u"日付", u"日  付", 1005),      column(u"表示伝票番号", u"伝票No", 900),
        column(u"伝票番号", u"伝票番号", 900), column(u"伝票区分", u"伝票区分", 600),
        column(u"行番号", u"行番号", 600),     column(u"担当者", u"担当者", 900),
        column(u"商品名", u"品    名", 3540),  column(u"単位", u"単位", 660),
        column(u"数量", u"数 量", 1020),       column(u"単価", u"単 価", 1125),
        column(u"金額", u"金  額", 1290),      column(u"入金額", u"入金額", 1200),
        column(u"残高", u"残  高", 1380),      column(u"伝票名", u"伝票名", 1050),
        column(u"入力伝票", u"入力伝票", 840),
    };
    // Hides 伝票番号, 伝票区分, 行番号, 担当者 and 入金額. They stay in the list with their fields, so the
    // positions of the others don't shift.
    for (int hidden : {2, 3, 4, 5, 11}) columns[hidden].hidden = true;
    // The displayed slip number, quantity, unit price, amount and balance line up on the right;
    // 入金額 (11) is left out because it is hidden.
    for (int number : {1, 8, 9, 10, 12})
        columns[number].alignment = Qt::AlignRight | Qt::AlignVCenter;
    // Together with adding and deleting turned off below, this makes the grid a display only.
    for (grid::GridColumn& c : columns) c.locked = true;
    columns[13].fitText = true;  // "入金伝票" is wider than the column in the program's font
    // Hiding, alignment, locking and fitting are set on the local list, so they have to be done
    // before it is handed over.
    Grid売上一覧->setColumns(columns);
    Grid売上一覧->verticalHeader()->hide();
    Grid売上一覧->setAllowAddNew(false);
    Grid売上一覧->setAllowDelete(false);
}

// Builds the button row from one table, whose order is the order on the screen from left to right.
void UriageList::buildButtons() {
    widgets::Frame3D* row = core::panelFrame(panel(), s(u"buttonRow"), 4740, 1740, 7260, 1335);
    struct ButtonPlace {
        widgets::PictureButton** member;
        const char16_t* name;
        const char16_t* caption;
        const char16_t* tip;
        QStyle::StandardPixmap picture;
        // Only the text shown above the button. Nothing here binds the key, so a change must be
        // matched where keys are handled.
        const char16_t* key;
    };
    const ButtonPlace places[] = {
        {&cmd読込, u"cmd読込", u"読込", u"売上一覧を表示します。", QStyle::SP_BrowserReload, u""},
        {&cmd戻る, u"cmd戻る", u"戻る", u"ひとつ前の画面に戻ります。", QStyle::SP_ArrowBack, u"F1"},
        {&cmdメニュー, u"cmdメニュー", u"ﾒﾆｭｰ", u"メインメニュー画面を表示します。",
         QStyle::SP_DesktopIcon, u"F2"},
        {&cmd顧客参照, u"cmd顧客参照", u"顧客", u"顧客検索画面を表示します。",
         QStyle::SP_DirHomeIcon, u"F3"},
        {&cmd品名, u"cmd品名", u"商品", u"商品検索画面を表示します。", QStyle::SP_DirIcon, u"F4"},
        {&cmd請求書, u"cmd請求書", u"請求書", u"請求書を印刷します。",
         QStyle::SP_FileDialogContentsView, u"F6"},
        {&cmd印刷, u"cmd印刷", u"印刷", u"売上一覧・元帳を印刷します。",
         QStyle::SP_DialogSaveButton, u"F7"},
        {&cmd売上伝票, u"cmd売上伝票", u"伝票", u"選択された行の伝票を表示します。",
         QStyle::SP_FileIcon, u"F8"},
        {&cmdクリア, u"cmdクリア", u"クリア", u"売上一覧画面を消去します。",
         QStyle::SP_DialogResetButton, u"F9"},
        {&cmd閉じる, u"cmd閉じる", u"閉じる", u"売上一覧画面を閉じます。",
         QStyle::SP_DialogCloseButton, u"ESC"},
    };
    Label37 = new QWidget(row);
    Label37->setObjectName(s(u"Label37"));
    const int width = 714, left0 = 60;
    // The 10 is the number of table entries. The strip is 7140 wide and ends at 7200, leaving 60
    // of the frame's 7260 on the right as on the left; an eleventh button would not fit without a
    // smaller width.
    placeTwips(Label37, left0, 60, width * 10, 270);
    int i = 0;
    for (const ButtonPlace& place : places) {
        *place.member = core::pictureButton(row, s(place.name), s(place.caption), s(place.tip),
                                            place.picture, left0 + i * width, 330, width, 945);
        // Each key name stands above the button it presses.
        QLabel* key = core::panelLabel(s(place.key), Label37, 9.75);
        key->setAlignment(Qt::AlignCenter);
        // Label37 already starts at left0, so the offset isn't added again. For 印刷 (i = 6) the key
        // stands at 4284 in the strip and the button at 60 + 4284 = 4344 in the row, one above the
        // other.
        placeTwips(key, i * width, 0, width, 270);
        ++i;
    }
}

}  // namespace rivo::ledgerlist
