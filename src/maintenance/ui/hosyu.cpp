#include "maintenance/ui/hosyu.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <optional>
#include <utility>

#include "conversion/predecessorconversion.h"
#include "core/context.h"
#include "core/messages/showmsg.h"
#include "core/ui/appshell.h"
#include "core/ui/busymessages.h"
#include "core/ui/dialoghelpers.h"
#include "core/ui/navigation.h"
#include "maintenance/balancerecalc.h"
#include "maintenance/bulkdeletion.h"
#include "maintenance/classpropagation.h"
#include "maintenance/customernames.h"
#include "maintenance/hintrestore.h"
#include "maintenance/openingbalancedeletion.h"
#include "maintenance/openingbalanceentry.h"
#include "maintenance/openingbalancetable.h"
#include "maintenance/ui/hosyucolumns.h"
#include "maintenance/ui/hosyulines.h"
#include "platform/archive/removablemedia.h"
#include "platform/grid/datagrid.h"
#include "platform/text/datetext.h"
#include "platform/widgets/busypanel.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/keypreview.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/tabcontrol.h"
#include "platform/widgets/twips.h"

namespace rivo::maintenance {

namespace {

const QString kLoading = QStringLiteral("読込み中です･･･");
const QString kRegistering = QStringLiteral("登録中です･･･");
const QString kDeleting = QStringLiteral("削除中です･･･");
const QString kDefaultApp = QStringLiteral("販売管理Orm");

// Lets the window repaint during a long step without taking the operator's input.
void letWindowRepaint() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

}  // namespace

Hosyu::Hosyu(core::AppShell& shell, lookup::Lookups& lookups)
    : core::ScreenWindow(shell, QString::fromUtf16(kHosyuName), QStringLiteral("保守"), 10800,
                         7635),
      m_ctx(shell.ctx),
      m_lookups(lookups) {
    buildFrame();
    lines = new HosyuLines(*this, m_ctx);
    wireEvents();
    // The registered opening balances again, as the page first shows them.
    m_rowsRead.setRefill([this] {
        const bool loading = std::exchange(m_loading, true);
        Clear売上期首();
        Read売上期首();
        m_loading = loading;
    });
    show();
    m_loading = true;
    CnEntryMsg->run(
        [this] {
            Clear売上期首();
            Read売上期首();
            const QStringList names = AddCmd顧客名(m_ctx);
            if (!names.isEmpty()) cmb顧客->setItems(names);
        },
        kLoading);
    m_loading = false;
    cmbFDD->setCurrentIndex(0);
}

Hosyu::~Hosyu() {
    // Boxes losing the focus while the window is torn down must not reach its handlers.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

// The previous version's dialog opens beside this screen, which stays open and off the stack.
void Hosyu::cmdデータ変換_Click() { shell().showScreen(QStringLiteral("Frmデータ変換")); }

void Hosyu::wireEvents() {
    const std::pair<widgets::PictureButton*, void (Hosyu::*)()> clicks[] = {
        {cmd顧客参照, &Hosyu::cmd顧客参照_Click},
        {cmd登録, &Hosyu::cmd登録_Click},
        {cmd削除, &Hosyu::cmd削除_Click},
        {cmd残高再計算, &Hosyu::cmd残高再計算_Click},
        {cmd区分追加, &Hosyu::cmd区分追加_Click},
        {cmd戻る, &Hosyu::goBack},
        {cmdCnv参照, &Hosyu::cmdCnv参照_Click},
        {cmdCnv読込, &Hosyu::cmdCnv読込_Click},
        {cmdメニュー, &Hosyu::goToMenu},
        {cmd閉じる, &Hosyu::cmd閉じる_Click},
        {cmdデータ変換, &Hosyu::cmdデータ変換_Click},
        {cmdHD書込, &Hosyu::cmdHD書込_Click},
        {cmdHD読込, &Hosyu::cmdHD読込_Click},
        {cmdFD書込, &Hosyu::cmdFD書込_Click},
        {cmdFD読込, &Hosyu::cmdFD読込_Click},
    };
    for (const auto& [button, slot] : clicks) connect(button, &QToolButton::clicked, this, slot);
    for (int i = 0; i < 7; ++i)
        connect(cmd一括削除[i], &QToolButton::clicked, this, [this, i] { cmd一括削除_Click(i); });
    widgets::PictureButton* hints[] = {cmdHint1, cmdHint2, cmdHint3, cmdHint4};
    for (widgets::PictureButton* hint : hints)
        connect(hint, &QToolButton::clicked, this, [this, hint] { showHint(hint->objectName()); });
    connect(txt日付, &widgets::DateBox::left, this, &Hosyu::dateLeft);
    connect(cmbアプリ名, &QComboBox::textActivated, this, &Hosyu::cmbアプリ名_Click);

    keys()->map(Qt::Key_F1, [this] { cmd戻る->click(); });
    keys()->map(Qt::Key_F2, [this] { cmdメニュー->click(); });
    // Esc closes at once: the hint window stays, and the menu is not brought forward.
    keys()->map(Qt::Key_Escape, [this] { close(); });
    mapPageKey(Qt::Key_F3, cmd顧客参照);
    mapPageKey(Qt::Key_F5, cmd登録);
    mapPageKey(Qt::Key_F6, cmd削除);
}

void Hosyu::mapPageKey(int key, widgets::PictureButton* button) {
    keys()->map(key, [this, button] {
        if (SSTab1->currentIndex() == 0 && button->isEnabled()) button->click();
    });
}

void Hosyu::Forminit() {
    Grid明細->bindTable(m_ctx.WorkDb, QStringLiteral("w売上期首"), {}, {}, QStringLiteral("rowid"));
    const QString era = m_ctx.settings.EraDisplaySetting;
    const bool western = text::isWesternEra(era);
    const text::DateBoxFormats formats = text::dateBoxFormats(era);
    ImFrame3D4->resize(widgets::px(western ? 2055 : 3075), ImFrame3D4->height());
    txt日付->resize(widgets::px(western ? 1335 : 2340), txt日付->height());
    // Western dates are typed short and shown with the full year.
    txt日付->setEditPattern(formats.edit);
    txt日付->setDisplayPattern(western ? QStringLiteral("yyyy/mm/dd") : formats.display);
    txt日付->setCalendarTitlePattern(formats.calendarTitle);
    cmbアプリ名->setItems({kDefaultApp, QStringLiteral("販売管理Orma")});
    cmbアプリ名->setText(kDefaultApp);
    txtSrcPath->setText(conversion::presetPath(conversion::Predecessor::Orm));
}

void Hosyu::Clear売上期首() {
    Forminit();
    m_rowsRead.note(m_ctx, Clear売上期首Lines(m_ctx.WorkDb));
    Grid明細->refresh();
    txt日付->setToday();
    txt合計->clearValue();
}

void Hosyu::Read売上期首() {
    const maintenance::OpeningRead read = maintenance::Read売上期首(m_ctx);
    m_rowsRead.note(m_ctx, read.ok);
    Grid明細->refresh();
    Calc売上期首();
    if (Grid明細->rowCount() == 0) return;
    if (read.date) txt日付->setValue(*read.date);
    Grid明細->setFocus();
    Grid明細->setRow(0);
    Grid明細->setCol(col::グループ名);
}

void Hosyu::Calc売上期首() { txt合計->setValue(maintenance::Calc売上期首(m_ctx.WorkDb)); }

void Hosyu::dateLeft() {
    // The read moves the focus to the grid, which leaves the box again; a message box or
    // another window taking over is no leaving of the box.
    if (m_loading || !isActiveWindow()) return;
    m_loading = true;
    Read売上期首();
    m_loading = false;
}

void Hosyu::cmd顧客参照_Click() { lines->lookupCustomer(m_lookups); }

void Hosyu::cmd登録_Click() {
    // A cell the grid cannot write keeps its edit; nothing is registered without it, nor from
    // lines a failed clear left.
    if (!Grid明細->commitEdit() || !m_rowsRead.mayUse(m_ctx)) return;
    m_loading = true;
    StepOutcome outcome;
    OpeningCheck check;
    {
        const core::BusyMessages messages(m_ctx, *CnEntryMsg);
        CnEntryMsg->setText(kRegistering);
        check = Chk売上期首(m_ctx, txt日付->value());
        outcome = check.ok ? Entry売上期首(m_ctx, txt日付->value(),
                                           [this] {
                                               CnEntryMsg->show();
                                               letWindowRepaint();
                                           })
                           : StepOutcome::Refused;
    }
    CnEntryMsg->hide();
    m_loading = false;
    if (outcome == StepOutcome::Done) {
        Clear売上期首();
        txt日付->setFocus();
    } else if (check.missingDate) {
        txt日付->setFocus();
    } else if (check.line >= 0) {
        Grid明細->setFocus();
        Grid明細->setRow(check.line);
    }
}

void Hosyu::cmd削除_Click() {
    Grid明細->commitEdit();
    if (!m_rowsRead.mayUse(m_ctx, core::RowsRead::Step::Delete)) return;
    {
        const core::BusyMessages messages(m_ctx, *CnEntryMsg);
        // The step tells how it went; the page shows its lines whatever it was.
        CnEntryMsg->run([this] { (void)LineDelete(m_ctx); }, kDeleting);
    }
    Grid明細->refresh();
    Calc売上期首();
    Grid明細->setFocus();
    if (Grid明細->rowCount() > 0) Grid明細->setRow(0);
    Grid明細->setCol(col::請求先名);
}

void Hosyu::cmd残高再計算_Click() {
    const auto progress = [this](const QString& name) {
        Msg残高再計算->setText(name + QStringLiteral(" の残高を計算しています"));
        lbl残高計算->setText(name);
        letWindowRepaint();
    };
    // The screen takes no input while the balances are rewritten; it still repaints. The step
    // tells how it went.
    (void)ExecRecalc残高(m_ctx, progress, [this] {
        setEnabled(false);
        Cn残高再計算->show();
        Cn残高再計算->raise();
        letWindowRepaint();
    });
    Cn残高再計算->hide();
    setEnabled(true);
}

void Hosyu::cmd一括削除_Click(int index) {
    static const BulkDeletion buttons[] = {BulkDeletion::AllSlips,  BulkDeletion::AllSlips,
                                           BulkDeletion::AllSlips,  BulkDeletion::AllProducts,
                                           BulkDeletion::CodeLists, BulkDeletion::CustomersAndSlips,
                                           BulkDeletion::Everything};
    // A deletion takes seconds on a large file: the busy panel comes up once the question is
    // answered and goes before any message.
    std::optional<widgets::BusyPanel::Showing> busy;
    const auto started = [&] { busy.emplace(*CnEntryMsg, kDeleting); };
    const core::BusyMessages messages(m_ctx, *CnEntryMsg);
    if (index == 0) {
        if (DelSiteiKokyaku(m_ctx, cmb顧客->text(), started) == StepOutcome::Refused)
            cmb顧客->setFocus();
    } else if (index == 2) {
        (void)RestoreHints(m_ctx);  // tells how it went
    } else if (RunBulkDeletion(m_ctx, buttons[index], started) == StepOutcome::Done &&
               ClearsSlips(buttons[index])) {
        // The counter starts again from 1: the other open screens' proposals are stale.
        shell().storedSlipsChanged(core::StoredSlipsChange::DeletedInBulk);
    }
}

void Hosyu::cmd区分追加_Click() {
    int shown = 0;
    const auto progress = [this, &shown](const QString& name) {
        lblコンバート2->setText(name);
        if (++shown % 100 == 0) letWindowRepaint();
    };
    (void)RunAdd区分(m_ctx, progress, [this] {  // tells how it went
        setEnabled(false);
        Cnコンバート->show();
        Cnコンバート->raise();
        lblコンバートタイトル->setText(QStringLiteral("顧客区分、商品区分の変更"));
        letWindowRepaint();
    });
    Cnコンバート->hide();
    setEnabled(true);
}

void Hosyu::cmbアプリ名_Click() {
    const auto product = conversion::predecessorOf(cmbアプリ名->text());
    txtSrcPath->setText(product ? conversion::presetPath(*product) : QString());
}

void Hosyu::cmdCnv参照_Click() {
    const QVariant folder = core::BrowseFolder(m_ctx);
    const auto product = conversion::predecessorOf(cmbアプリ名->text());
    if (!folder.isValid() || !product) return;
    txtSrcPath->setText(conversion::pathInFolder(*product, folder.toString()));
}

void Hosyu::cmdCnv読込_Click() {
    const auto product = conversion::predecessorOf(cmbアプリ名->text());
    if (!product) return;
    conversion::ConversionView view;
    view.opened = [this] {
        lblコンバートタイトル->setText(QStringLiteral("データコンバート"));
        Cnコンバート->show();
        Cnコンバート->raise();
        letWindowRepaint();
    };
    view.stepText = [this](const QString& text) {
        Lblコンバート->setText(text);
        letWindowRepaint();
    };
    // The row names are not repainted one by one: that would cost more than the rows.
    view.rowName = [this](const QString& name) { lblコンバート2->setText(name); };
    const QString path = txtSrcPath->text();
    // The screen takes no input but the panel's cancel button while the run goes on.
    // The run tells how it went.
    (void)core::RunCancellable(m_ctx, *CnCnvMsg, {}, [&](const auto& pulse) {
        view.alive = [&pulse](const conversion::TakeOverProgress& p) { return pulse(p.text()); };
        return *product == conversion::Predecessor::Orm
                   ? conversion::ConvertOrm(m_ctx, path, view)
                   : conversion::ConvertOrma(m_ctx, path, view);
    });
    Cnコンバート->hide();
    // Whatever the run's outcome, the recalculation is offered as its own button offers it.
    cmd残高再計算_Click();
}

void Hosyu::cmd閉じる_Click() {
    core::CloseHintWindow(shell());
    closeScreen();
}

}  // namespace rivo::maintenance
