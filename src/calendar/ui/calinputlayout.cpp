// The controls of the sales calendar and where they stand (twips, 15 to the pixel); places the
// calendar's own layout leaves open follow the sales-slip screen.
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>

#include "calendar/calendardays.h"
#include "calendar/calendarworktable.h"
#include "calendar/ui/calinput.h"
#include "calendar/ui/daymarkpanel.h"
#include "core/context.h"
#include "core/ui/customertabs.h"
#include "core/ui/receiptblock.h"
#include "core/ui/registerchoicepanel.h"
#include "core/ui/screenparts.h"
#include "core/ui/screenstyle.h"
#include "masters/ui/productdetailpanel.h"
#include "platform/grid/datagrid.h"
#include "platform/grid/griddropdown.h"
#include "platform/widgets/busypanel.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/tabcontrol.h"
#include "platform/widgets/textbox.h"

namespace rivo::calendar {

using core::keyedButtonRow;
using core::panelCaption;
using core::panelFrame;
using core::pictureButton;
using core::placed;

// Creates the number, date and staff boxes and stores them in m_ui, from where the rest of the
// screen reaches them. A child's place counts from its own parent, so the number box at 1110
// inside the frame at 885 stands 1995 twips, or 133 pixels, from the panel's left edge. When a
// frame is narrowed its children must still fit: 1110 + 1200 = 2310 of 2400 here.
void CalInput::buildHeader() {
    m_ui.cmd前番号 = pictureButton(panel(), QStringLiteral("cmd前番号"), {}, QStyle::SP_ArrowLeft,
                                   120, 120, 315, 480);
    m_ui.cmd次番号 = pictureButton(panel(), QStringLiteral("cmd次番号"), {}, QStyle::SP_ArrowRight,
                                   480, 120, 315, 480);
    auto* number = panelFrame(panel(), QStringLiteral("frame伝票番号"), 885, 105, 2400, 495);
    panelCaption(number, QStringLiteral("伝票番号"), 90, 75, 1000);
    m_ui.txt伝票番号 =
        placed(new widgets::TextBox, number, QStringLiteral("txt伝票番号"), 1110, 75, 1200);
    // The register panel converts this text with toLongLong, which gives 0 for text that is not a
    // number. Digits alone and at most seven of them keep what the operator types within
    // 9,999,999.
    m_ui.txt伝票番号->setDigitsOnly(true);
    m_ui.txt伝票番号->setMaxLength(7);
    m_ui.txt伝票番号->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* date = panelFrame(panel(), QStringLiteral("frame日付"), 3345, 105, 3075, 495);
    panelCaption(date, QStringLiteral("発行日付"), 90, 75, 900);
    m_ui.txt日付 = placed(new widgets::DateBox, date, QStringLiteral("txt日付"), 1020, 75, 1335);

    // The staff box stands in the header but is stored with the customer controls, so code that
    // works on m_ui.customer finds it there and not beside the header's own boxes.
    auto* staff = panelFrame(panel(), QStringLiteral("frame担当"), 7020, 105, 2490, 495);
    panelCaption(staff, QStringLiteral("担当"), 90, 75, 600);
    m_ui.customer.cmb担当 =
        placed(new widgets::ComboBox, staff, QStringLiteral("cmb担当"), 690, 75, 1710);

    m_ui.txtTime =
        placed(new widgets::TextBox, panel(), QStringLiteral("txtTime"), 9600, 150, 1000);
    // A child made before its parent is shown appears together with it; the explicit hide keeps
    // this box off the screen while its pointer stays usable.
    m_ui.txtTime->hide();
}

// Starts from the tabs shared with other screens and adds what the calendar needs.
// buildCustomerTabs has to come first, because the pages indexed below are taken from the
// structure it fills. The row constants come from CustomerTabs too, so a box added here lines up
// with the shared ones.
void CalInput::buildTabs() {
    using Rows = core::CustomerTabs;
    constexpr int r2 = Rows::r2, r3 = Rows::r3, r4 = Rows::r4;
    core::buildCustomerTabs(m_ui.customer, panel());

    QWidget* p = m_ui.customer.pages[1];
    m_ui.cmd請求先参照 = core::buildBillingTargetButton(m_ui.customer);
    core::buildCustomerPages(
        m_ui.customer, {.請求先 = {2, u"請 求 先", 120, 1080, 1260, r2, 3240},
                        .請求先グループ名 = {2, u"請求先グループ名", 4680, 1980, 6720, r2, 3240},
                        .Mail = {1, u"E-Mail", 5100, 1080, 6240, r4, 4140}});
    panelCaption(p, QStringLiteral("印刷名称"), 5100, r3, 1080);
    m_ui.customer.txt印刷名称 =
        placed(new widgets::TextBox, p, QStringLiteral("txt印刷名称"), 6240, r3, 4140);

    // From here p is the next page; the remark box and its button are children of that page and
    // are shown and hidden with it. Both are 810 high, and the box ends at 1260 + 8280 = 9540,
    // leaving 120 twips before the button at 9660.
    p = m_ui.customer.pages[2];
    m_ui.txt備考 = placed(new QPlainTextEdit, p, QStringLiteral("txt備考"), 1260, r3, 8280, 810);
    m_ui.cmd備考 = pictureButton(p, QStringLiteral("cmd備考"), QStringLiteral("備考"),
                                 QStyle::SP_FileDialogDetailedView, 9660, r3, 1020, 810);

    // The customer name and title are children of a row on the panel itself, not of a tab page, so
    // changing the tab does not hide them. Positions inside the row count from its own corner: the
    // name box at 960 stands 1200 twips from the panel's left edge.
    m_ui.customerRow = new QWidget(panel());
    m_ui.customerRow->setObjectName(QStringLiteral("customerRow"));
    widgets::placeTwips(m_ui.customerRow, 240, 1140, 6795, 495);
    panelCaption(m_ui.customerRow, QStringLiteral("顧 客 名"), 0, 75, 900);
    m_ui.customer.cmb顧客名 = placed(new widgets::ComboBox, m_ui.customerRow,
                                     QStringLiteral("cmb顧客名"), 960, 60, 4200, 375);
    panelCaption(m_ui.customerRow, QStringLiteral("敬称"), 5220, 75, 480);
    m_ui.customer.cmb敬称 = placed(new widgets::ComboBox, m_ui.customerRow,
                                   QStringLiteral("cmb敬称"), 5700, 60, 1080, 375);
    // The row shares the panel with the tabs and overlaps their area, so it has to be in front of
    // them to be seen and clicked.
    m_ui.customerRow->raise();
}

// Each entry hands over the address of an m_ui pointer, which the helper fills with the button it
// makes. CalInputLines and the other handler classes connect to these buttons in their
// constructors, so this must have run before they are created. The last text of an entry is its
// function key, empty where the button has none; F2, F8 and F10 are not given out here.
void CalInput::buildButtons() {
    auto* row = panelFrame(panel(), QStringLiteral("buttonRow"), 120, 3420, 11940, 1185);
    using S = QStyle;
    keyedButtonRow(
        row,
        {{&m_ui.cmd戻る, u"cmd戻る", u"戻る", u"", S::SP_ArrowBack, u""},
         {&m_ui.cmdメニュー, u"cmdメニュー", u"ﾒﾆｭｰ", u"", S::SP_DesktopIcon, u"F1"},
         {&m_ui.cmd商品, u"cmd商品", u"商品", u"", S::SP_FileDialogContentsView, u"F3"},
         {&m_ui.cmd顧客参照, u"cmd顧客参照", u"顧客", u"", S::SP_DirHomeIcon, u"F4"},
         {&m_ui.cmd登録, u"cmd登録", u"登録", u"", S::SP_DialogSaveButton, u"F5"},
         {&m_ui.cmd削除, u"cmd削除", u"削除", u"", S::SP_TrashIcon, u"F6"},
         {&m_ui.cmd元帳, u"cmd元帳", u"売上一覧", u"", S::SP_FileDialogListView, u"F7"},
         {&m_ui.cmdクリア, u"cmdクリア", u"クリア", u"", S::SP_DialogResetButton, u"F9"},
         {&m_ui.cmd行削除, u"cmd行削除", u"行削除", u"", S::SP_DialogDiscardButton, u"F11"},
         {&m_ui.cmd行挿入, u"cmd行挿入", u"行挿入", u"", S::SP_FileDialogNewFolder, u"F12"},
         {&m_ui.cmd商品詳細, u"cmd商品詳細", u"商品詳細", u"", S::SP_FileDialogInfoView, u""},
         {&m_ui.cmdHint, u"cmdHint", u"ヒント", u"", S::SP_MessageBoxQuestion, u""},
         {&m_ui.cmd閉じる, u"cmd閉じる", u"閉じる", u"", S::SP_DialogCloseButton, u""}},
        900, core::ButtonRowLook::Master);
}

// Builds the period bar, the grid with its product drop-down, and the totals. The grid gets one
// column for every work table field, in the order of CalendarFieldNames, so a kPos constant serves
// both as a place in a CalendarRow and as a grid column number.
void CalInput::buildGrid() {
    auto* period = panelFrame(panel(), QStringLiteral("frame期間"), 120, 4665, 11940, 495);
    panelCaption(period, QStringLiteral("期間"), 90, 75, 600);
    m_ui.cmdMonBef = pictureButton(period, QStringLiteral("cmdMonBef"), {}, QStyle::SP_ArrowLeft,
                                   690, 45, 405, 405);
    m_ui.txt開始 = placed(new widgets::DateBox, period, QStringLiteral("txt開始"), 1140, 75, 1335);
    panelCaption(period, QStringLiteral("～"), 2520, 75, 300)
        ->setObjectName(QStringLiteral("periodDash"));
    m_ui.txt終了 = placed(new widgets::DateBox, period, QStringLiteral("txt終了"), 2820, 75, 1335);
    // The operator types the start of the period alone; the end is filled by the program.
    m_ui.txt終了->setReadOnly(true);
    m_ui.cmdMonNext = pictureButton(period, QStringLiteral("cmdMonNext"), {}, QStyle::SP_ArrowRight,
                                    4200, 45, 405, 405);
    panelCaption(period, QStringLiteral("カラム表示切替"), 6300, 75, 1620);
    m_ui.cmdカラム表示 =
        pictureButton(period, QStringLiteral("cmdカラム表示"), QStringLiteral("数量"),
                      QStyle::SP_BrowserReload, 7920, 45, 900, 405);
    // pictureButton is always given an icon, but this style shows the text alone. The text set
    // above is the starting one.
    m_ui.cmdカラム表示->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_ui.cmdマーク設定 =
        pictureButton(period, QStringLiteral("cmdマーク設定"), QStringLiteral("設定"),
                      QStyle::SP_DialogApplyButton, 9000, 45, 1080, 405);
    m_ui.cmdマーク設定->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_ui.cmd数量クリア =
        pictureButton(period, QStringLiteral("cmd数量クリア"), QStringLiteral("数量クリア"),
                      QStyle::SP_DialogResetButton, 10200, 45, 1620, 405);
    m_ui.cmd数量クリア->setToolButtonStyle(Qt::ToolButtonTextOnly);

    m_ui.Grid明細 = placed(new grid::DataGrid, panel(), QStringLiteral("Grid明細"), 120, 5220,
                           CalendarDays::kFullGridTwips, 2580);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // The order of these columns is relied on elsewhere: CalInputLines::listedPrice reads the name
    // from column 0 and the price from column 2 by number. Moving 名称 or 単価 means changing that
    // method as well. The list must exist before the name column below takes its pointer.
    m_ui.DD商品名 = new grid::GridDropDown(
        m_ctx.WorkDb, QStringLiteral("w売伝商品"),
        {{QStringLiteral("名称"), 3000, QStringLiteral("品　　　名")},
         {QStringLiteral("単位"), 700, QStringLiteral("単位")},
         {QStringLiteral("単価"), 1200, QStringLiteral("単　価"), QStringLiteral("#,###"), right},
         {QStringLiteral("ふりがな"), 1500, QStringLiteral("かな")},
         {QStringLiteral("非課税"), 700, QStringLiteral("非課税")}},
        QStringLiteral("名称"));
    QList<grid::GridColumn> columns;
    // Every field starts as a hidden column. Hidden ones still carry values, which is how the
    // product class, unit and tax mark of the current row can be read and written through the
    // grid. Leaving a field out would shift all the positions after it.
    for (const QString& field : CalendarFieldNames()) {
        grid::GridColumn c = grid::GridColumn::bound(field, {}, 0);
        c.hidden = true;
        columns << c;
    }
    // This replaces the hidden column made in the loop, so the row number is shown with its own
    // heading. It is locked because currentLine reads it to decide which row is inserted at,
    // deleted or cleared.
    columns[kPos行番号] =
        grid::GridColumn::bound(QStringLiteral("行番号"), QStringLiteral("No"), 300);
    columns[kPos行番号].locked = true;
    columns[kPos行番号].alignment = right;
    columns[kPos商品名].hidden = false;
    columns[kPos商品名].caption = QStringLiteral("商 品 名");
    columns[kPos商品名].dropDown = m_ui.DD商品名;
    // The quantity total and the unit price get their captions and alignment here but keep the
    // hidden flag from the loop. The total is locked because it is worked out from the row and not
    // typed.
    columns[kPos数量計].caption = QStringLiteral("数量");
    columns[kPos数量計].alignment = right;
    columns[kPos数量計].locked = true;
    columns[kPos単価].caption = QStringLiteral("単価");
    columns[kPos単価].alignment = right;
    // The day columns lie side by side from kFirstDayPos, and k is the day's index from 0. Their
    // headings are not set here, since they depend on the period shown.
    for (int k = 0; k < kDayColumns; ++k) {
        grid::GridColumn& day = columns[kFirstDayPos + k];
        day.hidden = false;
        day.alignment = Qt::AlignCenter;
        day.headingFontSize = 9;
        // The window cannot be widened: a quantity of several digits or with a fraction is
        // drawn smaller rather than left out.
        day.shrinkText = true;
    }
    m_ui.Grid明細->setColumns(columns);
    m_ui.Grid明細->verticalHeader()->hide();
    m_ui.Grid明細->setHeadingLines(2);
    m_ui.Grid明細->setRowHeightTwips(390);

    auto* totals = panelFrame(panel(), QStringLiteral("frame合計"), 2400, 7860, 9660, 495);
    // member points at the m_ui pointer to fill, so one loop can create four boxes and still leave
    // each under its own name.
    struct Box {
        widgets::NumberBox** member;
        const char16_t* name;
        const char16_t* caption;
        int left;
    };
    const Box boxes[] = {{&m_ui.num数量計, u"num数量計", u"数量", 120},
                         {&m_ui.txt税抜計, u"txt税抜計", u"税抜計", 2400},
                         {&m_ui.txt税計, u"txt税計", u"税", 4800},
                         {&m_ui.txt合計, u"txt合計", u"合計", 7200}};
    // The caption stands at left and its box 720 twips further on. For 税抜計 that is 2400 and 3120;
    // the box ends at 4680, short of the next caption at 4800. The last box ends at 7200 + 720 +
    // 1560 = 9480 inside a frame of 9660. The boxes are read-only, as they show computed sums.
    for (const Box& b : boxes) {
        panelCaption(totals, QString::fromUtf16(b.caption), b.left, 75, 720);
        *b.member = placed(core::numberBox(QStringLiteral("#,##0")), totals,
                           QString::fromUtf16(b.name), b.left + 720, 75, 1560);
        (*b.member)->setReadOnly(true);
    }
}

// Creates the panels that are laid over the screen. The handler classes connect to the buttons
// inside the product and day-mark panels in their constructors, so these have to exist by then.
void CalInput::buildPanels() {
    m_ui.CnEntryMsg = addBusyPanel(QStringLiteral("読み込み中です････"), 3180, 525);
    m_ui.CnEntryMsg->setObjectName(QStringLiteral("CnEntryMsg"));
    m_ui.Cn商品詳細 = new masters::ProductDetailPanel(panel());
    m_ui.Cn商品詳細->hide();

    m_ui.SelEnt = new core::RegisterChoicePanel(panel());
    m_ui.Cn但書 = new core::ReceiptBlock(panel(), QStringLiteral("num領収書番号MAX"),
                                         QStringLiteral("Lbl領収書番号印刷"));
    // These m_ui members are second names for controls the receipt block already holds, not new
    // widgets. They stay valid just as long as the block does.
    m_ui.Dt領収証日付 = m_ui.Cn但書->Dt領収証日付;
    m_ui.num領収証金額 = m_ui.Cn但書->num領収証金額;
    // The label starts empty and is filled by CalInputRegisterPanel::paymentChanged. Being a child
    // of the block's inner part, it is shown and hidden with the block.
    m_ui.lbl入金額 = core::panelLabel(QString(), m_ui.Cn但書->inner);
    m_ui.lbl入金額->setObjectName(QStringLiteral("lbl入金額"));
    widgets::placeTwips(m_ui.lbl入金額, 3300, 1340, 1695, 345);
    m_ui.num領収書番号MAX = m_ui.Cn但書->number;
    m_ui.cmb但書 = m_ui.Cn但書->cmb但書;
    m_ui.Cn日付マーク = new DayMarkPanel(panel());
    m_ui.num指定数量 = m_ui.Cn日付マーク->num指定数量;
}

}  // namespace rivo::calendar
