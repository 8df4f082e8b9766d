/*
 * Runs the customer lookup dialog over two databases, the customer data and a work table that the
 * grid is bound to. The constructor builds the widgets, opens both files, binds the grid and then
 * clears the list and choice, in that order. A kana button or the search boxes refill the work
 * table, and a grid refresh makes the new rows visible. Selecting writes name and group to the
 * shared state just before accepting, so any other way of closing leaves the choice cleared. The
 * destructor closes both databases, while the choice stays in the state for the caller to fetch.
 */
#include "lookup/customer/frmkokyakutirel.h"

#include <QStyle>

#include "lookup/common/ui/dialogparts.h"
#include "lookup/customer/customerlookupstate.h"
#include "lookup/customer/customersearch.h"
#include "lookup/kana/kanaindex.h"
#include "platform/grid/datagrid.h"
#include "platform/widgets/busypanel.h"
#include "platform/widgets/buttonarray.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/keylegend.h"
#include "platform/widgets/keypreview.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/standardicons.h"
#include "platform/widgets/textbox.h"
#include "platform/widgets/twips.h"

namespace rivo::lookup {

using widgets::placeTwips;

namespace {

// A labelled search box in its own frame.
widgets::TextBox* searchBox(const QString& name, const QString& caption, QWidget* frame, int x,
                            int w) {
    // The caption starts at 60 and is x - 90 wide, so it ends 30 before the box: with x = 1140 it
    // spans 60 to 1110.
    captionLabel(caption, frame, 60, 90, x - 90, 330);
    auto* box = new widgets::TextBox(frame);
    box->setObjectName(name);
    placeTwips(box, x, 75, w, 345);
    return box;
}

}  // namespace

FrmKokyakuTirel::FrmKokyakuTirel(QWidget* parent) : QDialog(parent) {
    build();
    // Window load.
    CustomerLookupState& state = customerLookupState();
    // A file that does not open lists nothing: every search on it fails and finds no one.
    (void)state.LookupDataDb.openExisting(state.DataFile.toString());
    // The work file holds only lists made again at will: its writes are not flushed.
    (void)state.LookupWorkDb.openScratch(state.WorkFile.toString());
    // Needs the work file already opened, since it creates the table there and binds the grid to
    // it.
    FormInit();
    // The shared state and the work file can still hold an earlier showing's choice and rows;
    // clearing here keeps a cancelled dialog from returning the old customer.
    Clear顧客参照();
}

// The state outlives the dialog, so its connections have to be closed here explicitly; otherwise
// both files would stay open after the lookup.
FrmKokyakuTirel::~FrmKokyakuTirel() {
    CustomerLookupState& state = customerLookupState();
    state.LookupDataDb.close();
    state.LookupWorkDb.close();
}

void FrmKokyakuTirel::build() {
    setObjectName(QStringLiteral("FrmKokyakuTirel"));
    setWindowTitle(QStringLiteral("顧客参照"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    widgets::resizeTwips(this, 10230, 5925);
    centerOnScreen(this);

    auto* base = new widgets::Frame3D(this);
    base->setObjectName(QStringLiteral("imContainer3D"));
    base->setGeometry(rect());

    auto* kana = lookupFrame(QStringLiteral("imContainer3D2"), base, 120, 120, 2235, 4395);
    // Five buttons to a row, 420 apart: index 7 is column 2, row 1, and so lands at (900, 480).
    cmd50 = kanaIndexButtons(KanaIndexKind::Customer, kana, this,
                             [](int i) { return QPoint(60 + 420 * (i % 5), 60 + 420 * (i / 5)); });
    // The button's own caption is the search key, so the captions must stay characters that
    // GetKanaStr() can look up.
    connect(cmd50, &widgets::ButtonArray::clicked, this,
            [this](int i) { ReadSansyo(cmd50->at(i)->text()); });

    auto* gridFrame = lookupFrame(QStringLiteral("imContainer3D3"), base, 2460, 120, 7635, 4500);
    Grid参照 = new grid::DataGrid(gridFrame);
    Grid参照->setObjectName(QStringLiteral("Grid参照"));
    placeTwips(Grid参照, 60, 60, 7500, 4380);
    // select() reads the name from column 0 and the group from column 1 by position, so a change
    // of order here has to be matched there.
    QList<grid::GridColumn> columns = {
        grid::GridColumn::bound(QStringLiteral("名称"), QStringLiteral("名称"), 2600),
        grid::GridColumn::bound(QStringLiteral("グループ名"), QStringLiteral("グループ名"), 1700),
        grid::GridColumn::bound(QStringLiteral("住所1"), QStringLiteral("住所1"), 2900)};
    // Locked columns keep the operator from editing the list, whose values are handed over as the
    // choice.
    for (grid::GridColumn& c : columns) c.locked = true;
    Grid参照->setColumns(columns);

    auto* panel = lookupFrame(QStringLiteral("imContainer3D4"), base, 120, 4560, 2235, 1215);
    cmd顧客参照 = commandButton(QStringLiteral("cmd顧客参照"), QStringLiteral("検索"), panel, 60,
                                60, 735, 825);
    cmd選択 =
        commandButton(QStringLiteral("cmd選択"), QStringLiteral("選択"), panel, 780, 60, 675, 825);
    cmd閉じる = commandButton(QStringLiteral("cmd閉じる"), QStringLiteral("閉じる"), panel, 1440,
                              60, 720, 825);
    auto* legendFrame = new widgets::Frame3D(panel, widgets::Frame3D::Bevel::Sunken);
    legendFrame->setObjectName(QStringLiteral("imContainer3D6"));
    placeTwips(legendFrame, 60, 900, 2100, 255);
    auto* legend = new widgets::KeyLegend(QStringLiteral(" F5       F10      ESC"), legendFrame);
    legend->setObjectName(QStringLiteral("Label8"));
    legend->setFont(widgets::layoutFont(widgets::kPGothic, 9.75));
    placeTwips(legend, 30, 15, 2040, 225);

    txt電話番号 = searchBox(
        QStringLiteral("txt電話番号"), QStringLiteral("電話番号"),
        lookupFrame(QStringLiteral("imContainer3D1"), base, 2460, 4740, 2940, 495), 1140, 1710);
    txtかな = searchBox(QStringLiteral("txtかな"), QStringLiteral("ふりがな"),
                        lookupFrame(QStringLiteral("ImFrame3D1"), base, 2460, 5280, 2940, 495),
                        1140, 1710);
    txt顧客名 = searchBox(
        QStringLiteral("txt顧客名"), QStringLiteral("顧客名"),
        lookupFrame(QStringLiteral("imContainer3D5"), base, 5460, 4740, 3960, 495), 990, 2880);
    txt住所 = searchBox(QStringLiteral("txt住所"), QStringLiteral("住 　所"),
                        lookupFrame(QStringLiteral("imContainer3D7"), base, 5460, 5280, 3960, 495),
                        990, 2880);
    cmdクリア = commandButton(QStringLiteral("cmdクリア"), QString(), base, 9540, 4740, 555, 1035);
    // No caption: a picture says what it does.
    cmdクリア->setPicture(widgets::standardIcon(QStyle::SP_DialogResetButton));
    cmdクリア->setToolTip(QStringLiteral("クリア"));

    Msg検索中 = new widgets::BusyPanel(QStringLiteral("検索中です･･･"), base);
    Msg検索中->setObjectName(QStringLiteral("Msg検索中"));
    Msg検索中->setTwipsGeometry(4500, 1890, 2460, 435);
    Msg検索中->hide();

    // The buttons here and the keys mapped below call the same methods, so a changed action must
    // be changed in both places.
    connect(cmd顧客参照, &QAbstractButton::clicked, this, [this] { Exec顧客検索(); });
    connect(cmdクリア, &QAbstractButton::clicked, this, [this] { Clear顧客参照(); });
    connect(cmd選択, &QAbstractButton::clicked, this, [this] { select(); });
    connect(cmd閉じる, &QAbstractButton::clicked, this, [this] { reject(); });
    auto* keys = new widgets::KeyPreview(this);
    keys->map(Qt::Key_F5, [this] { Exec顧客検索(); });
    keys->map(Qt::Key_F10, [this] { select(); });
    keys->map(Qt::Key_Escape, [this] { reject(); });
}

// The table has to exist before the grid is bound to it. Both steps belong to one showing, because
// the destructor closes the work database again.
void FrmKokyakuTirel::FormInit() {
    CustomerLookupState& state = customerLookupState();
    (void)ensureCustomerLookupTable(state.LookupWorkDb);  // as a file that does not open
    Grid参照->bindTable(state.LookupWorkDb, QString::fromUtf16(kCustomerLookupTable));
}

// Empties the table before refreshing the grid, so that the refresh shows the empty list. Serves
// both the clear button and the opening of the dialog, and drops the stored choice as well.
void FrmKokyakuTirel::Clear顧客参照() {
    CustomerLookupState& state = customerLookupState();
    // A list that cannot be emptied shows customers still, each one a real choice.
    (void)clearCustomerLookupTable(state.LookupWorkDb);
    Grid参照->refresh();
    txtかな->clear();
    txt顧客名->clear();
    txt住所->clear();
    txt電話番号->clear();
    state.clearChoice();
}

void FrmKokyakuTirel::ReadSansyo(const QString& caption) {
    CustomerLookupState& state = customerLookupState();
    Msg検索中->run([&] {
        // The kana search gets the data file's path instead of the open data connection, because
        // the work connection attaches the file itself.
        state.LookupSql =
            fillCustomersByKana(state.LookupWorkDb, state.DataFile.toString(), caption);
    });
    // The fill changes the table behind the grid's back; the refresh brings the new rows into
    // view.
    Grid参照->refresh();
}

// Searches with whatever the four boxes hold. With all of them empty there is no condition, and
// every customer is listed.
void FrmKokyakuTirel::Exec顧客検索() {
    CustomerLookupState& state = customerLookupState();
    state.LookupSql = fillCustomersBySearch(
        state.LookupWorkDb, state.LookupDataDb,
        {txtかな->text(), txt電話番号->text(), txt顧客名->text(), txt住所->text()});
    Grid参照->refresh();
}

// Takes the current row as the choice and closes the dialog. With no current row, or one without a
// name, it returns early and the dialog stays open.
void FrmKokyakuTirel::select() {
    const int r = Grid参照->row();
    if (r < 0) return;
    const QVariant name = Grid参照->value(r, 0);
    // An empty name is what tells the caller that nothing was chosen, so a nameless row cannot
    // serve as a choice.
    if (!name.isValid() || name.toString().isEmpty()) return;
    CustomerLookupState& state = customerLookupState();
    state.顧客名 = name.toString();
    const QString group = Grid参照->value(r, 1).toString();
    // A customer without a group is handed over as Null, whether the cell was Null or an empty
    // string.
    state.グループ名 = group.isEmpty() ? com::Variant::null() : com::Variant(group);
    accept();
}

}  // namespace rivo::lookup
