// The controls of the sales-slip screen and where they stand (twips, 15 to the pixel).
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>

#include "core/context.h"
#include "core/ui/customertabs.h"
#include "core/ui/receiptblock.h"
#include "core/ui/registerchoicepanel.h"
#include "core/ui/screenparts.h"
#include "core/ui/screenstyle.h"
#include "platform/grid/datagrid.h"
#include "platform/grid/griddropdown.h"
#include "platform/widgets/busypanel.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/tabcontrol.h"
#include "platform/widgets/textbox.h"
#include "platform/widgets/twips.h"
#include "slip/ui/uden.h"

namespace rivo::slip {

using core::numberBox;
using core::panelCaption;
using core::panelFrame;
using core::pickOnly;
using core::pictureButton;
using core::placed;
using widgets::placeTwips;

namespace {

// Returns the pointer it was given with its own type, so a control can be created, named and
// stored in one expression.
template <class W>
W* named(W* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

}  // namespace

// The four numbers of each control are left, top, width and height in twips, measured from its
// parent and not from the screen. The date box at 690 inside a frame at 3345 therefore stands at
// 4035 on the panel, and moving a frame moves its contents along.
void Uden::buildHeader() {
    m_ui.cmdMonBef = pictureButton(panel(), QStringLiteral("cmdMonBef"), {}, QStyle::SP_ArrowLeft,
                                   120, 120, 315, 480);
    m_ui.cmdMonNext = pictureButton(panel(), QStringLiteral("cmdMonNext"), {},
                                    QStyle::SP_ArrowRight, 480, 120, 315, 480);

    // The frame ends at 885 + 2400 = 3285 and the date frame starts at 3345, which leaves a gap of
    // 60 twips, or 4 pixels.
    m_ui.frame伝票番号 = panelFrame(panel(), QStringLiteral("frame伝票番号"), 885, 105, 2400, 495);
    panelCaption(m_ui.frame伝票番号, QStringLiteral("伝票番号"), 90, 75, 1000);
    m_ui.txt伝票番号 = placed(new widgets::TextBox, m_ui.frame伝票番号,
                              QStringLiteral("txt伝票番号"), 1110, 75, 1200);
    m_ui.txt伝票番号->setDigitsOnly(true);
    // Seven digits reach 9,999,999 at most, which fits an ordinary int.
    m_ui.txt伝票番号->setMaxLength(7);
    m_ui.txt伝票番号->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_ui.frame日付 = panelFrame(panel(), QStringLiteral("frame日付"), 3345, 105, 2115, 495);
    panelCaption(m_ui.frame日付, QStringLiteral("日付"), 90, 75, 600);
    m_ui.txt日付 =
        placed(new widgets::DateBox, m_ui.frame日付, QStringLiteral("txt日付"), 690, 75, 1335);

    // The staff box is kept with the customer controls although it stands in the header, outside
    // the tab pages. Moving the focus to it therefore leaves the current page as it is.
    m_ui.frame担当 = panelFrame(panel(), QStringLiteral("frame担当"), 6070, 105, 2490, 495);
    panelCaption(m_ui.frame担当, QStringLiteral("担当"), 90, 75, 600);
    m_ui.customer.cmb担当 =
        placed(new widgets::ComboBox, m_ui.frame担当, QStringLiteral("cmb担当"), 690, 75, 1710);

    m_ui.cmdHint = pictureButton(panel(), QStringLiteral("cmdHint"), {},
                                 QStyle::SP_MessageBoxQuestion, 11460, 120, 480, 480);

    // This box and the next one share the same place. That does not show, because both are hidden.
    m_ui.txtTime =
        placed(new widgets::TextBox, panel(), QStringLiteral("txtTime"), 9600, 150, 1000);
    m_ui.txtTime->hide();
    m_ui.customer.txt印刷名称 =
        placed(new widgets::TextBox, panel(), QStringLiteral("txt印刷名称"), 9600, 150, 1000);
    m_ui.customer.txt印刷名称->hide();
}

// The shared builders run before the page's own controls are added, since pages[2] is used as a
// parent further down.
void Uden::buildTabs() {
    using Rows = core::CustomerTabs;
    // The row positions come from the shared customer tabs, so the boxes added here line up with
    // the shared ones and follow any change to them.
    constexpr int r2 = Rows::r2, r3 = Rows::r3, r4 = Rows::r4;
    core::buildCustomerTabs(m_ui.customer, panel());

    m_ui.cmd請求先参照 = core::buildBillingTargetButton(m_ui.customer);
    core::buildCustomerPages(
        m_ui.customer, {.請求先 = {1, u"請求先", 5100, 1080, 7140, r4, 3240},
                        .請求先グループ名 = {1, u"請求先グループ名", 5100, 1980, 7140, r3, 3240},
                        .Mail = {2, u"E-Mail", 120, 1080, 1260, r2, 5520}});
    QWidget* p = m_ui.customer.pages[2];
    // The height makes the box end at r4 + 330 whatever the row spacing is: its top r3 plus r4 +
    // 330 - r3 gives r4 + 330. Its right edge is 1260 + 8280 = 9540, and the first button follows
    // 120 twips later at 9660.
    m_ui.txt備考 =
        placed(new QPlainTextEdit, p, QStringLiteral("txt備考"), 1260, r3, 8280, r4 + 330 - r3);
    m_ui.cmd備考 = pictureButton(p, QStringLiteral("cmd備考"), QStringLiteral("備考"),
                                 QStyle::SP_FileDialogDetailedView, 9660, r3, 1020, 810);
    m_ui.cmd備考登録 = pictureButton(p, QStringLiteral("cmd備考登録"), QStringLiteral("備考登録"),
                                     QStyle::SP_DialogSaveButton, 10740, r3, 1020, 810);

    // Drawn over the tab control so that it shows on every page.
    m_ui.customerRow = named(new QWidget(panel()), QStringLiteral("customerRow"));
    // The row is a child of the panel and not of a tab page, so focusTo finds no page for its
    // boxes and does not turn the tabs. The honorific box ends at 5280 + 1440 = 6720, just inside
    // the row's width of 6795.
    placeTwips(m_ui.customerRow, 240, 1140, 6795, 495);
    panelCaption(m_ui.customerRow, QStringLiteral("顧客名"), 0, 75, 900);
    m_ui.customer.cmb顧客名 = placed(new widgets::ComboBox, m_ui.customerRow,
                                     QStringLiteral("cmb顧客名"), 960, 60, 4200, 375);
    m_ui.customer.cmb敬称 = placed(new widgets::ComboBox, m_ui.customerRow,
                                   QStringLiteral("cmb敬称"), 5280, 60, 1440, 375);
    m_ui.customerRow->raise();
}

// Lays out the buttons from one table, whose order is their order from left to right. The pointers
// in m_ui are filled by the loop at the end, so nothing may use these buttons before it has run.
void Uden::buildButtons() {
    auto* row = panelFrame(panel(), QStringLiteral("buttonRow"), 120, 3430, 10980, 1260);
    struct ButtonPlace {
        // Points at the m_ui member itself, so the loop can store the new button there.
        widgets::PictureButton** member;
        const char16_t* name;
        const char16_t* caption;
        QStyle::StandardPixmap picture;
        // Text for the label only. The key is given its effect in mapKeys, so a change here needs
        // the same change there.
        const char16_t* key;
    };
    const ButtonPlace places[] = {
        {&m_ui.cmd戻る, u"cmd戻る", u"戻る", QStyle::SP_ArrowBack, u""},
        {&m_ui.cmdメニュー, u"cmdメニュー", u"ﾒﾆｭｰ", QStyle::SP_DesktopIcon, u"F1"},
        {&m_ui.cmd商品, u"cmd商品", u"商品", QStyle::SP_FileDialogContentsView, u"F3"},
        {&m_ui.cmd顧客参照, u"cmd顧客参照", u"顧客", QStyle::SP_DirHomeIcon, u"F4"},
        {&m_ui.cmd登録, u"cmd登録", u"登録", QStyle::SP_DialogSaveButton, u"F5"},
        {&m_ui.cmd削除, u"cmd削除", u"削除", QStyle::SP_TrashIcon, u"F6"},
        {&m_ui.cmd元帳, u"cmd元帳", u"売上一覧", QStyle::SP_FileDialogListView, u"F7"},
        {&m_ui.cmd請求書, u"cmd請求書", u"請求書", QStyle::SP_FileIcon, u"F8"},
        {&m_ui.cmdクリア, u"cmdクリア", u"クリア", QStyle::SP_DialogResetButton, u"F9"},
        {&m_ui.cmd行削除, u"cmd行削除", u"行削除", QStyle::SP_DialogDiscardButton, u"F11"},
        {&m_ui.cmd行挿入, u"cmd行挿入", u"行挿入", QStyle::SP_FileDialogNewFolder, u"F12"},
        {&m_ui.cmd商品詳細, u"cmd商品詳細", u"商品詳細", QStyle::SP_FileDialogInfoView, u""},
        {&m_ui.cmd閉じる, u"cmd閉じる", u"閉じる", QStyle::SP_DialogCloseButton, u"ESC"},
    };
    m_ui.Label37 = named(new QWidget(row), QStringLiteral("Label37"));
    // Thirteen buttons of 840 twips take 10920, and with the left margin of 30 they end at 10950,
    // inside the frame's 10980. A further button needs a smaller width or a wider frame, and the
    // 13 in the strip's width below has to grow with the table.
    const int width = 840, left0 = 30;
    placeTwips(m_ui.Label37, left0, 960, width * 13, 270);
    int i = 0;
    // The strip of key names starts at left0 as well, so a label needs no margin of its own. For
    // cmd登録, at index 4, the button stands at 30 + 4 * 840 = 3390, and its label at 3360 within a
    // strip that begins at 30 comes to the same 3390.
    for (const ButtonPlace& s : places) {
        *s.member = pictureButton(row, QString::fromUtf16(s.name), QString::fromUtf16(s.caption),
                                  s.picture, left0 + i * width, 45, width, 900);
        // Each key name stands under the button it presses.
        auto* key = new QLabel(QString::fromUtf16(s.key), m_ui.Label37);
        key->setFont(widgets::layoutFont(widgets::kPGothic, 9.75));
        key->setAlignment(Qt::AlignCenter);
        placeTwips(key, i * width, 0, width, 270);
        ++i;
    }
}

// Builds the line grid, its three drop-down lists and the totals below it. The lists are made
// before the columns, because the column descriptions hold pointers to them.
void Uden::buildLines() {
    m_ui.linesFrame = panelFrame(panel(), QStringLiteral("linesFrame"), 120, 4755, 11880, 2985);
    m_ui.Grid明細 = placed(new grid::DataGrid, m_ui.linesFrame, QStringLiteral("Grid明細"), 60, 60,
                           11730, 2850);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // The order of these columns matters: UdenLines::dropDownPicked reads the name, the unit and
    // the price by the positions 0, 1 and 2.
    m_ui.DD商品名 = new grid::GridDropDown(
        m_ctx.WorkDb, QStringLiteral("w売伝商品"),
        {{QStringLiteral("名称"), 3000, QStringLiteral("商 品 名")},
         {QStringLiteral("単位"), 700, QStringLiteral("単位")},
         {QStringLiteral("単価"), 1200, QStringLiteral("単  価"), QStringLiteral("#,###"), right}},
        QStringLiteral("名称"));
    m_ui.DD商品区分 =
        new grid::GridDropDown(m_ctx.WorkDb, QStringLiteral("w売伝商品区分"),
                               {{QStringLiteral("sname"), 1500}}, QStringLiteral("sname"));
    m_ui.DD単位 = new grid::GridDropDown(m_ctx.WorkDb, QStringLiteral("w売伝単位参照"),
                                         {{QStringLiteral("sname"), 900}}, QStringLiteral("sname"));

    // Saves repeating the shared settings. The vertical centring is added here, so callers give
    // the horizontal alignment alone, and a column without a list keeps a null dropDown.
    auto column = [](const char16_t* field, const char16_t* caption, int width,
                     Qt::Alignment align = Qt::AlignLeft, grid::GridDropDown* dropDown = nullptr) {
        grid::GridColumn c =
            grid::GridColumn::bound(QString::fromUtf16(field), QString::fromUtf16(caption), width);
        c.alignment = align | Qt::AlignVCenter;
        c.dropDown = dropDown;
        return c;
    };
    // UdenLines uses the LineColumn values as grid column indexes, so the order here must match
    // that enum. Inserting a column in the middle also shifts the fixed indexes used just below.
    QList<grid::GridColumn> columns = {
        column(u"行番号", u"No", kLineColumnTwips[0], Qt::AlignRight),
        column(u"商品名", u"商 品 名", kLineColumnTwips[1], Qt::AlignLeft, m_ui.DD商品名),
        column(u"商品区分", u"商品区分", kLineColumnTwips[2], Qt::AlignLeft, m_ui.DD商品区分),
        column(u"単位", u"単位", kLineColumnTwips[3], Qt::AlignHCenter, m_ui.DD単位),
        column(u"数量", u"数量", kLineColumnTwips[4], Qt::AlignRight),
        column(u"単価", u"単  価", kLineColumnTwips[5], Qt::AlignRight),
        column(u"金額", u"金  額", kLineColumnTwips[6], Qt::AlignRight),
        column(u"非課税", u"非課税", 600),
        column(u"ふりがな", u"ふりがな", 1200),
        column(u"クイック", u"クイック", 600),
    };
    // The line number cannot be typed over. UdenLines::putCurrentLine leaves this column out as
    // well.
    columns[0].locked = true;
    // Column 6 is the amount, so 12500 is shown as 12,500.
    columns[6].format = QStringLiteral("#,###");
    // Carried for product registration, not shown on this screen.
    for (int col = 7; col <= 9; ++col) columns[col].hidden = true;
    // The lock, the format and the hidden flags are set on the list before it is handed to the
    // grid. The hidden columns still count in the column indexes and are read and written with the
    // line.
    m_ui.Grid明細->setColumns(columns);
    m_ui.Grid明細->verticalHeader()->hide();

    // The right edge is 3870 + 8130 = 12000, the same as that of the line frame at 120 + 11880, so
    // a change in the width of one should be matched in the other.
    m_ui.totalsFrame = panelFrame(panel(), QStringLiteral("totalsFrame"), 3870, 7785, 8130, 495);
    panelCaption(m_ui.totalsFrame, QStringLiteral("税抜計"), 120, 75, 900);
    // The final 0 in the format keeps a zero total visible as 0, unlike the amount column's #,###
    // pattern.
    m_ui.txt税抜計 = placed(numberBox(QStringLiteral("#,##0")), m_ui.totalsFrame,
                            QStringLiteral("txt税抜計"), 1020, 75, 1800);
    panelCaption(m_ui.totalsFrame, QStringLiteral("税"), 2940, 75, 400);
    m_ui.txt税計 = placed(numberBox(QStringLiteral("#,##0")), m_ui.totalsFrame,
                          QStringLiteral("txt税計"), 3360, 75, 1500);
    panelCaption(m_ui.totalsFrame, QStringLiteral("税込合計"), 4980, 75, 1080);
    m_ui.txt合計 = placed(numberBox(QStringLiteral("#,##0")), m_ui.totalsFrame,
                          QStringLiteral("txt合計"), 6120, 75, 1920);
    // The totals are results of the lines, so the user cannot type into them.
    for (widgets::NumberBox* total : {m_ui.txt税抜計, m_ui.txt税計, m_ui.txt合計})
        total->setReadOnly(true);
}

// Creates the panels that appear over the screen when needed. Several m_ui members set here are
// second names for controls inside a panel, so they are valid only as long as that panel lives.
void Uden::buildPanels() {
    m_ui.CnEntryMsg = named(new widgets::BusyPanel(QStringLiteral("登録中です････"), panel()),
                            QStringLiteral("CnEntryMsg"));
    m_ui.CnEntryMsg->setTwipsGeometry(4290, 2670, 3180, 525);

    m_ui.Cn商品詳細 = new masters::ProductDetailPanel(panel());
    m_ui.Cn商品詳細->setTwipsGeometry(1680, 660, 7515, 2895);
    // These three belong to the product panel and are repeated in m_ui for short access; they must
    // not be deleted on their own.
    m_ui.txt品名 = m_ui.Cn商品詳細->txt品名;
    m_ui.num単価 = m_ui.Cn商品詳細->num単価;
    m_ui.Chkクイック = m_ui.Cn商品詳細->Chkクイック;

    // Below the shared register choices the slip screen keeps its slip paper, so its panel is
    // taller than the calendar's.
    m_ui.SelEnt = new core::RegisterChoicePanel(panel());
    m_ui.SelEnt->setTwipsGeometry(2280, 3900, 2835, 2745);
    panelCaption(m_ui.SelEnt, QStringLiteral("売上伝票用紙"), 120, 1950, 1500);
    m_ui.cmb売上伝票用紙 = pickOnly(placed(new widgets::ComboBox, m_ui.SelEnt,
                                           QStringLiteral("cmb売上伝票用紙"), 120, 2280, 2580));

    // The panel reaches from 4140 down to 6915, across the button row and the line grid, which is
    // why cmd請求書_Click raises it after showing it.
    m_ui.Sel請求書 = panelFrame(panel(), QStringLiteral("Sel請求書"), 5220, 4140, 2175, 2775);
    m_ui.Sel請求書->setBevel(widgets::Frame3D::Bevel::Raised);
    const QStringList invCaptions = {QStringLiteral("印刷"), QStringLiteral("日付なし印刷"),
                                     QStringLiteral("ﾌﾟﾚﾋﾞｭｰ"), QStringLiteral("閉じる")};
    // Maps a button's index to its place, counted row by row in two columns. The captions stay in
    // index order, and that order must follow UdenInvoicePanel::Choice, because the click handler
    // decides by the index.
    const int invPlace[4] = {1, 0, 2, 3};  // (1) then (0) in the first row
    // The place modulo 2 gives the column and the place divided by 2 the row. Index 0, the dated
    // print, has place 1 and stands at left 90 + 990 = 1080, top 90; index 3 has place 3 and
    // stands at left 1080, top 90 + 900 = 990. The number in the object name is what choiceButton
    // searches for.
    for (int i = 0; i < 4; ++i)
        pictureButton(m_ui.Sel請求書, QStringLiteral("cmdPrn請求書(%1)").arg(i), invCaptions[i],
                      QStyle::SP_FileIcon, 90 + (invPlace[i] % 2) * 990,
                      90 + (invPlace[i] / 2) * 900, 990, 900);
    panelCaption(m_ui.Sel請求書, QStringLiteral("請求明細用紙"), 120, 1950, 1500);
    m_ui.cmb請求明細用紙 = pickOnly(placed(new widgets::ComboBox, m_ui.Sel請求書,
                                           QStringLiteral("cmb請求明細用紙"), 120, 2280, 1920));

    // The two names passed in let the shared block carry this screen's own object names for its
    // number box and label.
    m_ui.Cn但書 = new core::ReceiptBlock(panel(), QStringLiteral("num領収証番号"),
                                         QStringLiteral("Lbl領収証番号印刷"));
    // As with the product panel, these are second names for parts of the receipt block.
    m_ui.Cn但書1 = m_ui.Cn但書->inner;
    m_ui.cmb但書 = m_ui.Cn但書->cmb但書;
    m_ui.Dt領収証日付 = m_ui.Cn但書->Dt領収証日付;
    m_ui.num領収証金額 = m_ui.Cn但書->num領収証金額;
    m_ui.num領収証番号 = m_ui.Cn但書->number;

    // The shared register choices, receipt block and product panel start hidden by themselves.
    m_ui.Sel請求書->hide();
}

}  // namespace rivo::slip
