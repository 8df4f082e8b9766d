// The controls of the maintenance screen and where they stand (twips, 15 to the pixel).
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

#include "conversion/takeoverwatch.h"
#include "core/context.h"
#include "core/ui/screenstyle.h"
#include "maintenance/ui/hosyu.h"
#include "platform/grid/datagrid.h"
#include "platform/widgets/busypanel.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/tabcontrol.h"
#include "platform/widgets/twips.h"

namespace rivo::maintenance {

using widgets::placeTwips;

namespace {

// The default height of 330 twips gives 22 pixels, one line of text; a wrapped text needs a larger
// height passed in.
QLabel* label(const QString& name, const QString& caption, QWidget* parent, int left, int top,
              int width, int height = 330) {
    QLabel* l = core::panelLabel(caption, parent, 11.25);
    l->setObjectName(name);
    placeTwips(l, left, top, width, height);
    return l;
}

// A template so that the caller gets its own widget type back and can assign the new box straight
// to a typed member such as txt日付 or txtSrcPath.
template <class W>
W* box(W* w, const QString& name, int left, int top, int width) {
    w->setObjectName(name);
    w->setFont(widgets::layoutFont(widgets::kGothic, 11.25));
    placeTwips(w, left, top, width, 360);
    return w;
}

widgets::PictureButton* button(const QString& name, const QString& caption,
                               QStyle::StandardPixmap picture, QWidget* parent, int left, int top,
                               int width, int height) {
    widgets::PictureButton* b = core::menuButton(name, caption, picture, parent);
    placeTwips(b, left, top, width, height);
    return b;
}

// The same corner on all four pages: 9720 + 480 ends at 10200, inside the 10560 wide tab control.
// The name matters, because wireEvents passes the clicked button's object name to showHint to pick
// the hint.
widgets::PictureButton* hintButton(const QString& name, QWidget* page) {
    return button(name, {}, QStyle::SP_MessageBoxQuestion, page, 9720, 120, 480, 480);
}

// A caption over a progress frame's two labels, hidden until its step runs.
widgets::Frame3D* progressFrame(const QString& name, const QString& title, QWidget* parent,
                                int left, int top, QLabel** titleLabel, QLabel** first,
                                QLabel** second, const QString& firstName,
                                const QString& secondName) {
    auto* f = new widgets::Frame3D(parent, widgets::Frame3D::Bevel::Raised);
    f->setObjectName(name);
    core::paintPanel(f);
    // The labels are 3960 wide, which leaves 120 on both sides of 4200. The lowest starts at 900
    // and ends at 1230, within the height of 1380.
    f->setTwipsGeometry(left, top, 4200, 1380);
    QLabel* t = label(name + QStringLiteral("Title"), title, f, 120, 90, 3960);
    t->setForegroundRole(QPalette::Highlight);
    // A caller whose title stays fixed passes nullptr here. The other two label pointers are
    // written without a check, so they must be given.
    if (titleLabel) *titleLabel = t;
    *first = label(firstName, {}, f, 120, 510, 3960);
    *second = label(secondName, {}, f, 120, 900, 3960);
    // The click handlers show the frame once their step starts and hide it again whatever the
    // outcome.
    f->hide();
    return f;
}

// A "実行" button with the label that says what it does.
widgets::PictureButton* runButton(const QString& name, const QString& what, QWidget* parent,
                                  int left, int top) {
    widgets::PictureButton* b =
        button(name, QStringLiteral("実行"), QStyle::SP_MediaPlay, parent, left, top, 900, 540);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Placed relative to the button: 900 of width plus a gap of 120 gives 1020, and (540 - 330) /
    // 2 = 105 centres the label on the button's height.
    label(name + QStringLiteral("Label"), what, parent, left + 1020, top + 105, 7200);
    return b;
}

}  // namespace

// Creates the controls and fills the member pointers. The constructor calls it before wireEvents
// and Forminit, which use those pointers without testing them.
void Hosyu::buildFrame() {
    SSTab1 = new widgets::TabControl(panel());
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setFont(widgets::layoutFont(widgets::kPGothic, 11.25));
    placeTwips(SSTab1, 120, 120, 10560, 6300);
    // The position here is the tab index and selects the builder called below. The opening
    // balances must stay first, because mapPageKey lets F3, F5 and F6 act while the current index
    // is 0.
    const QString captions[] = {QStringLiteral("売掛期首登録"), QStringLiteral("データコピー"),
                                QStringLiteral("データの一括削除"),
                                QStringLiteral("データコンバータ")};
    QWidget* pages[4];
    for (int i = 0; i < 4; ++i) {
        pages[i] = new QWidget;
        pages[i]->setObjectName(QStringLiteral("page%1").arg(i));
        core::paintPanel(pages[i]);
        SSTab1->addTab(pages[i], captions[i]);
    }
    buildOpeningPage(pages[0]);
    buildCopyPage(pages[1]);
    buildDeletionPage(pages[2]);
    buildConverterPage(pages[3]);

    // The key names stand over the three buttons below, spaced by blanks. They repeat the mapping
    // made in wireEvents, so a changed key has to be changed in both places.
    Label22 = new QLabel(QStringLiteral("   F1         F2       ESC"), panel());
    Label22->setObjectName(QStringLiteral("Label22"));
    Label22->setFont(widgets::layoutFont(widgets::kGothic, 9.75));
    placeTwips(Label22, 120, 6510, 3600, 270);
    // The three buttons touch: 120 + 1020 = 1140 and 1140 + 1020 = 2160.
    cmd戻る = button(QStringLiteral("cmd戻る"), QStringLiteral("戻る"), QStyle::SP_ArrowBack,
                     panel(), 120, 6780, 1020, 780);
    cmdメニュー = button(QStringLiteral("cmdメニュー"), QStringLiteral("ﾒﾆｭｰ"),
                         QStyle::SP_DesktopIcon, panel(), 1140, 6780, 1020, 780);
    cmd閉じる = button(QStringLiteral("cmd閉じる"), QStringLiteral("閉じる"),
                       QStyle::SP_DialogCloseButton, panel(), 2160, 6780, 1020, 780);

    // One panel serves loading, registering and deleting; the handlers put their own text in
    // before showing it, so this caption is just the initial one.
    CnEntryMsg = addBusyPanel(QStringLiteral("読込み中です･･･"), 4200, 600);
    CnEntryMsg->setObjectName(QStringLiteral("CnEntryMsg"));
    // Over the take-over's choices, which wait while it runs, just above its progress frame.
    CnCnvMsg = addBusyPanel(conversion::TakeOverProgress().text(), 4200, 1200);
    CnCnvMsg->setObjectName(QStringLiteral("CnCnvMsg"));
    // mapTo turns the frame's top left corner into panel() coordinates; going up by the panel's
    // own height and 120 twips leaves a gap of 8 pixels. Cnコンバート must exist and already sit below
    // panel() in the widget tree, so this has to follow buildConverterPage and the addTab calls.
    CnCnvMsg->move(Cnコンバート->mapTo(panel(), QPoint(0, -CnCnvMsg->height() - widgets::px(120))));
}

void Hosyu::buildOpeningPage(QWidget* page) {
    ImFrame3D4 = new widgets::Frame3D(page, widgets::Frame3D::Bevel::Sunken);
    ImFrame3D4->setObjectName(QStringLiteral("ImFrame3D4"));
    core::paintPanel(ImFrame3D4);
    // This width and the 2340 of the date box suit the longer era dates. Forminit resizes both for
    // the era setting, to 2055 and 1335 for western dates, so a change here must be made there
    // too.
    ImFrame3D4->setTwipsGeometry(240, 120, 3075, 510);
    label(QStringLiteral("Label1"), QStringLiteral("日付"), ImFrame3D4, 90, 90, 600);
    txt日付 = box(new widgets::DateBox(ImFrame3D4), QStringLiteral("txt日付"), 690, 75, 2340);
    // The date box gets its today from the context, the same source the rest of the program can
    // share, and Clear売上期首 resets the box through setToday.
    txt日付->setTodaySource([this] { return m_ctx.today(); });

    label(QStringLiteral("Label2"), QStringLiteral("合  計"), page, 4080, 210, 840);
    txt合計 = box(new widgets::NumberBox(page), QStringLiteral("txt合計"), 4920, 195, 1800);
    txt合計->setDisplayPattern(QStringLiteral("#,###"));
    txt合計->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The total is computed from the work table by Calc売上期首, so it is not open to typing.
    txt合計->setReadOnly(true);
    cmdHint1 = hintButton(QStringLiteral("cmdHint1"), page);

    Grid明細 = new grid::DataGrid(page);
    Grid明細->setObjectName(QStringLiteral("Grid明細"));
    Grid明細->setFont(widgets::layoutFont(widgets::kGothic, 11.25));
    placeTwips(Grid明細, 240, 750, 6720, 3840);
    const auto column = [](const char16_t* field, const char16_t* caption, int width) {
        return grid::GridColumn::bound(QString::fromUtf16(field), QString::fromUtf16(caption),
                                       width);
    };
    // The order must match col::Column, whose values Hosyu passes to setCol: a column inserted
    // here alone would send the focus to the wrong cell. The field names are those of "w売上期首". The
    // widths add up to 6390 of the grid's 6720.
    QList<grid::GridColumn> columns = {
        column(u"チェック", u"", 315),
        column(u"請求先名", u"請求先名", 3000),
        column(u"グループ名", u"グループ名", 1740),
        column(u"残高", u"残高", 1335),
    };
    // The mark is stored in the line's "チェック" field, by which DeleteMarkedLines and a marked-only
    // ReadOpeningLines select their lines.
    columns[0].checkBox = true;
    columns[3].alignment = Qt::AlignRight | Qt::AlignVCenter;
    columns[3].format = QStringLiteral("#,###");
    // This sets the columns but no data: Forminit binds the grid to the work table, and it runs
    // again with each Clear売上期首.
    Grid明細->setColumns(columns);
    Grid明細->verticalHeader()->hide();
    // Opening balances can be typed as new lines, not just picked through the customer lookup.
    Grid明細->setAllowAddNew(true);

    // These keys go with the three buttons below and are mapped by mapPageKey.
    Label18 = new QLabel(QStringLiteral("   F3         F5           F6"), page);
    Label18->setObjectName(QStringLiteral("Label18"));
    Label18->setFont(widgets::layoutFont(widgets::kGothic, 9.75));
    // The page under the tab strip is some 5,800 twips high: the key row and buttons end above
    // its edge.
    placeTwips(Label18, 240, 4680, 3600, 270);
    cmd顧客参照 = button(QStringLiteral("cmd顧客参照"), QStringLiteral("顧客"),
                         QStyle::SP_DirHomeIcon, page, 240, 4950, 1020, 780);
    cmd登録 = button(QStringLiteral("cmd登録"), QStringLiteral("登録"), QStyle::SP_DialogSaveButton,
                     page, 1260, 4950, 1020, 780);
    cmd削除 = button(QStringLiteral("cmd削除"), QStringLiteral("行削除"),
                     QStyle::SP_DialogDiscardButton, page, 2280, 4950, 1020, 780);

    // The button has no caption, so the label beside it names it: 7200 + 780 + 120 = 8100 across,
    // and 750 + (780 - 330) / 2 = 975 centres it in height.
    cmd残高再計算 = button(QStringLiteral("cmd残高再計算"), {}, QStyle::SP_BrowserReload, page,
                           7200, 750, 780, 780);
    label(QStringLiteral("Label24"), QStringLiteral("残高再計算"), page, 8100, 975, 1500);
    Cn残高再計算 = progressFrame(QStringLiteral("Cn残高再計算"), QStringLiteral("残高再計算"), page,
                                 3000, 2100, nullptr, &Msg残高再計算, &lbl残高計算,
                                 QStringLiteral("Msg残高再計算"), QStringLiteral("lbl残高計算"));
    // progressFrame named the title after the frame with "Title" added. The search must use
    // exactly that name, since findChild returns null when nothing matches and the result is used
    // at once.
    Cn残高再計算->findChild<QLabel*>(QStringLiteral("Cn残高再計算Title"))
        ->setObjectName(QStringLiteral("Label23"));
}

void Hosyu::buildCopyPage(QWidget* page) {
    QLabel* note = label(QStringLiteral("Label14"),
                         QStringLiteral("データの保存と読込みをします。読込みを行うと現在使用中の"
                                        "データは上書きされます。注意して使用してください。"),
                         page, 240, 180, 9240, 660);
    // The note gets 660 twips, twice the usual label height, and needs wrapping to use the second
    // line.
    note->setWordWrap(true);
    cmdHint2 = hintButton(QStringLiteral("cmdHint2"), page);
    // The hd and fd fields point at the Hosyu members themselves, so the loop below can store the
    // buttons it creates where wireEvents later finds them.
    struct Group {
        const char16_t* title;
        int top;
        widgets::PictureButton** hd;
        const char16_t* hdName;
        const char16_t* hdLabel;
        widgets::PictureButton** fd;
        const char16_t* fdName;
        const char16_t* fdLabel;
    };
    // A box is 1560 high, so the first ends at 960 + 1560 = 2520 and the second starts 120 below
    // it. The second ends at 4200, above the drive row.
    const Group groups[] = {
        {u"保存", 960, &cmdHD書込, u"cmdHD書込",
         u"ハードディスク、リムーバブルディスクにコピーする", &cmdFD書込, u"cmdFD書込",
         u"フロッピーディスクにデータをコピーする"},
        {u"読込む", 2640, &cmdHD読込, u"cmdHD読込",
         u"ハードディスク、リムーバブルディスクから読み込む", &cmdFD読込, u"cmdFD読込",
         u"フロッピーディスクからデータを読み込む"},
    };
    for (const Group& g : groups) {
        auto* frame = new QGroupBox(QString::fromUtf16(g.title), page);
        frame->setFont(widgets::layoutFont(widgets::kPGothic, 11.25));
        placeTwips(frame, 240, g.top, 9240, 1560);
        *g.hd =
            runButton(QString::fromUtf16(g.hdName), QString::fromUtf16(g.hdLabel), frame, 240, 330);
        *g.fd =
            runButton(QString::fromUtf16(g.fdName), QString::fromUtf16(g.fdLabel), frame, 240, 930);
    }
    label(QStringLiteral("Label15"), QStringLiteral("フロッピーディスクドライブ"), page, 240, 4425,
          2700);
    // A drive letter stands for a mounted medium; a typed folder is a disk as well.
    cmbFDD = box(new widgets::ComboBox(page), QStringLiteral("cmbFDD"), 3000, 4380, 1500);
    cmbFDD->setEditable(true);
    // The constructor selects index 0, so the drive starts as A:. The floppy handlers pass on the
    // current text rather than an index, which is how a typed folder reaches them.
    cmbFDD->setItems({QStringLiteral("A:"), QStringLiteral("B:"), QStringLiteral("C:"),
                      QStringLiteral("D:"), QStringLiteral("E:"), QStringLiteral("F:"),
                      QStringLiteral("G:")});
    cmbFDD->setToolTip(
        QStringLiteral("A:～G: は差し込んだメディア（USB メモリなど）の順です。"
                       "保存先・読込元のフォルダを入力することもできます。"));
    CnFddMsg = new widgets::Frame3D(page, widgets::Frame3D::Bevel::Raised);
    CnFddMsg->setObjectName(QStringLiteral("CnFddMsg"));
    core::paintPanel(CnFddMsg);
    // Starts right of the drive box, which ends at 4500, and its right edge, 4680 + 4800 = 9480,
    // lines up with that of the two group boxes.
    CnFddMsg->setTwipsGeometry(4680, 4290, 4800, 480);
    FddMsg = label(QStringLiteral("FddMsg"), {}, CnFddMsg, 120, 105, 4560);
    // showFddMessage shows the panel while there is a text and hides it on an empty one.
    CnFddMsg->hide();
}

void Hosyu::buildDeletionPage(QWidget* page) {
    label(QStringLiteral("Label16"), QStringLiteral("顧客名"), page, 240, 225, 900);
    cmb顧客 = box(new widgets::ComboBox(page), QStringLiteral("cmb顧客"), 1200, 180, 3600);
    // The constructor and reloadAfterDataFileChange fill the list of names; the first deletion
    // button takes whatever text stands in the box.
    cmb顧客->setEditable(true);
    cmdHint3 = hintButton(QStringLiteral("cmdHint3"), page);
    // The position is the index handed to cmd一括削除_Click: 0 deletes the named customer, 2 restores
    // the hints, and the others look up their deletion in that method's own table. Reordering the
    // captions alone would make a button delete something other than what it says.
    const char16_t* what[] = {u"指定された顧客情報と売上伝票を削除する",
                              u"すべての売上伝票を削除する",
                              u"すべてのヒントをオリジナルに戻す",
                              u"すべての商品情報を削除する",
                              u"コード表を削除する",
                              u"すべての顧客情報と売上伝票を削除する",
                              u"すべてのデータを削除し初期状態に戻す"};
    // Object names count from 1 while the array counts from 0. Rows are 690 apart, so the last
    // starts at 780 + 6 * 690 = 4920 and ends at 5460, still on the page.
    for (int i = 0; i < 7; ++i)
        cmd一括削除[i] = runButton(QStringLiteral("cmd一括削除%1").arg(i + 1),
                                   QString::fromUtf16(what[i]), page, 240, 780 + i * 690);
}

void Hosyu::buildConverterPage(QWidget* page) {
    cmdHint4 = hintButton(QStringLiteral("cmdHint4"), page);
    cmdデータ変換 = runButton(QStringLiteral("cmdデータ変換"), QStringLiteral("Vanto版データ変換"),
                              page, 240, 240);
    // Replaces the "実行" that runButton gives its buttons.
    cmdデータ変換->setText(QStringLiteral("変換"));
    cmdデータ変換->setToolTip(
        QStringLiteral("Ver 2.00 より前の旧形式のA4請求データを変換します。"));
    cmd区分追加 = runButton(QStringLiteral("cmd区分追加"),
                            QStringLiteral("顧客区分、商品区分の追加"), page, 240, 930);

    grpConvert =
        new QGroupBox(QStringLiteral("Ｏｒｍシリーズの他のアプリからデータを読み込みする"), page);
    grpConvert->setObjectName(QStringLiteral("grpConvert"));
    grpConvert->setFont(widgets::layoutFont(widgets::kPGothic, 11.25));
    placeTwips(grpConvert, 240, 1740, 9240, 2100);
    label(QStringLiteral("Label19"), QStringLiteral("読み込むアプリ名"), grpConvert, 240, 420,
          1800);
    cmbアプリ名 =
        box(new widgets::ComboBox(grpConvert), QStringLiteral("cmbアプリ名"), 2100, 390, 2700);
    // The handlers turn this text into a product through predecessorOf and do nothing, or clear
    // the path, when it yields none. Forminit fills the list.
    cmbアプリ名->setPickOnly(true);
    label(QStringLiteral("Label20"), QStringLiteral("相手データのバス"), grpConvert, 240, 960,
          1800);
    // Forminit presets the path, and picking an app in the list overwrites what stands here, typed
    // text included.
    txtSrcPath = box(new QLineEdit(grpConvert), QStringLiteral("txtSrcPath"), 2100, 930, 5400);
    cmdCnv参照 = button(QStringLiteral("cmdCnv参照"), {}, QStyle::SP_DirOpenIcon, grpConvert, 7620,
                        870, 480, 480);
    cmdCnv読込 = button(QStringLiteral("cmdCnv読込"), QStringLiteral("読込"),
                        QStyle::SP_DialogOpenButton, grpConvert, 8220, 1380, 900, 600);
    // Shared by the class propagation and the take-over. Both set the title when they start, which
    // is why its label is kept in a member here, unlike that of the recalculation frame. It stands
    // 180 below the group box, which ends at 3840.
    Cnコンバート =
        progressFrame(QStringLiteral("Cnコンバート"), QStringLiteral("データコンバート"), page,
                      3000, 4020, &lblコンバートタイトル, &Lblコンバート, &lblコンバート2,
                      QStringLiteral("Lblコンバート"), QStringLiteral("lblコンバート2"));
    lblコンバートタイトル->setObjectName(QStringLiteral("lblコンバートタイトル"));
}

}  // namespace rivo::maintenance
