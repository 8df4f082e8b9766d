/*
 * Runs the customer list window: a grid bound to the work table w顧客一覧, with panels for details and
 * print choices. A read fills that table by the chosen 区分 and order, then refreshes the grid and
 * the count; marks are written to the same table. m_listRows is told how each clear, read and
 * mark-all went, and holds the handler that fills the list again. Buttons and function keys end in
 * the same handlers, some keys acting by whether the detail panel is visible.
 */
#include "masters/ui/kokyaku.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>

#include "core/codelists/readcodelist.h"
#include "core/context.h"
#include "core/messages/showmsg.h"
#include "core/ui/appshell.h"
#include "core/ui/entrywatch.h"
#include "core/ui/navigation.h"
#include "masters/cellrules.h"
#include "masters/customerlist.h"
#include "masters/masterworktables.h"
#include "masters/ui/customerdetailpanel.h"
#include "masters/ui/productdetailpanel.h"
#include "masters/ui/tackform2601.h"
#include "platform/grid/datagrid.h"
#include "platform/widgets/busypanel.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/keypreview.h"
#include "platform/widgets/optionarray.h"
#include "platform/widgets/picturebutton.h"

namespace rivo::masters {

Kokyaku::Kokyaku(core::AppShell& shell, lookup::Lookups& lookups, report::PrintTarget& printer,
                 layouts::PrintContext& print)
    : core::ScreenWindow(shell, QString::fromUtf16(kKokyakuName), QStringLiteral("顧客情報"), 11985,
                         7470),
      m_ctx(shell.ctx),
      m_lookups(lookups),
      m_printer(printer),
      m_print(print) {
    // A failure is reported, and the window still opens.
    if (!EnsureMasterWorkTables(m_ctx.WorkDb)) core::ShowReadFailed(m_ctx);
    buildLayout();
    m_customerEntries = watchEntries(Cn顧客詳細);
    m_productEntries = watchEntries(Cn商品詳細);
    wireEvents();
    wireDetail();
    mapKeys();
    m_listRows.setRefill([this] {
        (void)EnsureMasterWorkTables(m_ctx.WorkDb);
        Read顧客一覧();
    });
    // The list is filled and read once: its table is emptied before the grid is bound to it.
    m_listRows.note(m_ctx, masters::Clear顧客一覧(m_ctx));
    Forminit();
    // Fills the order combo and leaves it without a choice, before the read takes its text.
    resetListPanel();
    Read顧客一覧();
    // The position lives in the shared context and not in this window, so it is set back each time
    // the window is opened.
    m_ctx.handover.TackStartPos = 0;
    SetComb顧客();
}

Kokyaku::~Kokyaku() {
    // Boxes losing the focus while the window is torn down must not reach its handlers.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
    // The form is a top-level window of its own, so it is closed here and does not stay behind.
    if (TackForm2601* form = tackForm()) form->close();
}

// Looks through the open windows instead of keeping a pointer that could outlive the form. The
// result is null when none is visible.
TackForm2601* Kokyaku::tackForm() const {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<TackForm2601*>(w); form && form->isVisible()) return form;
    return nullptr;
}

void Kokyaku::wireEvents() {
    // The table takes handlers without arguments; calls that need one, such as the mark-all flag,
    // are wired by lambdas below it.
    const std::pair<widgets::PictureButton*, void (Kokyaku::*)()> clicks[] = {
        {cmd読込, &Kokyaku::Read顧客一覧},
        {cmdクリア, &Kokyaku::Clear顧客一覧},
        {cmd削除, &Kokyaku::Delete顧客削除},
        {cmd詳細, &Kokyaku::cmd詳細_Click},
        {cmd顧客参照, &Kokyaku::cmd顧客参照_Click},
        {cmd印刷, &Kokyaku::cmd印刷_Click},
        {cmd印刷開始, &Kokyaku::cmd印刷開始_Click},
        {cmd選択閉じる, &Kokyaku::cmd選択閉じる_Click},
        {cmdオプション, &Kokyaku::cmdオプション_Click},
        {cmd戻る, &Kokyaku::goBack},
        {cmdメニュー, &Kokyaku::goToMenu},
        {cmd閉じる, &Kokyaku::closeScreen},
    };
    for (const auto& [button, handler] : clicks)
        connect(button, &QToolButton::clicked, this, handler);
    connect(cmd全選択, &QToolButton::clicked, this, [this] { OnOff顧客リスト(true); });
    connect(cmd全解除, &QToolButton::clicked, this, [this] { OnOff顧客リスト(false); });
    connect(cmdHint, &QToolButton::clicked, this, [this] { showHint(); });

    grid::DataGrid* g = Grid顧客一覧;
    connect(g, &grid::DataGrid::focusIn, this,
            [this] { core::SetImeOpen(shell(), Grid顧客一覧, false); });
    // The typed character is replaced by a null one, so typing does not reach the cells.
    connect(g, &grid::DataGrid::keyPress, this, [](QChar& ch) { ch = QChar(); });
    connect(g, &grid::DataGrid::doubleClicked, this, [this] {
        grid::DataGrid* g = Grid顧客一覧;
        if (g->row() < 0) return;
        g->setCurrentValue(0, ToggledCodeCheck(g->currentValue(0)));
        g->commitEdit();
    });
    connect(g, &grid::DataGrid::beforeColUpdate, this,
            [](int col, const QVariant&, QVariant& value, bool& cancel) {
                if (col != 0) return;
                const auto checked = CheckCellValue(value);
                // A value that is no mark cancels the update. The optional is then empty, so
                // value_or supplies 0 instead of reading it.
                cancel = !checked;
                value = checked.value_or(QVariant(0));
            });
}

void Kokyaku::mapKeys() {
    // F5, F6, F8, F9, F11 and F12 act by whether the detail panel is shown.
    auto byPanel = [this](widgets::PictureButton* hidden, widgets::PictureButton* shown) {
        // Visibility is checked at each key press, not when the key is mapped. A null button means
        // the key does nothing in that state: F6 clicks cmd削除 while the panel is hidden and is
        // idle while it is shown.
        return [this, hidden, shown] {
            widgets::PictureButton* b = Cn顧客詳細->isVisible() ? shown : hidden;
            if (b) b->click();
        };
    };
    keys()->map(Qt::Key_F1, [this] { cmd戻る->click(); });
    keys()->map(Qt::Key_F2, [this] { cmdメニュー->click(); });
    keys()->map(Qt::Key_F3, [this] { cmd顧客参照->click(); });
    // F5 is written out because with the panel hidden it moves the focus and clicks no button,
    // which byPanel cannot express.
    keys()->map(Qt::Key_F5, [this] {
        if (Cn顧客詳細->isVisible())
            Cn顧客詳細->cmd登録->click();
        else
            Grid顧客一覧->setFocus();
    });
    keys()->map(Qt::Key_F6, byPanel(cmd削除, nullptr));
    keys()->map(Qt::Key_F7, [this] { cmd印刷->click(); });
    keys()->map(Qt::Key_F8, byPanel(cmd詳細, nullptr));
    // The panel's button pointer is read now, while mapping, so buildLayout has to have run
    // before.
    keys()->map(Qt::Key_F9, byPanel(cmdクリア, Cn顧客詳細->cmd顧客詳細クリア));
    keys()->map(Qt::Key_F11, byPanel(cmd全選択, nullptr));
    keys()->map(Qt::Key_F12, byPanel(cmd全解除, nullptr));
}

void Kokyaku::Forminit() {
    Cn印刷選択->setTwipsGeometry(3720, 2940, 4200, 2940);
    Cn顧客詳細->setTwipsGeometry(1980, 1860, 8760, 5160);
    Cn商品詳細->setTwipsGeometry(360, 360, 7515, 2895);
    Grid顧客一覧->bindTable(m_ctx.WorkDb, QStringLiteral("w顧客一覧"), {}, {},
                            QStringLiteral("rowid"));
}

void Kokyaku::setListButtons(bool enabled) {
    for (widgets::PictureButton* b : {cmdクリア, cmd詳細, cmd削除, cmd全解除, cmd全選択, cmd読込})
        b->setEnabled(enabled);
    // Stays usable even when the other list buttons are switched off.
    cmd顧客参照->setEnabled(true);
}

void Kokyaku::Clear顧客一覧() {
    m_listRows.note(m_ctx, masters::Clear顧客一覧(m_ctx));
    Grid顧客一覧->refresh();
    resetListPanel();
}

void Kokyaku::resetListPanel() {
    Cn顧客詳細->hide();
    lbl顧客数->clear();
    Cn顧客詳細->cmb顧客区分->setEditText(QString());
    Cn顧客詳細->Chkクイック->setChecked(false);
    setListButtons(true);
    // Both lists are read again on every reset, so codes stored since then appear in the product
    // panel.
    Read商品区分詳細();
    Read単位詳細();
    cmb表示順->setItems(CustomerOrders());
    cmb表示順->setCurrentIndex(-1);
}

void Kokyaku::Read顧客一覧() {
    lblMsg->run(
        [this] {
            const std::optional<int> listed =
                masters::Read顧客一覧(m_ctx, cmb顧客区分選択->text(), cmb表示順->text());
            // An empty optional stands for a read that failed, which is different from 0 customers
            // listed. showCount gets it unchanged so that its text can tell the two apart.
            m_listRows.note(m_ctx, listed.has_value());
            Grid顧客一覧->refresh();
            showCount(listed);
            Grid顧客一覧->setFocus();
        },
        QStringLiteral("読み込み中です･････"));
}

void Kokyaku::showCount(std::optional<int> listed) {
    lbl顧客数->setText(CustomerCountText(listed, CountCustomers(m_ctx)));
}

void Kokyaku::OnOff顧客リスト(bool flag) {
    // An open mark is written before the mass change, so it cannot land on top of it afterwards.
    Grid顧客一覧->commitEdit();
    // Marks the table keeps show as they are after the refresh below.
    m_listRows.noteWrite(m_ctx, masters::OnOff顧客リスト(m_ctx, flag));
    Grid顧客一覧->refresh();
    Grid顧客一覧->moveFirst();
    Grid顧客一覧->setFocus();
}

// Stops at the first match, and a null group matches any group. With the same name in row 2 under
// group X and in row 5 under group Y, a null group selects row 2 and group Y selects row 5.
void Kokyaku::SetFocusTargetLine顧客リスト(const QString& name, const QVariant& group) {
    grid::DataGrid* g = Grid顧客一覧;
    for (int r = 0; r < g->rowCount(); ++r) {
        const bool sameGroup = group.isNull() || g->value(r, 2).toString() == group.toString();
        if (sameGroup && g->text(r, 1) == name) {
            g->setRow(r);
            return;
        }
    }
    // No such row: the grid stands past its last row.
    g->setRow(-1);
}

void Kokyaku::SetComb顧客() {
    const struct {
        const char16_t* kind;
        QList<widgets::ComboBox*> combos;
    } lists[] = {
        {u"敬称", {Cn顧客詳細->cmb敬称}},
        {u"グループ名", {Cn顧客詳細->cmbグループ名}},
        {u"顧客区分", {Cn顧客詳細->cmb顧客区分, cmb顧客区分選択}},
    };
    // Each list is read once and may serve several combos, as 顧客区分 does for the panel and the list
    // filter. Filling an empty Qt combo box can select its first item, so the selection and the
    // text are cleared after setItems, not before.
    for (const auto& list : lists) {
        const QStringList values = core::ReadCodeList(m_ctx.DataDb, QString::fromUtf16(list.kind));
        for (widgets::ComboBox* combo : list.combos) {
            combo->setItems(values);
            combo->setCurrentIndex(-1);
            combo->setEditText(QString());
        }
    }
}

void Kokyaku::Read商品区分詳細() {
    // Unlike SetComb顧客, this leaves the selection as setItems sets it.
    Cn商品詳細->cmb商品区分->setItems(core::ReadCodeList(m_ctx.DataDb, QStringLiteral("商品区分")));
}

void Kokyaku::Read単位詳細() {
    Cn商品詳細->cmb単位->setItems(core::ReadCodeList(m_ctx.DataDb, QStringLiteral("単位")));
}

}  // namespace rivo::masters
