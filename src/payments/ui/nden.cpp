#include "payments/ui/nden.h"

#include <utility>

#include "core/context.h"
#include "core/messages/showmsg.h"
#include "core/ui/appshell.h"
#include "core/ui/navigation.h"
#include "lookup/common/lookups.h"
#include "payments/openbalances.h"
#include "payments/paymentcustomers.h"
#include "payments/paymentdropdowns.h"
#include "payments/paymentlinetable.h"
#include "payments/paymentposting.h"
#include "payments/paymentreadback.h"
#include "payments/ui/ndencolumns.h"
#include "payments/ui/ndenlines.h"
#include "platform/grid/datagrid.h"
#include "platform/grid/griddropdown.h"
#include "platform/text/datetext.h"
#include "platform/widgets/busypanel.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/keypreview.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/twips.h"

namespace rivo::payments {

namespace {
constexpr int kNameColumn = col::名称;
constexpr int kKindColumn = col::金種;
}  // namespace

Nden::Nden(core::AppShell& shell, lookup::Lookups& lookups)
    : core::ScreenWindow(shell, QString::fromUtf16(kNdenName), QStringLiteral("入金伝票"), 10680,
                         6840),
      m_ctx(shell.ctx),
      m_lookups(lookups) {
    m_rowsRead.note(m_ctx, EnsurePaymentWorkTables(m_ctx.WorkDb));
    // The date's stored payments again, or an empty slip when no date is shown, in tables made
    // again when the work file lost them.
    m_rowsRead.setRefill([this] {
        (void)EnsurePaymentWorkTables(m_ctx.WorkDb);
        txt日付->isEmpty() ? Clear入金伝票() : Read入金伝票();
    });
    buildHeader();
    buildGrid();
    buildButtons();
    lines = new NdenLines(*this, m_ctx);
    wireEvents();
    Forminit();
    Clear入金伝票();
    txt日付->setFocus();
    watchEntries(panel());
}

Nden::~Nden() {
    delete lines;
    // Boxes losing the focus while the window is torn down must not reach its handlers.
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
    delete DD入金名称;
    delete DDグループ名;
    delete DD金種;
}

void Nden::wireEvents() {
    const std::pair<widgets::PictureButton*, void (Nden::*)()> clicks[] = {
        {cmd読込, &Nden::cmd読込_Click},
        {cmdMonBef, &Nden::cmdMonBef_Click},
        {cmdMonNext, &Nden::cmdMonNext_Click},
        {cmd登録, &Nden::cmd登録_Click},
        {cmd削除, &Nden::cmd削除_Click},
        {cmd残高, &Nden::cmd残高_Click},
        {cmdマーク登録, &Nden::cmdマーク登録_Click},
        {cmd元帳, &Nden::cmd元帳_Click},
        {cmd入金一覧, &Nden::cmd入金一覧_Click},
        {cmd顧客参照, &Nden::cmd顧客参照_Click},
        {cmdクリア, &Nden::cmdクリア_Click},
        {cmd戻る, &Nden::goBack},
        {cmdメニュー, &Nden::goToMenu},
        {cmd閉じる, &Nden::closeScreen},
    };
    for (const auto& [button, slot] : clicks) connect(button, &QToolButton::clicked, this, slot);
    connect(cmdHint, &QToolButton::clicked, this, [this] { showHint(); });
    connect(cmd行削除, &QToolButton::clicked, lines, &NdenLines::DeleteLine);
    connect(txt日付, &widgets::DateBox::left, this, &Nden::dateLeft);

    // A function key does what its button does, and nothing while the button is disabled.
    const std::pair<int, widgets::PictureButton*> keys[] = {
        {Qt::Key_F1, cmd戻る}, {Qt::Key_F2, cmdメニュー}, {Qt::Key_F3, cmd顧客参照},
        {Qt::Key_F5, cmd登録}, {Qt::Key_F6, cmd削除},     {Qt::Key_F7, cmd入金一覧},
        {Qt::Key_F8, cmd元帳}, {Qt::Key_F9, cmdクリア},   {Qt::Key_F12, cmd行削除},
    };
    for (const auto& [key, target] : keys)
        this->keys()->map(key, [target] {
            if (target->isEnabled()) target->click();
        });
}

void Nden::Forminit() {
    Grid入金->bindTable(m_ctx.WorkDb, QStringLiteral("w入金伝票"), {}, {}, QStringLiteral("rowid"));
    const QString era = m_ctx.settings.EraDisplaySetting;
    const bool western = text::isWesternEra(era);
    const text::DateBoxFormats formats = text::dateBoxFormats(era);
    txt日付->setEditPattern(formats.edit);
    txt日付->setDisplayPattern(formats.display);
    // Never narrower than a date it shows: the box grows, and its frame with it.
    txt日付->resize(std::max(widgets::px(western ? 1320 : 2340), txt日付->widthForPatterns()),
                    txt日付->height());
    ImFrame3D3->resize(
        std::max(widgets::px(western ? 2050 : 3105), txt日付->geometry().right() + widgets::px(75)),
        ImFrame3D3->height());
    txt日付->setCalendarTitlePattern(formats.calendarTitle);
    // A zero amount shows as an empty cell.
    Grid入金->setColumnFormat(col::入金額, QStringLiteral("#,###"));
}

void Nden::Clear入金伝票() {
    Forminit();
    m_rowsRead.note(m_ctx, ClearPaymentLines(m_ctx.WorkDb));
    Grid入金->refresh();
    txt日付->setToday();
    lines->startReadBack({});
    // A list whose refill fails keeps what it held: nothing is posted from it.
    if (!AddCmdin入金伝票(m_ctx)) core::ShowReadFailed(m_ctx);
    for (grid::GridDropDown* list : {DD入金名称, DDグループ名, DD金種}) list->refresh();
    txt合計->clearValue();
    num入金件数->clearValue();
    setProposalState(false);
    entriesSettled();
}

void Nden::Read入金伝票() {
    if (txt日付->isEmpty()) return;
    // A day that could not be read shows no payments, yet may hold some: nothing is registered
    // until it is read.
    m_rowsRead.note(m_ctx, payments::Read入金伝票(m_ctx, *txt日付->value()));
    lines->startReadBack(*txt日付->value());
    Grid入金->refresh();
    Calc入金伝票();
    Grid入金->setFocus();
    if (Grid入金->rowCount() > 0) Grid入金->setRow(0);
    Grid入金->setCol(kKindColumn);
    // The grid shows the date's stored payments now; the date typed to get them is no entry.
    entriesSettled();
}

void Nden::Calc入金伝票() {
    const PaymentTotals totals = payments::Calc入金伝票(m_ctx);
    txt合計->setValue(totals.total);
    num入金件数->setValue(std::int64_t(totals.count));
}

void Nden::setProposalState(bool proposing) {
    cmd登録->setEnabled(!proposing);
    cmdマーク登録->setEnabled(proposing);
}

void Nden::activated() {
    if (!m_ctx.handover.HandoverPayDate.isValid()) return;
    // Taken once: set back before the load.
    txt日付->setValue(std::exchange(m_ctx.handover.HandoverPayDate, QDate()));
    m_loading = true;
    Read入金伝票();
    m_loading = false;
}

void Nden::dateLeft() {
    // The load moves the focus to the grid, which leaves the box again; a message box or
    // another window taking over is no leaving of the box.
    if (m_loading || !isActiveWindow()) return;
    if (txt日付->isEmpty()) txt日付->setToday();
    if (txt日付->isEmpty()) return;
    cmd読込_Click();
    Grid入金->setCol(kNameColumn);
    setProposalState(false);
}

void Nden::cmd読込_Click() {
    m_loading = true;
    lblMsg->run([this] { Read入金伝票(); });
    m_loading = false;
}

void Nden::stepDay(int days) {
    if (txt日付->isEmpty()) return;
    m_loading = true;
    lblMsg->run([&] {
        txt日付->setValue(txt日付->value()->addDays(days));
        txt合計->clearValue();
        Read入金伝票();
    });
    m_loading = false;
}

void Nden::cmdMonBef_Click() { stepDay(-1); }
void Nden::cmdMonNext_Click() { stepDay(1); }

void Nden::cmd登録_Click() {
    // A cell the grid cannot write keeps its edit; nothing is registered without it.
    if (!Grid入金->commitEdit() || !m_rowsRead.mayUse(m_ctx)) return;
    if (Entry入金伝票(m_ctx, txt日付->value(), txt日付->text(),
                      lines->removedReadBack(txt日付->value())) != PostOutcome::Posted)
        return;
    Clear入金伝票();
    txt日付->setFocus();
}

void Nden::cmd削除_Click() {
    Grid入金->commitEdit();
    if (!m_rowsRead.mayUse(m_ctx, core::RowsRead::Step::Delete)) return;
    if (Delete入金伝票(m_ctx, txt日付->value(), txt日付->text()) != PostOutcome::Posted) return;
    Clear入金伝票();
    txt日付->setFocus();
}

void Nden::cmd残高_Click() {
    Grid入金->commitEdit();
    const std::optional<int> proposed = Read残高(m_ctx);
    Grid入金->refresh();
    if (proposed.value_or(0) > 0) setProposalState(true);
}

void Nden::cmdマーク登録_Click() {
    if (!Grid入金->commitEdit() || !m_rowsRead.mayUse(m_ctx)) return;
    if (Entryマーク伝票(m_ctx, txt日付->value(), txt日付->text()) != PostOutcome::Posted) return;
    Clear入金伝票();
    txt日付->setFocus();
}

void Nden::openList(const QString& screen) {
    if (shell().hasScreen(screen)) core::OpenScreen(shell(), this, screen);
}

void Nden::cmd元帳_Click() {
    const QString name = Grid入金->currentValue(kNameColumn).toString();
    if (name.isEmpty() || txt日付->isEmpty()) return;
    SetListHandover(m_ctx, name, Grid入金->currentValue(col::グループ名).toString(),
                    *txt日付->value());
    openList(QStringLiteral("UriageList"));
}

void Nden::cmd入金一覧_Click() {
    const QDate date = txt日付->value().value_or(QDate());
    const QString name = Grid入金->currentValue(kNameColumn).toString();
    if (name.isEmpty()) {
        m_ctx.handover.HandoverCustomer = QString();
        m_ctx.handover.HandoverDate = date;
    } else {
        // The list shows the payments of a billing target: the line's, when it has one.
        const QString bill = Grid入金->currentValue(col::請求先名).toString();
        if (bill.isEmpty())
            SetListHandover(m_ctx, name, Grid入金->currentValue(col::グループ名).toString(), date);
        else
            SetListHandover(m_ctx, bill, Grid入金->currentValue(col::請求先グループ名).toString(),
                            date);
    }
    openList(QStringLiteral("NyukinList"));
}

void Nden::cmd顧客参照_Click() { lines->lookupCustomer(m_lookups); }

void Nden::cmdクリア_Click() {
    Clear入金伝票();
    txt日付->setFocus();
}

}  // namespace rivo::payments
