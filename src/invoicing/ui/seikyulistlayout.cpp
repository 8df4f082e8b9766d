// The controls of the invoice list and where they stand (twips, 15 to the pixel).
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>

#include "core/context.h"
#include "core/ui/screenparts.h"
#include "invoicing/ui/seikyulist.h"
#include "platform/grid/datagrid.h"
#include "platform/widgets/busypanel.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/textbox.h"

namespace rivo::invoicing {

using core::inputBox;
using core::numberBox;
using core::panelCaption;
using core::panelFrame;
using core::pictureButton;
using widgets::placeTwips;

namespace {

// Expects text ending in a null character, as u"" literals do; fromUtf16 finds the length from it.
QString s(const char16_t* text) { return QString::fromUtf16(text); }

}  // namespace

// Builds the period, closing day and hint controls. The numbers after a control's name are its
// left, top and width, counted from its parent's corner. The period boxes start in the Western
// layout, and Forminit widens them for era dates.
void SeikyuList::buildHeader() {
    cmdMonBef = pictureButton(panel(), s(u"cmdMonBef"), {}, s(u"前の月を表示します。"),
                              QStyle::SP_ArrowLeft, 120, 120, 315, 480);
    cmdMonNext = pictureButton(panel(), s(u"cmdMonNext"), {}, s(u"次の月を表示します。"),
                               QStyle::SP_ArrowRight, 480, 120, 315, 480);
    ImFrame期間 = panelFrame(panel(), s(u"ImFrame期間"), 885, 105, 4230, 510);
    panelCaption(ImFrame期間, s(u"Label4"), s(u"期 間"), 90, 90, 600);
    txt開始 = inputBox(new widgets::DateBox(ImFrame期間), s(u"txt開始"), 690, 75, 1335);
    Label期間から = panelCaption(ImFrame期間, s(u"Label5"), s(u"～"), 2460, 90, 270);
    txt終了 = inputBox(new widgets::DateBox(ImFrame期間), s(u"txt終了"), 2775, 75, 1335);
    // The source is a callback, so the box asks the context for today's date when it needs it, not
    // once when the screen is built.
    for (widgets::DateBox* box : {txt開始, txt終了})
        box->setTodaySource([this] { return m_ctx.today(); });

    // Placed to clear the period frame at its widest: in the era layout it ends at 885 + 6345 =
    // 7230, and this caption starts at 7380.
    panelCaption(panel(), s(u"Label6"), s(u"締   日"), 7380, 195, 900);
    txt締日 = inputBox(new widgets::TextBox(panel()), s(u"txt締日"), 8280, 180, 600);
    cmdHint = pictureButton(panel(), s(u"cmdHint"), {}, {}, QStyle::SP_MessageBoxQuestion, 11280,
                            120, 480, 480);

    // This text is for reading the list; print runs give RunBusy their own.
    lblMsg = addBusyPanel(s(u"読み込み中です･････"), 3600, 525);
    lblMsg->setObjectName(s(u"lblMsg"));
}

// Builds the grid and its columns. Their order is a contract with the rest of the class, which
// reads the customer from column 1 and the group from column 2, formats column 3 and guards the
// tick in column 0.
void SeikyuList::buildGrid() {
    Grid請求一覧 = new grid::DataGrid(panel());
    Grid請求一覧->setObjectName(s(u"Grid請求一覧"));
    Grid請求一覧->setFont(widgets::layoutFont(widgets::kGothic, 11.25));
    placeTwips(Grid請求一覧, 120, 780, 11640, 5160);
    // Columns are locked by default, so one added later is read-only unless it is opened on
    // purpose.
    const auto column = [](const char16_t* field, const char16_t* caption, int width) {
        grid::GridColumn c = grid::GridColumn::bound(s(field), s(caption), width);
        c.locked = true;
        return c;
    };
    // The widths add up to 11550 of the grid's 11640, which leaves 90 twips, or 6 pixels; a wider
    // column has to take its space from another.
    QList<grid::GridColumn> columns = {
        column(u"prn", u"", 450),
        column(u"請求先名", u"請求先名", 3000),
        column(u"請求先グループ名", u"請求先グループ名", 1800),
        column(u"残高", u"残　高", 1500),
        column(u"住所1", u"住　　所", 3300),
        column(u"電話番号", u"電話番号", 1500),
    };
    // Only the tick is the operator's to change.
    columns[0].checkBox = true;
    columns[0].locked = false;
    columns[3].alignment = Qt::AlignRight | Qt::AlignVCenter;
    Grid請求一覧->setColumns(columns);
    Grid請求一覧->verticalHeader()->hide();
    // Rows come from the calculation, so the operator can neither add nor delete any.
    Grid請求一覧->setAllowAddNew(false);
    Grid請求一覧->setAllowDelete(false);
}

// Builds the bottom button row. Each entry passes the address of a member pointer for
// keyedButtonRow to fill, so the buttons exist only after this call. The key captions are texts;
// the keys themselves are mapped in wireEvents, and the two must be changed together.
void SeikyuList::buildButtons() {
    auto* row = panelFrame(panel(), s(u"buttonRow"), 120, 6060, 11640, 1290);
    Label37 = core::keyedButtonRow(
        row,
        {
            {&cmd読込, u"cmd読込", u"読込", u"請求先の一覧を表示します。", QStyle::SP_BrowserReload,
             u""},
            {&cmd戻る, u"cmd戻る", u"戻る", u"ひとつ前の画面に戻ります。", QStyle::SP_ArrowBack,
             u"F1"},
            {&cmdメニュー, u"cmdメニュー", u"ﾒﾆｭｰ", u"メインメニュー画面を表示します。",
             QStyle::SP_DesktopIcon, u"F2"},
            {&cmd印刷, u"cmd印刷", u"印刷", u"請求書などを印刷します。", QStyle::SP_FileIcon,
             u"F7"},
            {&cmd元帳, u"cmd元帳", u"売上一覧", u"選択した請求先の売上一覧を表示します。",
             QStyle::SP_FileDialogDetailedView, u"F8"},
            {&cmdクリア, u"cmdクリア", u"クリア", u"請求一覧画面を消去します。",
             QStyle::SP_DialogResetButton, u"F9"},
            {&cmd全選択, u"cmd全選択", u"全選択", u"すべての行を選択します。",
             QStyle::SP_DialogYesButton, u"F11"},
            {&cmd全解除, u"cmd全解除", u"全解除", u"すべての行の選択を解除します。",
             QStyle::SP_DialogNoButton, u"F12"},
            {&cmd閉じる, u"cmd閉じる", u"閉じる", u"請求一覧画面を閉じます。",
             QStyle::SP_DialogCloseButton, u"ESC"},
        },
        1290);
}

// Builds the print choice panel, which stays hidden until cmd印刷_Click shows it.
void SeikyuList::buildPrintChoice() {
    Sel印刷 = panelFrame(panel(), s(u"Sel印刷"), 6120, 1200, 4560, 4200, true);
    panelCaption(Sel印刷, s(u"Label印刷選択"), s(u"印刷選択"), 120, 90, 2000);
    // The position is the choice number runChosen tests: 0 invoices, 1 total invoices, 2 the list,
    // 3 its preview. Reordering the captions alone would start the wrong print.
    const char16_t* options[] = {u"請求書一括印刷", u"合計請求書一括印刷", u"請求リスト",
                                 u"請求リストプレビュー"};
    // The tops are 480, 870, 1260 and 1650, so the last button ends at 2010, just above the copies
    // line at 2160. Sharing the parent Sel印刷 makes the four exclude each other.
    for (int i = 0; i < 4; ++i) {
        opt印刷選択[i] = new QRadioButton(s(options[i]), Sel印刷);
        opt印刷選択[i]->setObjectName(QStringLiteral("opt印刷選択%1").arg(i));
        placeTwips(opt印刷選択[i], 240, 480 + i * 390, 3000, 360);
    }
    panelCaption(Sel印刷, s(u"Label印刷部数"), s(u"印刷部数"), 240, 2160, 1320);
    nm印刷部数 =
        inputBox(numberBox(QStringLiteral("##0"), Sel印刷), s(u"nm印刷部数"), 1680, 2160, 900);
    panelCaption(Sel印刷, s(u"Label印刷日付"), s(u"印刷日付"), 240, 2580, 1320);
    dt請求書印刷日 =
        inputBox(new widgets::DateBox(Sel印刷), s(u"dt請求書印刷日"), 1680, 2580, 2370);
    dt請求書印刷日->setTodaySource([this] { return m_ctx.today(); });
    panelCaption(Sel印刷, s(u"Label請求明細用紙"), s(u"請求明細用紙"), 240, 3000, 1440);
    cmb請求明細用紙 =
        inputBox(new widgets::ComboBox(Sel印刷), s(u"cmb請求明細用紙"), 1680, 3000, 1440);
    // No free text: the paper is compared with fixed names, and a typed variant would match none
    // of them.
    cmb請求明細用紙->setPickOnly(true);
    cmd実行印刷 = pictureButton(Sel印刷, s(u"cmd実行印刷"), s(u"印刷"), {}, QStyle::SP_FileIcon,
                                3240, 480, 1140, 900);
    cmd選択閉じる = pictureButton(Sel印刷, s(u"cmd選択閉じる"), s(u"閉じる"), {},
                                  QStyle::SP_DialogCloseButton, 3240, 1440, 1140, 900);
    Sel印刷->hide();
}

// Builds the B-650 receipt panel. It ends at 840 + 5175 = 6015, just left of the print choice at
// 6120, so both can be used at once.
void SeikyuList::buildReceiptPanel() {
    Cn但書 = panelFrame(panel(), s(u"Cn但書"), 840, 3000, 5175, 1995, true);
    // The inner frame leaves a margin of 60 on each side: 60 + 5055 + 60 = 5175 across and 60 +
    // 1875 + 60 = 1995 down. setUpReceiptPanel later sets both heights from the plan.
    Cn但書1 = panelFrame(Cn但書, s(u"Cn但書1"), 60, 60, 5055, 1875);
    panelCaption(Cn但書1, s(u"Label但書見出し"), s(u"請求書 B-650 但し書き"), 120, 60, 3000);
    panelCaption(Cn但書1, s(u"Label但書"), s(u"但書"), 120, 480, 1320);
    cmb但書 = inputBox(new widgets::ComboBox(Cn但書1), s(u"cmb但書"), 1440, 480, 3480);
    // Unlike the paper, the proviso may be typed freely; the list only offers entries.
    cmb但書->setEditable(true);
    panelCaption(Cn但書1, s(u"Label領収証日付"), s(u"領収証日付"), 120, 930, 1320);
    // Wide enough for the four-digit year the receipt prints as shown.
    Dt領収証日付 =
        inputBox(new widgets::DateBox(Cn但書1), s(u"Dt領収証日付"), 1440, 930, kReceiptDateWidth);
    Dt領収証日付->setTodaySource([this] { return m_ctx.today(); });
    // The number line stands last, so the panel can be made shorter without moving other controls
    // when the number is hidden.
    Lbl領収証番号印刷 =
        panelCaption(Cn但書1, s(u"Lbl領収証番号印刷"), s(u"領収証番号"), 120, 1380, 1320);
    num領収証番号 = inputBox(numberBox(QStringLiteral("####0"), Cn但書1), s(u"num領収証番号"), 1440,
                             1380, 1500);
    Cn但書->hide();
}

}  // namespace rivo::invoicing
