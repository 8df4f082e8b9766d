/*
 * Runs the product list screen: products are read into a work table, edited there through the
 * grid, and handed on when the user registers, deletes or prints. m_rowsRead is told how each list
 * read or clear went, and those three actions ask it before they use the rows. Two entry watches
 * follow the list and the detail panel separately. Construction has a fixed order: work tables,
 * controls, grid rules, signals, watches and binding, then a first clear and read.
 */
#include "masters/ui/syohin.h"

#include <QCheckBox>

#include "core/codelists/readcodelist.h"
#include "core/context.h"
#include "core/messages/showmsg.h"
#include "core/ui/appshell.h"
#include "core/ui/entrywatch.h"
#include "layouts/frame/printcontext.h"
#include "layouts/lists/rpt商品リスト.h"
#include "lookup/common/lookups.h"
#include "masters/masterworktables.h"
#include "masters/productlist.h"
#include "masters/ui/productdetailpanel.h"
#include "masters/ui/syohincolumns.h"
#include "masters/ui/syohingrid.h"
#include "platform/grid/datagrid.h"
#include "platform/grid/griddropdown.h"
#include "platform/widgets/busypanel.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/keypreview.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/textbox.h"

namespace rivo::masters {

namespace {
QString textOf(const QVariant& v) { return v.isValid() ? v.toString() : QStringLiteral(""); }
}  // namespace

Syohin::Syohin(core::AppShell& shell, lookup::Lookups& lookups, report::PrintTarget& printer,
               layouts::PrintContext& print)
    : core::ScreenWindow(shell, QString::fromUtf16(kSyohinName), QStringLiteral("商品一覧"), 11985,
                         7080),
      m_ctx(shell.ctx),
      m_lookups(lookups),
      m_printer(printer),
      m_print(print) {
    // The work tables come first because Forminit binds the grid to one of them and the code lists
    // are written into others.
    m_rowsRead.note(m_ctx, EnsureMasterWorkTables(m_ctx.WorkDb));
    buildLayout();
    buildPanels();
    // SyohinGrid connects to the grid in its constructor, so buildLayout must have created the
    // grid by now. It is a QObject child of this screen and is deleted with it.
    m_grid = new SyohinGrid(*this);
    wireEvents();
    m_listEntries = watchEntries(Grid商品マスタ);
    m_detailEntries = watchEntries(Cn商品詳細);
    Forminit();
    // The stored products again, as the list was last read.
    m_rowsRead.setRefill([this] {
        (void)EnsureMasterWorkTables(m_ctx.WorkDb);
        Read商品マスタ();
    });
    // The clear fills the class and order combos, and the read after it takes its filter and sort
    // order from their texts, so the two calls cannot change places.
    Clear商品マスタ();
    Read商品マスタ();
}

Syohin::~Syohin() {
    // Boxes losing the focus while the window is torn down must not reach its handlers.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
    // buildLayout creates the two drop-downs without a parent, so the screen has to delete them
    // itself.
    delete DD商品マスタ区分;
    delete DD単位;
}

void Syohin::wireEvents() {
    // This table takes only handlers without arguments; the checked flag that clicked sends is
    // dropped by connect. Buttons that do more than call one such method are connected below.
    const std::pair<widgets::PictureButton*, void (Syohin::*)()> clicks[] = {
        {cmd読込, &Syohin::Read商品マスタ}, {cmd登録, &Syohin::cmd登録_Click},
        {cmd削除, &Syohin::cmd削除_Click},  {cmd商品参照, &Syohin::cmd商品参照_Click},
        {cmd詳細, &Syohin::cmd詳細_Click},  {cmd新規, &Syohin::cmd新規_Click},
        {cmd戻る, &Syohin::goBack},         {cmdメニュー, &Syohin::goToMenu},
        {cmd閉じる, &Syohin::closeScreen},
    };
    for (const auto& [button, handler] : clicks)
        connect(button, &QToolButton::clicked, this, handler);
    connect(cmdクリア, &QToolButton::clicked, this, [this] {
        Clear商品マスタ();
        Grid商品マスタ->setFocus();
    });
    // This only opens the choice box. cmd印刷サブ_Click does the work once one of the three buttons in
    // it is pressed.
    connect(cmd印刷, &QToolButton::clicked, this, [this] {
        SelEnt->show();
        SelEnt->raise();
    });
    connect(cmdHint, &QToolButton::clicked, this, [this] { showHint(); });
    connect(Cn商品詳細->cmd詳細登録, &QToolButton::clicked, this, &Syohin::cmd詳細登録_Click);
    connect(Cn商品詳細->cmd詳細クリア, &QToolButton::clicked, this, &Syohin::Clear商品詳細);
    connect(Cn商品詳細->cmd詳細閉じる, &QToolButton::clicked, this, [this] {
        Cn商品詳細->hide();
        Grid商品マスタ->setFocus();
    });

    // F3 and F8 press the buttons the key legend spells them over.
    const std::pair<int, widgets::PictureButton*> keyed[] = {
        {Qt::Key_F1, cmd戻る}, {Qt::Key_F2, cmdメニュー}, {Qt::Key_F3, cmd商品参照},
        {Qt::Key_F5, cmd登録}, {Qt::Key_F6, cmd削除},     {Qt::Key_F7, cmd印刷},
        {Qt::Key_F8, cmd詳細}, {Qt::Key_F9, cmdクリア},
    };
    // The key clicks the button instead of calling its handler, so a disabled button ignores its
    // key just as it ignores the mouse.
    for (const auto& [key, button] : keyed) keys()->map(key, [button] { button->click(); });
    keys()->map(Qt::Key_Escape, [this] { close(); });
}

void Syohin::Forminit() {
    Grid商品マスタ->bindTable(m_ctx.WorkDb, QStringLiteral("w商品マスタ"), {}, {},
                              QStringLiteral("rowid"));
    // Keeps the size the panel gave itself, 7515 by 2895, and moves it from the corner to its
    // place over the list.
    Cn商品詳細->setTwipsGeometry(2460, 2460, 7515, 2895);
}

// Empties the list through its work table and only then refreshes the grid, which shows what that
// table holds. The class, unit and order choices are filled again as well. The watch is reset
// last, so that changes made by this method do not count as the user's entries.
void Syohin::Clear商品マスタ() {
    m_rowsRead.note(m_ctx, Clear商品マスタ一覧(m_ctx));
    Grid商品マスタ->refresh();
    Read商品マスタ単位();
    Read商品区分();
    txt商品数->clear();
    cmb表示順->setItems(ProductOrders());
    m_listEntries->reset();
}

void Syohin::Read商品マスタ単位() {
    const QStringList units = core::ReadCodeList(m_ctx.DataDb, QStringLiteral("単位"));
    // The units have two readers: the grid's drop-down lists the work table, while the detail
    // panel's combo takes the string list directly. If the table cannot be filled, the message
    // appears and the combo still gets the units that were read.
    if (!core::FillCodeWorkTable(m_ctx.WorkDb, QStringLiteral("w商品マスタ単位"), units))
        core::ShowReadFailed(m_ctx);
    Cn商品詳細->cmb単位->setItems(units);
    DD単位->refresh();
}

void Syohin::Read商品区分() {
    const QStringList classes = core::ReadCodeList(m_ctx.DataDb, QStringLiteral("商品区分"));
    if (!core::FillCodeWorkTable(m_ctx.WorkDb, QStringLiteral("w商品マスタ区分"), classes))
        core::ShowReadFailed(m_ctx);
    cmb商品区分選択->setItems(classes);
    Cn商品詳細->cmb商品区分->setItems(classes);
    DD商品マスタ区分->refresh();
}

// Reads the list for the class and order now in the combos while the busy panel shows its text.
// The outcome does not end the method: it is noted in m_rowsRead, the count, grid and focus are
// updated either way, and mayUse decides later whether the rows may be used.
void Syohin::Read商品マスタ() {
    CnEntryMsg->run(
        [this] {
            m_rowsRead.note(
                m_ctx, masters::Read商品マスタ(m_ctx, cmb商品区分選択->text(), cmb表示順->text()));
            showCount();
            Grid商品マスタ->refresh();
            Grid商品マスタ->setCol(SyohinColumn::商品区分);
            Grid商品マスタ->setFocus();
        },
        QStringLiteral("読込中です･････"));
    m_listEntries->reset();
}

void Syohin::showCount() { txt商品数->setText(ProductCountText(m_ctx, cmb商品区分選択->text())); }

void Syohin::AddNewRec商品情報() {
    // Without the new line the list stays as the refresh shows it.
    (void)masters::AddNewRec商品情報(m_ctx);
    Grid商品マスタ->refresh();
}

void Syohin::cmd登録_Click() {
    grid::DataGrid* g = Grid商品マスタ;
    // A cell the grid cannot write keeps its edit; nothing is registered without it, nor from
    // a list a failed read left.
    if (!g->commitEdit() || !m_rowsRead.mayUse(m_ctx)) return;
    const bool nameless = !g->currentValue(SyohinColumn::名称).isValid() ||
                          g->currentValue(SyohinColumn::名称).toString().isEmpty();
    // Without a current row, or with an unnamed one that is also the row rowAt(0) gives, there is
    // nothing to register and the focus goes to 読込. If rowAt(0) gives 0, an unnamed row 0 stops
    // here, while an unnamed row 5 goes on to Entry商品マスタ.
    if (g->row() < 0 || (nameless && g->row() == g->rowAt(0))) {
        cmd読込->setFocus();
        return;
    }
    const ProductStepOutcome stored = CnEntryMsg->run(
        [this] { return Entry商品マスタ(m_ctx, true); }, QStringLiteral("登録中です･････"));
    // A declined or failed registration keeps the edits on screen.
    if (stored == ProductStepOutcome::Done) Read商品マスタ();
}

void Syohin::cmd削除_Click() {
    grid::DataGrid* g = Grid商品マスタ;
    if (g->row() < 0) {
        cmd読込->setFocus();
        return;
    }
    // A mark set just now may still be an open edit in its cell, so it is committed before the
    // marked rows are deleted.
    g->commitEdit();
    if (!m_rowsRead.mayUse(m_ctx, core::RowsRead::Step::Delete)) return;
    LineDelete商品マスタ();
    g->setCol(SyohinColumn::商品区分);
    g->setFocus();
}

void Syohin::LineDelete商品マスタ() {
    const ProductStepOutcome outcome = masters::LineDelete商品マスタ(m_ctx);
    // A declined or failed deletion leaves grid and count as they are; after any other outcome
    // both are brought up to date.
    if (outcome == ProductStepOutcome::Declined || outcome == ProductStepOutcome::Failed) return;
    Grid商品マスタ->refresh();
    showCount();
    Grid商品マスタ->setCol(SyohinColumn::商品区分);
}

void Syohin::cmd商品参照_Click() {
    const lookup::ProductChoice choice = m_lookups.lookupProduct(m_ctx);
    grid::DataGrid* g = Grid商品マスタ;
    // The choice overwrites the current row, so without a chosen name or without such a row the
    // grid is left alone.
    if (choice.商品名.isEmpty() || g->row() < 0) return;
    g->setCurrentValue(SyohinColumn::名称, choice.商品名);
    g->setCurrentValue(SyohinColumn::商品区分, choice.商品区分);
    g->setCurrentValue(SyohinColumn::単位, choice.単位);
    g->setCurrentValue(SyohinColumn::単価, choice.単価.toVariant());
    // The yes/no columns work with 1 and 0, the form SyohinGrid also falls back to, so the bool is
    // converted.
    g->setCurrentValue(SyohinColumn::非課税, choice.非課税 ? 1 : 0);
    g->commitEdit();
    g->setFocus();
}

void Syohin::Clear商品詳細() {
    Cn商品詳細->clearBoxes();
    m_detailEntries->reset();
    // Emptying the detail boxes leaves the list as it is, so its count still holds.
}

// Opens the panel for the current row. The boxes are cleared before the row is looked at, so that
// without a row or a name the panel stays empty instead of showing the product from last time. The
// open edit is committed before the cells are read, so the panel gets the values as just typed.
void Syohin::cmd詳細_Click() {
    Cn商品詳細->show();
    Cn商品詳細->raise();
    Clear商品詳細();
    grid::DataGrid* g = Grid商品マスタ;
    g->commitEdit();
    if (g->row() < 0 || !g->currentValue(SyohinColumn::名称).isValid()) return;
    Cn商品詳細->showDetail({textOf(g->currentValue(SyohinColumn::名称)),
                            textOf(g->currentValue(SyohinColumn::商品区分)),
                            textOf(g->currentValue(SyohinColumn::単位)),
                            Money::fromVariant(g->currentValue(SyohinColumn::単価)),
                            textOf(g->currentValue(SyohinColumn::ふりがな)),
                            g->currentValue(SyohinColumn::非課税).toBool(),
                            g->currentValue(SyohinColumn::クイック).toBool()});
    Cn商品詳細->txt品名->setFocus();
}

void Syohin::cmd新規_Click() {
    Cn商品詳細->show();
    Cn商品詳細->raise();
    Clear商品詳細();
    Cn商品詳細->txt品名->setFocus();
}

void Syohin::Entry商品詳細() {
    // The watch is reset only after a successful store; after a failure the boxes still count as
    // entries not yet stored.
    if (!masters::Entry商品詳細(m_ctx, Cn商品詳細->detail())) {
        core::ShowRegisterFailed(m_ctx);
        return;
    }
    m_detailEntries->reset();
}

void Syohin::cmd詳細登録_Click() {
    Entry商品詳細();
    // The new read brings the stored product into the list, provided the class chosen above the
    // list includes it. The panel stays open for the next entry.
    Read商品マスタ();
}

// The index is the button's place in SelEnt: 0 prints, 1 shows the report on screen and 2 cancels.
// The box closes in all three cases.
void Syohin::cmd印刷サブ_Click(int index) {
    SelEnt->hide();
    m_print.list.ListCaption = cmb商品区分選択->text();
    if (index == 2) return;
    Grid商品マスタ->commitEdit();
    if (!m_rowsRead.mayUse(m_ctx, core::RowsRead::Step::Print)) return;
    layouts::rpt商品リスト layout(m_ctx, m_print);
    layout.restart();
    if (index == 0)
        layout.printReport(m_printer, true);
    else
        layout.show(m_printer);
}

}  // namespace rivo::masters
