/*
 * Runs a window with two tabs whose grids are bound to tables of the work database, one for the
 * code list of the kind picked in the combo and one for the remark lines of sales slips. CodeTable
 * and the free remark functions change those tables, and a grid refresh then shows the result. A
 * finished cell edit goes only as far as the work table; 登録 hands the list on to be stored.
 * Buttons and function keys share their handlers, which choose the list by the tab in front.
 * Widgets have to be built before they are watched, wired and bound.
 */
#include "masters/ui/codemaster.h"

#include <QHeaderView>

#include "core/context.h"
#include "core/ui/appshell.h"
#include "core/ui/entrywatch.h"
#include "core/ui/navigation.h"
#include "core/ui/screenparts.h"
#include "core/ui/screenstyle.h"
#include "masters/cellrules.h"
#include "masters/codetable.h"
#include "masters/masterworktables.h"
#include "masters/remarklist.h"
#include "platform/grid/datagrid.h"
#include "platform/widgets/beep.h"
#include "platform/widgets/busypanel.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/keypreview.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/tabcontrol.h"

namespace rivo::masters {

using core::keyedButtonRow;
using core::panelCaption;
using core::panelFrame;
using core::pictureButton;
using core::placed;

namespace {

// Columns of the two grids.
constexpr int kMarkColumn = 0, kValueColumn = 1;
// Both pairs of numbers have to follow the order of the columns given to setColumns in
// buildLayout.
constexpr int kTextColumn = 0, kCountColumn = 1;

// Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter, so both are tested.
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// A completed cell edit is written to the work table at once, once the grid has finished it.
void writeRowLater(grid::DataGrid* g) {
    g->runAfterInput([g] { g->commitEdit(); });
}

}  // namespace

CodeMaster::CodeMaster(core::AppShell& shell)
    : core::ScreenWindow(shell, QString::fromUtf16(kCodeMasterName), QStringLiteral("コード表"),
                         7500, 7320),
      m_ctx(shell.ctx),
      m_codes(std::make_unique<CodeTable>(shell.ctx)) {
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    // Without its tables the clears and reads below fail, and say so.
    (void)EnsureMasterWorkTables(m_ctx.WorkDb);
    // The layout comes first because the watches and the wiring use the widgets it creates.
    // Forminit then binds the grids and fills the kinds before the first kind is chosen and read.
    buildLayout();
    m_codeEntries = watchEntries(Gridコードマスタ);
    m_remarkEntries = watchEntries(Grid売伝備考);
    wireEvents();
    // The refill makes sure of the work table before reading, since the read puts its lines there.
    m_remarkRows.setRefill([this] {
        (void)EnsureMasterWorkTables(m_ctx.WorkDb);
        Read売伝備考();
    });
    Forminit();
    Clearコード明細();
    SSTab1->setCurrentIndex(0);
    // Readコードマスタ takes the kind from the combo, so the text is set first. The read is called
    // directly because the wired one runs when the combo is left, not when its text is set.
    cmb区分->setText(CodeTable::kinds().first());
    Readコードマスタ();
    Read売伝備考();
}

// The child widgets are destroyed by the base class, after members such as m_codes are gone. A
// signal sent then, for example on losing the focus, would run a handler on a half-destroyed
// window, so the connections to it are cut first.
CodeMaster::~CodeMaster() {
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

// Positions and sizes are in twips, 1440 to the inch. At 96 dpi 15 twips make a pixel, so the tab
// control's 6660 by 5700 comes to 444 by 380 pixels.
void CodeMaster::buildLayout() {
    SSTab1 = new widgets::TabControl(panel());
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setFont(widgets::layoutFont(widgets::kPGothic, 11.25));
    widgets::placeTwips(SSTab1, 120, 120, 6660, 5700);
    QWidget* codes = new QWidget;
    QWidget* remarks = new QWidget;
    for (QWidget* page : {codes, remarks}) core::paintPanel(page);
    // The code page is added first and so has index 0, the index codeTabInFront tests; swapping
    // the pages would swap what the buttons act on.
    SSTab1->addTab(codes, QStringLiteral("コード表"));
    SSTab1->addTab(remarks, QStringLiteral("売上伝票の備考"));
    cmdHint = pictureButton(panel(), QStringLiteral("cmdHint"), {}, QStyle::SP_MessageBoxQuestion,
                            6900, 150, 480, 480);

    panelCaption(codes, QStringLiteral("区分"), 180, 165, 600);
    cmb区分 = placed(new widgets::ComboBox, codes, QStringLiteral("cmb区分"), 840, 150, 2400);
    cmb区分->setPickOnly(true);
    Gridコードマスタ =
        placed(new grid::DataGrid, codes, QStringLiteral("Gridコードマスタ"), 120, 630, 6360, 4560);
    grid::GridColumn mark = grid::GridColumn::bound(QStringLiteral("チェック"), {}, 345);
    mark.checkBox = true;
    mark.alignment = Qt::AlignCenter;
    // The slot number is bound so that each row carries it, but hidden and locked to keep it from
    // being edited. It is column 2, the index the setColumnHidden calls use.
    grid::GridColumn slot = grid::GridColumn::bound(QStringLiteral("code"), {}, 600);
    slot.hidden = true;
    slot.locked = true;
    // The minimum width of a section otherwise depends on the style and could widen the narrow
    // mark column, which is 345 twips or 23 pixels at 96 dpi.
    Gridコードマスタ->horizontalHeader()->setMinimumSectionSize(1);
    Gridコードマスタ->setColumns(
        {mark, grid::GridColumn::bound(QStringLiteral("sname"), QStringLiteral("名　　称"), 5460),
         slot});
    Gridコードマスタ->verticalHeader()->hide();

    Grid売伝備考 =
        placed(new grid::DataGrid, remarks, QStringLiteral("Grid売伝備考"), 120, 150, 6360, 5040);
    grid::GridColumn count =
        grid::GridColumn::bound(QStringLiteral("Cnt"), QStringLiteral("回　数"), 1020);
    count.alignment = Qt::AlignRight | Qt::AlignVCenter;
    Grid売伝備考->setColumns(
        {grid::GridColumn::bound(QStringLiteral("sname"), QStringLiteral("内　　　容"), 4740),
         count});
    Grid売伝備考->verticalHeader()->hide();
    // The list can grow at its end; Enter in the last count opens this extra row, see
    // wireRemarkGrid.
    Grid売伝備考->setAllowAddNew(true);

    lblMsg = new widgets::BusyPanel(QStringLiteral("読み込み中です････"), panel());
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    lblMsg->setTwipsGeometry(2160, 2700, 3180, 525);
    lblMsg->hide();

    auto* buttons = panelFrame(panel(), QStringLiteral("frameボタン"), 120, 5940, 7260, 1230);
    // Each entry passes the address of a button member to be filled, so the buttons exist only
    // after this call. The key texts map nothing; wireEvents does that.
    Label37 = keyedButtonRow(
        buttons,
        {
            {&cmd読込, u"cmd読込", u"読込", u"", QStyle::SP_BrowserReload, u""},
            {&cmd戻る, u"cmd戻る", u"戻る", u"", QStyle::SP_ArrowBack, u"F1"},
            {&cmdメニュー, u"cmdメニュー", u"ﾒﾆｭｰ", u"", QStyle::SP_DesktopIcon, u"F2"},
            {&cmd登録, u"cmd登録", u"登録", u"", QStyle::SP_DialogSaveButton, u"F5"},
            {&cmd削除, u"cmd削除", u"行削除", u"", QStyle::SP_TrashIcon, u"F6"},
            {&cmdクリア, u"cmdクリア", u"クリア", u"", QStyle::SP_DialogResetButton, u"F9"},
            {&cmd閉じる, u"cmd閉じる", u"閉じる", u"", QStyle::SP_DialogCloseButton, u"ESC"},
        },
        1020, core::ButtonRowLook::Master);
}

void CodeMaster::wireEvents() {
    connect(cmd読込, &QToolButton::clicked, this, &CodeMaster::cmd読込_Click);
    connect(cmd登録, &QToolButton::clicked, this, &CodeMaster::cmd登録_Click);
    connect(cmd削除, &QToolButton::clicked, this, &CodeMaster::cmd削除_Click);
    connect(cmdクリア, &QToolButton::clicked, this, &CodeMaster::cmdクリア_Click);
    connect(cmd戻る, &QToolButton::clicked, this, &CodeMaster::goBack);
    connect(cmdメニュー, &QToolButton::clicked, this, &CodeMaster::goToMenu);
    connect(cmd閉じる, &QToolButton::clicked, this, &CodeMaster::closeScreen);
    connect(cmdHint, &QToolButton::clicked, this, [this] { showHint(); });
    const std::pair<int, widgets::PictureButton*> keyed[] = {
        {Qt::Key_F1, cmd戻る}, {Qt::Key_F2, cmdメニュー}, {Qt::Key_F5, cmd登録},
        {Qt::Key_F6, cmd削除}, {Qt::Key_F9, cmdクリア},
    };
    // The key clicks the button instead of calling its handler, so a disabled button ignores its
    // key as well.
    for (const auto& [key, button] : keyed) keys()->map(key, [button] { button->click(); });
    keys()->map(Qt::Key_Escape, [this] { close(); });

    connect(cmb区分, &widgets::ComboBox::keyDown, this, [this](int key) {
        if (isEnter(key)) Gridコードマスタ->setFocus();
    });
    // Leaving the kind combo reads the list of the kind it shows.
    connect(cmb区分, &widgets::ComboBox::left, this, [this] {
        Gridコードマスタ->setColumnHidden(2, true);
        cmd読込_Click();
    });
    wireCodeGrid();
    wireRemarkGrid();
}

void CodeMaster::wireCodeGrid() {
    grid::DataGrid* g = Gridコードマスタ;
    // The input method is opened for the name column and closed for the mark column. Both signals
    // are needed: one for moves within the grid, the other for entering it at a cell that is
    // already current.
    auto followIme = [this, g] { core::SetImeOpen(shell(), g, g->col() == kValueColumn); };
    connect(g, &grid::DataGrid::rowColChange, this, followIme);
    connect(g, &grid::DataGrid::focusIn, this, followIme);
    connect(g, &grid::DataGrid::beforeColUpdate, this,
            [](int col, const QVariant&, QVariant& value, bool&) {
                // A mark that CheckCellValue does not accept becomes 0 and the update goes on,
                // whereas the count column of the remark grid refuses a bad value.
                if (col == kMarkColumn) value = CheckCellValue(value).value_or(QVariant(0));
            });
    connect(g, &grid::DataGrid::afterColEdit, this, [g](int) { writeRowLater(g); });
    connect(g, &grid::DataGrid::doubleClicked, this, [g] {
        if (g->row() < 0) return;
        // The mark toggles whichever column was double-clicked. No cell edit is finished here, so
        // the row is committed directly instead of through afterColEdit.
        g->setCurrentValue(kMarkColumn, ToggledCodeCheck(g->currentValue(kMarkColumn)));
        g->commitEdit();
    });
    connect(g, &grid::DataGrid::keyDown, this, [g](int& key, Qt::KeyboardModifiers) {
        if (!isEnter(key) || g->col() != kValueColumn) return;
        // Setting the key to 0 through the reference takes Enter from the grid. In a list of 99
        // rows, Enter on row 97 goes to row 98, and on row 98 it commits and stays there.
        key = 0;
        if (g->row() < 0 || g->row() >= g->rowCount()) return;
        g->commitEdit();
        if (g->row() + 1 < g->rowCount()) g->setRow(g->row() + 1);
        g->setCol(kValueColumn);
    });
}

void CodeMaster::wireRemarkGrid() {
    grid::DataGrid* g = Grid売伝備考;
    connect(g, &grid::DataGrid::beforeColUpdate, this,
            [](int col, const QVariant&, QVariant& value, bool& cancel) {
                if (col != kCountColumn) return;
                // The cell gets the converted count, not the text as typed. Text that gives no
                // count beeps and cancels the update.
                const auto count = CountCellValue(value);
                if (count) {
                    value = *count;
                } else {
                    widgets::beep();
                    cancel = true;
                }
            });
    connect(g, &grid::DataGrid::afterColEdit, this, [g](int) { writeRowLater(g); });
    connect(g, &grid::DataGrid::keyDown, this, [this, g](int& key, Qt::KeyboardModifiers) {
        if (!isEnter(key) || g->col() != kCountColumn) return;
        key = 0;
        // On the add-new row Enter is used up without a commit or a move.
        if (g->isAddNewRow()) return;
        g->commitEdit();
        // With 3 rows, Enter on row 1 moves to row 2. On row 2 next is 3, past the end, so the
        // grid opens its add-new row or, where that is not allowed, a line is added to the work
        // table and its last row selected.
        const int next = g->row() + 1;
        if (next < g->rowCount()) {
            g->setRow(next);
        } else if (g->allowAddNew()) {
            g->addNewRow();
        } else {
            AddNewRec売伝備考();
            g->setRow(g->rowCount() - 1);
        }
        g->setCol(kTextColumn);
    });
}

bool CodeMaster::codeTabInFront() const { return SSTab1->currentIndex() == 0; }

// Runs at start and again on each cmdクリア_Click, so every step in it has to bear repeating.
void CodeMaster::Forminit() {
    Gridコードマスタ->bindTable(m_ctx.WorkDb, QStringLiteral("wコードマスタ"), {}, {},
                                QStringLiteral("rowid"));
    Grid売伝備考->bindTable(m_ctx.WorkDb, QStringLiteral("w売伝備考"), {}, {},
                            QStringLiteral("rowid"));
    cmb区分->setItems(CodeTable::kinds());
    Gridコードマスタ->setColumnHidden(2, true);
}

void CodeMaster::Clearコード明細() {
    m_codes->Clearコード明細(cmb区分->text());
    Gridコードマスタ->refresh();
    // The watch is reset after the refresh, so the change made by the program does not count as an
    // open edit.
    m_codeEntries->reset();
}

void CodeMaster::Readコードマスタ() {
    const QString kind = cmb区分->text();
    const bool stored = m_codes->Readコードマスタ(kind) == CodeTable::ReadOutcome::Stored;
    Gridコードマスタ->refresh();
    m_codeEntries->reset();
    // Without a kind the focus goes back to the combo. Any outcome other than Stored leaves the
    // focus where it is.
    if (kind.isEmpty()) {
        cmb区分->setFocus();
    } else if (stored) {
        Gridコードマスタ->setRow(0);
        Gridコードマスタ->setCol(kValueColumn);
        Gridコードマスタ->setFocus();
    }
}

void CodeMaster::Entryコードマスタ(bool ask) {
    // A cell the grid cannot write keeps its edit; the list is not stored without it.
    if (!Gridコードマスタ->commitEdit()) return;
    const CodeTable::Outcome outcome = m_codes->Entryコードマスタ(cmb区分->text(), ask);
    Gridコードマスタ->refresh();
    // Only a stored list settles the edits; after any other outcome they stay open. Nothing and
    // Declined also leave the focus where the user was.
    if (outcome == CodeTable::Outcome::Stored) m_codeEntries->reset();
    if (outcome != CodeTable::Outcome::Nothing && outcome != CodeTable::Outcome::Declined)
        cmb区分->setFocus();
}

void CodeMaster::Deleteコードマスタ() {
    // A pending edit that cannot be written stops the deletion before CodeTable is called.
    if (!Gridコードマスタ->commitEdit()) return;
    // The step tells how it went; the grid shows the stored codes whatever it was.
    (void)m_codes->Deleteコードマスタ(cmb区分->text());
    Gridコードマスタ->refresh();
    cmb区分->setFocus();
}

void CodeMaster::Read売伝備考() {
    // The masters prefix is needed, as the bare name would find this method and call it without
    // end. The noted result is what Entry売伝備考 asks about before it stores.
    m_remarkRows.note(m_ctx, masters::Read売伝備考(m_ctx));
    Grid売伝備考->refresh();
    m_remarkEntries->reset();
}

void CodeMaster::Entry売伝備考() {
    // The open cell is committed first, so the stored lines include it; if that fails, mayUse is
    // not asked.
    if (!Grid売伝備考->commitEdit() || !m_remarkRows.mayUse(m_ctx)) return;
    if (masters::Entry売伝備考(m_ctx) == RemarkEntryOutcome::Stored) m_remarkEntries->reset();
}

void CodeMaster::DelLine売伝備考() {
    grid::DataGrid* g = Grid売伝備考;
    if (g->row() < 0) return;
    // Row deletion is allowed for this one call and taken back right after it, so lines go through
    // the button or F6.
    g->setAllowDelete(true);
    // A line the table keeps shows again after the refresh below, as it is held.
    (void)g->deleteCurrentRow();
    g->setAllowDelete(false);
    g->refresh();
    g->setFocus();
}

void CodeMaster::Clearコード売伝備考明細() {
    m_remarkRows.note(m_ctx, masters::Clearコード売伝備考明細(m_ctx));
    Grid売伝備考->refresh();
    m_remarkEntries->reset();
}

void CodeMaster::AddNewRec売伝備考() {
    // Without the new line the list stays as the refresh shows it.
    (void)masters::AddNewRec売伝備考(m_ctx);
    Grid売伝備考->refresh();
}

void CodeMaster::cmd読込_Click() {
    lblMsg->run([this] { codeTabInFront() ? Readコードマスタ() : Read売伝備考(); });
}

void CodeMaster::cmd登録_Click() { codeTabInFront() ? Entryコードマスタ(true) : Entry売伝備考(); }

void CodeMaster::cmd削除_Click() { codeTabInFront() ? Deleteコードマスタ() : DelLine売伝備考(); }

void CodeMaster::cmdクリア_Click() {
    // Forminit fills the combo again, so the kind is set after it, and before Clearコード明細, which
    // reads the kind from the combo.
    Forminit();
    if (!codeTabInFront()) {
        Clearコード売伝備考明細();
        return;
    }
    cmb区分->setText(CodeTable::kinds().first());
    Clearコード明細();
    cmb区分->setFocus();
}

}  // namespace rivo::masters
