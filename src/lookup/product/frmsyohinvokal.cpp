/*
 * Runs the product lookup dialog, whose grid shows rows held in memory. A kana button or a name
 * search, both narrowed by the product class box, queries the data file, and fillList() puts an
 * unticked mark in front of every row found. In single mode the current row is copied to the
 * shared state; otherwise the names of the ticked rows are collected there. The settings must
 * already be in that state when the dialog is constructed, because the load steps read the file
 * name and price mode from it. The destructor closes the data file, and the result remains in the
 * state.
 */
#include "lookup/product/frmsyohinvokal.h"

#include <QLabel>

#include "lookup/common/ui/dialogparts.h"
#include "lookup/kana/kanaindex.h"
#include "lookup/product/productlookupstate.h"
#include "lookup/product/productsearch.h"
#include "platform/grid/arraysource.h"
#include "platform/grid/datagrid.h"
#include "platform/widgets/busypanel.h"
#include "platform/widgets/buttonarray.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/keylegend.h"
#include "platform/widgets/keypreview.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/textbox.h"
#include "platform/widgets/twips.h"

namespace rivo::lookup {

using widgets::placeTwips;

namespace {

// Grid column positions, which must match the column list in build(). From Name on they also fix
// the field order expected of the search rows, since fillList() only puts the mark in front.
enum Column { Mark, Name, Class, Unit, Price, Reading, TaxExempt, Quick };

}  // namespace

FrmSyohinVokal::FrmSyohinVokal(QWidget* parent) : QDialog(parent) {
    build();
    // Window load.
    ProductLookupState& state = productLookupState();
    // Touches only widgets and the decimal setting, so it can run before the data file is open.
    FormInit();
    // A file that does not open lists nothing: every search on it fails and finds nothing.
    (void)state.LookupDataDb.openExisting(state.DataFileName.toString());
    // Also resets the choice in the shared state, which outlives the dialog and could still hold
    // the previous product.
    Clear商品検索();
    InitGrid();
    // Queries the product classes, so it has to come after the data file is opened.
    Read商品区分();
}

FrmSyohinVokal::~FrmSyohinVokal() {
    // Let go of the data file as soon as the dialog closes: the program compacts and replaces
    // that file, which an idle connection held open between lookups would stand in the way of.
    productLookupState().LookupDataDb.close();
}

void FrmSyohinVokal::build() {
    setObjectName(QStringLiteral("FrmSyohinVokal"));
    setWindowTitle(QStringLiteral("商品検索"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                   Qt::WindowTitleHint);
    widgets::resizeTwips(this, 8625, 6720);
    setFixedSize(size());
    centerOnScreen(this);
    widgets::setBackColor(this, QColor::fromRgb(widgets::fromBgr(0xE0E0E0)));

    auto* base = new widgets::Frame3D(this);
    base->setObjectName(QStringLiteral("imContainer3D3"));
    base->setGeometry(rect());

    auto* kana = lookupFrame(QStringLiteral("imContainer3D2"), base, 120, 200, 4395, 2235);
    // Two blocks of 25 buttons, each five wide: index 32 is block 1, column 2, row 1, which gives
    // x = 60 + 2160 + 840 = 3060 and y = 480.
    cmd50 = kanaIndexButtons(KanaIndexKind::Product, kana, this, [](int i) {
        const int block = i / 25;  // あ..の on the left, は..ん on the right
        const int column = (i % 25) % 5;
        const int row = (i % 25) / 5;
        return QPoint(60 + block * 2160 + 420 * column, 60 + 420 * row);
    });
    // The caption is passed on as the search key, so the index matters only for finding the
    // button.
    connect(cmd50, &widgets::ButtonArray::clicked, this,
            [this](int i) { ReadSansyo(cmd50->at(i)->text()); });

    num商品数 = new widgets::NumberBox(base);
    num商品数->setObjectName(QStringLiteral("num商品数"));
    // The count is display only: read-only, and left out of the focus order so that tabbing skips
    // it.
    num商品数->setReadOnly(true);
    num商品数->setFocusPolicy(Qt::NoFocus);
    num商品数->setDisplayPattern(QStringLiteral("####0"));
    placeTwips(num商品数, 4620, 1020, 915, 300);

    auto* panel = lookupFrame(QStringLiteral("imContainer3D1"), base, 5640, 120, 2775, 1215);
    cmd顧客参照 = commandButton(QStringLiteral("cmd顧客参照"), QStringLiteral("検索"), panel, 60,
                                60, 675, 825);
    cmdクリア = commandButton(QStringLiteral("cmdクリア"), QStringLiteral("クリア"), panel, 720, 60,
                              675, 825);
    cmd選択 =
        commandButton(QStringLiteral("cmd選択"), QStringLiteral("選択"), panel, 1380, 60, 615, 825);
    cmd閉じる = commandButton(QStringLiteral("cmd閉じる"), QStringLiteral("閉じる"), panel, 1980,
                              60, 720, 825);
    auto* legendFrame = new widgets::Frame3D(panel, widgets::Frame3D::Bevel::Sunken);
    legendFrame->setObjectName(QStringLiteral("ImFrame3D2"));
    placeTwips(legendFrame, 60, 900, 2640, 255);
    auto* legend =
        new widgets::KeyLegend(QStringLiteral(" F5       F9       F10     ESC"), legendFrame);
    legend->setObjectName(QStringLiteral("Label8"));
    placeTwips(legend, 210, 30, 2400, 210);

    auto* classFrame = lookupFrame(QStringLiteral("ImFrame3D28"), base, 4620, 1380, 3795, 525);
    captionLabel(QStringLiteral("商品区分"), classFrame, 75, 90, 1080, 330)
        ->setObjectName(QStringLiteral("Label2"));
    cmb商品区分 = new widgets::ComboBox(classFrame);
    cmb商品区分->setObjectName(QStringLiteral("cmb商品区分"));
    cmb商品区分->setEditable(true);  // a class may be typed or picked
    // Typed text serves as a search value and is not added to the class list.
    cmb商品区分->setInsertPolicy(QComboBox::NoInsert);
    widgets::setBackColor(cmb商品区分, QColor::fromRgb(widgets::fromBgr(0xC0E0FF)));
    placeTwips(cmb商品区分, 1215, 75, 2490, 360);

    auto* nameFrame = lookupFrame(QStringLiteral("ImFrame3D3"), base, 4620, 1930, 3795, 495);
    captionLabel(QStringLiteral("品 　　名"), nameFrame, 75, 80, 1050, 330)
        ->setObjectName(QStringLiteral("Label3"));
    txt商品名 = new widgets::TextBox(nameFrame);
    txt商品名->setObjectName(QStringLiteral("txt商品名"));
    placeTwips(txt商品名, 1185, 75, 2550, 340);

    TDBGrid = new grid::DataGrid(base);
    TDBGrid->setObjectName(QStringLiteral("TDBGrid"));
    placeTwips(TDBGrid, 120, 2460, 8340, 4125);
    QList<grid::GridColumn> columns = {
        grid::GridColumn::bound(QStringLiteral("チェック"), QStringLiteral("チェック"), 750),
        grid::GridColumn::bound(QStringLiteral("名称"), QStringLiteral("品　　　名"), 2400),
        grid::GridColumn::bound(QStringLiteral("商品区分"), QStringLiteral("商品区分"), 1300),
        grid::GridColumn::bound(QStringLiteral("単位"), QStringLiteral("単位"), 600),
        grid::GridColumn::bound(QStringLiteral("単価"), QStringLiteral("単　価"), 1100),
        grid::GridColumn::bound(QStringLiteral("ふりがな"), QStringLiteral("ふりがな"), 1700),
        grid::GridColumn::bound(QStringLiteral("非課税"), QStringLiteral("非課税"), 700),
        grid::GridColumn::bound(QStringLiteral("クイック"), QStringLiteral("クイック"), 700)};
    for (grid::GridColumn& c : columns) c.locked = true;
    // Indexing by the enum ties these settings to the column order above; a column inserted there
    // without a matching enum entry would shift them.
    columns[Mark].checkBox = true;
    columns[Price].alignment = Qt::AlignRight | Qt::AlignVCenter;
    // Tax flag and quick value stay in the grid although they are not shown, because
    // takeCurrentRow() reads both from here.
    columns[TaxExempt].hidden = true;
    columns[Quick].hidden = true;
    TDBGrid->setColumns(columns);
    QStringList fields;
    for (const grid::GridColumn& c : columns) fields << c.field;
    // The field names are taken from the columns themselves, so array positions and grid columns
    // agree. The pointer refers to the row source the grid returned, through which InitGrid() and
    // fillList() replace the list.
    m_rows = &TDBGrid->bindArray(fields);
    connect(TDBGrid, &grid::DataGrid::doubleClicked, this, [this] { onGridDoubleClick(); });

    Msg検索中 = new widgets::BusyPanel(QStringLiteral("検索中です･･･"), base);
    Msg検索中->setObjectName(QStringLiteral("Msg検索中"));
    Msg検索中->setTwipsGeometry(3180, 3480, 2340, 435);
    for (QLabel* l : Msg検索中->findChildren<QLabel*>()) {
        l->setObjectName(QStringLiteral("Label1"));
        l->setFont(widgets::layoutFont(widgets::kPGothic, 12));
        widgets::setForeColor(l, QColor::fromRgb(widgets::fromBgr(0x004000)));
    }
    Msg検索中->hide();

    // Button and F5 share this action; it moves the focus to the grid so that the operator can go
    // on to pick a row from the keyboard.
    auto search = [this] {
        ReadData商品参照();
        TDBGrid->setFocus();
    };
    connect(cmd顧客参照, &QAbstractButton::clicked, this, search);
    connect(cmdクリア, &QAbstractButton::clicked, this, [this] { Clear商品検索(); });
    connect(cmd選択, &QAbstractButton::clicked, this, [this] { select(); });
    connect(cmd閉じる, &QAbstractButton::clicked, this, [this] { reject(); });
    auto* keys = new widgets::KeyPreview(this);
    keys->map(Qt::Key_F5, search);
    keys->map(Qt::Key_F9, [this] { Clear商品検索(); });
    keys->map(Qt::Key_F10, [this] { select(); });
    keys->map(Qt::Key_Escape, [this] { reject(); });
}

// Chooses the price format once per showing from the decimal setting, and blanks the count.
void FrmSyohinVokal::FormInit() {
    num商品数->clearValue();
    const bool decimals = productLookupState().小数モード.isTrue();
    TDBGrid->setColumnFormat(Price,
                             decimals ? QStringLiteral("Standard") : QStringLiteral("#,###"));
}

// Returns the dialog to its opening state: empty list, blank inputs and no choice. The product
// class list is kept; only the text in its box goes.
void FrmSyohinVokal::Clear商品検索() {
    InitGrid();
    ProductLookupState& state = productLookupState();
    num商品数->clearValue();
    txt商品名->clear();
    cmb商品区分->setText(QString());
    state.clearChoice();
}

// Empties the list and its count but leaves the search inputs alone, so a search can call it
// before reading them. Ticked marks are lost with the rows.
void FrmSyohinVokal::InitGrid() {
    m_rows->setRows({});
    TDBGrid->refresh();
    num商品数->clearValue();
}

void FrmSyohinVokal::Read商品区分() {
    // The text is saved and put back around setItems(), so loading the list cannot change what the
    // class box holds.
    const QString typed = cmb商品区分->text();
    cmb商品区分->setItems(readProductClasses(productLookupState().LookupDataDb));
    cmb商品区分->setText(typed);
}

void FrmSyohinVokal::ReadSansyo(const QString& caption) {
    Msg検索中->run([&] {
        // Emptying first means the previous result is gone while the new search runs.
        InitGrid();
        // The class box narrows the kana search too, while the name box plays no part in it.
        const auto result =
            searchProductsByKana(productLookupState().LookupDataDb, caption, cmb商品区分->text());
        fillList(result.rows, result.sql);
    });
}

// Searches by the name and class boxes together. Unlike the kana search it shows no busy panel.
void FrmSyohinVokal::ReadData商品参照() {
    InitGrid();
    const auto result = searchProductsByName(productLookupState().LookupDataDb, txt商品名->text(),
                                             cmb商品区分->text());
    fillList(result.rows, result.sql);
}

// Common end of both searches: keeps the SQL text in the shared state, loads the grid and sets the
// count.
void FrmSyohinVokal::fillList(const QList<QVariantList>& rows, const QString& sql) {
    productLookupState().LookupSql = sql;
    QList<QVariantList> list;
    list.reserve(rows.size());
    // The leading false is the mark column. A search row's name, at index 0, thereby moves to
    // index 1, which is Name. Since every new list starts unticked, marks do not carry over from
    // one search to the next.
    for (const QVariantList& r : rows) list << (QVariantList{false} + r);
    m_rows->setRows(list);
    TDBGrid->refresh();
    // Finding nothing leaves the count blank instead of showing 0.
    if (rows.isEmpty())
        num商品数->clearValue();
    else
        num商品数->setValue(std::int64_t(rows.size()));
}

bool FrmSyohinVokal::singleMode() const { return productLookupState().単数選択.isTrue(); }

// Copies the current row to the shared state for single selection. With no current row it writes
// nothing, so the state stays as the last clearing left it.
void FrmSyohinVokal::takeCurrentRow() {
    const int r = TDBGrid->row();
    if (r < 0) return;
    ProductLookupState& state = productLookupState();
    state.商品名 = com::Variant::fromStored(TDBGrid->value(r, Name));
    state.商品区分 = com::Variant::fromStored(TDBGrid->value(r, Class));
    state.単位 = com::Variant::fromStored(TDBGrid->value(r, Unit));
    // A Null price or flag cannot convert and keeps the cleared value.
    if (const auto price = Money::fromVariant(TDBGrid->value(r, Price))) state.単価 = *price;
    // The flag is tested first because toBool() turns an invalid value into false, which would
    // pass for a stored one.
    if (TDBGrid->value(r, TaxExempt).isValid())
        state.非課税 = TDBGrid->value(r, TaxExempt).toBool();
    state.ふりがな = com::Variant::fromStored(TDBGrid->value(r, Reading));
    state.クイック = com::Variant::fromStored(TDBGrid->value(r, Quick));
}

// Ends the dialog with the result that fits the mode. In multiple selection only ticks count: the
// current row is ignored, and with no ticks the result is an empty string and 0.
void FrmSyohinVokal::select() {
    ProductLookupState& state = productLookupState();
    if (singleMode()) {
        takeCurrentRow();
    } else {
        QString codes;
        int count = 0;
        // Goes through the rows in grid order. If りんご and みかん are ticked, the string becomes
        // "りんご,みかん," with a count of 2; the last name has its comma too.
        for (int r = 0; r < TDBGrid->rowCount(); ++r)
            if (TDBGrid->value(r, Mark).toBool()) {
                codes += TDBGrid->value(r, Name).toString() + u',';
                ++count;
            }
        state.Codes = codes;
        state.MarkCnt = count;
    }
    // Accepts in either mode without checking for a choice; the caller tells from the handed-over
    // values whether there was one.
    accept();
}

// A double click takes the product and closes in single mode, but only flips the row's tick in
// multiple mode, where the dialog stays open for further marks.
void FrmSyohinVokal::onGridDoubleClick() {
    const int r = TDBGrid->row();
    if (singleMode()) {
        takeCurrentRow();
        accept();
        return;
    }
    // Without a current row there is no tick to flip.
    if (r < 0) return;
    TDBGrid->setCurrentValue(Mark, !TDBGrid->value(r, Mark).toBool());
    // Commits the new tick at once; select() later reads the marks back through value().
    TDBGrid->commitEdit();
}

}  // namespace rivo::lookup
