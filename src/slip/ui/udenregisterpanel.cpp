#include "slip/ui/udenregisterpanel.h"

#include "core/context.h"
#include "core/messages/showmsg.h"
#include "core/ui/appshell.h"
#include "core/ui/busymessages.h"
#include "core/ui/navigation.h"
#include "platform/grid/datagrid.h"
#include "platform/widgets/busypanel.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/frame3d.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/tabcontrol.h"
#include "platform/widgets/textbox.h"
#include "slip/slipcheck.h"
#include "slip/slipregistration.h"
#include "slip/ui/uden.h"
#include "slip/ui/udenonscreen.h"
#include "slip/ui/udenreceiptpanel.h"
#include "slipprint/deliveryslipdispatch.h"
#include "slipprint/slipprinting.h"

namespace rivo::slip {

namespace {

const QColor kCalendarSlipRed(255, 0, 0);
const QString kReceiptPaper = QStringLiteral("D-620");
constexpr char16_t kUriageListName[] = u"UriageList";

}  // namespace

UdenRegisterPanel::UdenRegisterPanel(Uden& screen, core::Context& ctx)
    : QObject(&screen), m_screen(screen), m_ui(screen.ui()), m_ctx(ctx) {
    connect(m_ui.cmd登録, &QToolButton::clicked, this, &UdenRegisterPanel::cmd登録_Click);
    connect(m_ui.SelEnt, &core::RegisterChoicePanel::chosen, this,
            &UdenRegisterPanel::cmd登録サブ_Click);
    connect(m_ui.cmb売上伝票用紙, &widgets::ComboBox::left, this, [this] {
        if (m_ui.cmb売上伝票用紙->text() == kReceiptPaper)
            setUpReceiptBlock();
        else
            m_ui.Cn但書->hide();
    });
    connect(m_ui.customer.cmd入金, &QToolButton::clicked, this, &UdenRegisterPanel::cmd入金_Click);
    connect(m_ui.cmd元帳, &QToolButton::clicked, this, &UdenRegisterPanel::cmd元帳_Click);
    connect(m_ui.cmd閉じる, &QToolButton::clicked, this, &UdenRegisterPanel::cmd閉じる_Click);
}

QWidget* UdenRegisterPanel::choiceButton(int index) const { return m_ui.SelEnt->button(index); }

void UdenRegisterPanel::cmd登録_Click() {
    // A number shown in red belongs to a calendar slip: nothing is stored under it.
    if (m_ui.txt伝票番号->foreColor() == kCalendarSlipRed) {
        core::ShowMsg(m_ctx, QStringLiteral("その他"), QStringLiteral("メッセージ"),
                      QStringLiteral("この伝票番号は売上カレンダーで使用されているため登録できま"
                                     "せん。他の番号に変えてください"));
        return;
    }
    m_ui.SelEnt->show();
    m_ui.SelEnt->raise();
    if (m_ui.cmb売上伝票用紙->text() != kReceiptPaper) {
        m_ui.Cn但書->hide();
        return;
    }
    setUpReceiptBlock();
}

void UdenRegisterPanel::setUpReceiptBlock() {
    SetUpReceiptPanel(m_screen, m_ctx, QStringLiteral("D620"));
}

void UdenRegisterPanel::cmd登録サブ_Click(int index) {
    Uden& s = m_screen;
    switch (index) {
        case Register:
            if (!EntryCheck()) {
                m_ui.SelEnt->hide();
                return;
            }
            m_ui.SelEnt->hide();
            Entry売上伝票();
            break;
        case RegisterAndPrint:
        case UndatedPrint:
            if (!EntryCheck()) {
                m_ui.SelEnt->hide();
                return;
            }
            if (!core::MsgEntry(m_ctx, QStringLiteral("確認"),
                                m_ui.customer.cmb顧客名->text() + u' '))
                return;
            m_ui.SelEnt->hide();
            // What was confirmed is registered even when the printer dialog is cancelled.
            printSlip(index == RegisterAndPrint, false);
            Entry売上伝票();
            break;
        case Print:
        case Preview:
            m_ui.SelEnt->hide();
            // A cell the grid cannot write keeps its edit; the slip is not printed without it.
            if (!m_ui.Grid明細->commitEdit() ||
                !s.rowsRead().mayUse(m_ctx, core::RowsRead::Step::Print))
                break;
            s.Calc明細();
            if (!slip::PrintCheck(m_ctx, s.slipFromScreen())) break;
            printSlip(true, index == Preview);
            break;
        case Close:
            m_ui.SelEnt->hide();
            m_ui.txt伝票番号->setFocus();
            break;
        default:
            return;
    }
    m_ui.Cn但書->hide();
}

void UdenRegisterPanel::printSlip(bool withDate, bool preview) {
    core::AppShell& shell = m_screen.shell();
    if (!shell.printTarget || !shell.printContext) return;
    slipprint::SlipPrinting printing{m_ctx, *shell.printContext, *shell.printTarget};
    slipprint::Exec納品書印刷(printing, ShownSlip(m_screen), withDate, preview);
}

bool UdenRegisterPanel::EntryCheck() {
    Uden& s = m_screen;
    // Lines left by a failed read or clear may be another slip's: nothing is registered until
    // a read succeeds.
    if (!s.rowsRead().mayUse(m_ctx)) return false;
    // What the grid still holds in an open cell belongs to the slip, and so do the totals
    // of exactly the lines being registered; a cell the grid cannot write keeps its edit.
    if (!m_ui.Grid明細->commitEdit()) return false;
    s.Calc明細();
    QWidget* focus = nullptr;
    switch (slip::EntryCheck(m_ctx, s.slipFromScreen())) {
        case MissingField::None:
            return true;
        case MissingField::SlipNumber:
            focus = m_ui.txt伝票番号;
            break;
        case MissingField::Date:
            focus = m_ui.txt日付;
            break;
        case MissingField::Customer:
            focus = m_ui.customer.cmb顧客名;
            break;
        case MissingField::FirstLine:
        case MissingField::Totals:
            focus = m_ui.Grid明細;
            break;
        case MissingField::ReadAgain:
            s.Read売上伝票();
            return false;
    }
    m_ui.customer.SSTab1->setCurrentIndex(0);
    focus->setFocus();
    return false;
}

void UdenRegisterPanel::Entry売上伝票() {
    Uden& s = m_screen;
    SalesSlip slip = s.slipFromScreen();
    RegisterOutcome outcome = RegisterOutcome::Failed;
    // The completion, refusal or failure message comes after the busy panel has gone.
    core::RunBusy(m_ctx, *m_ui.CnEntryMsg, QStringLiteral("登録中です････"),
                  [&] { outcome = slip::Entry売上伝票(m_ctx, slip); });
    if (outcome == RegisterOutcome::ReadAgain) s.Read売上伝票();
    // Refused or rolled back: its message is shown and the slip stays for another try.
    if (outcome != RegisterOutcome::Registered) return;
    s.Clear売上伝票(true);
    s.proposeNextNumber();
    m_ui.customer.SSTab1->setCurrentIndex(0);
    m_ui.txt伝票番号->setFocus();
}

void UdenRegisterPanel::cmd入金_Click() {
    if (const auto total = m_ui.txt合計->value()) {
        m_ui.customer.txt入金->setValue(total);
        if (m_ui.num領収証金額->value().value_or(Money()).isZero())
            m_ui.num領収証金額->setValue(total);
    } else {
        m_ui.customer.txt入金->clearValue();
    }
    m_ui.customer.txt入金->setFocus();
    if (m_ui.customer.txt入金日付->isEmpty())
        m_ui.customer.txt入金日付->setValue(m_ui.txt日付->value());
    if (!m_ui.customer.txt入金日付->isEmpty())
        m_ui.Dt領収証日付->setValue(m_ui.customer.txt入金日付->value());
}

void UdenRegisterPanel::cmd元帳_Click() {
    Uden& s = m_screen;
    core::Handover& h = m_ctx.handover;
    h.HandoverCustomer = m_ui.customer.cmb顧客名->text().isEmpty()
                             ? QStringLiteral("")
                             : m_ui.customer.cmb顧客名->text();
    // Without its group a grouped customer would list another billing target.
    h.HandoverGroup = m_ui.customer.cmbグループ名->text().isEmpty()
                          ? QStringLiteral("")
                          : m_ui.customer.cmbグループ名->text();
    h.HandoverDate = m_ui.txt日付->value().value_or(QDate());
    // A closing day outside 1..31 leaves the hand-over as it was.
    if (m_ui.customer.txt締日->isEmpty())
        h.HandoverClosingDay = 0;
    else if (const auto day = m_ui.customer.txt締日->wholeValue(); day >= 1 && day <= 31)
        h.HandoverClosingDay = int(day);
    // The sales list reads the hand-over values when it becomes active.
    const QString salesList = QString::fromUtf16(kUriageListName);
    if (s.shell().hasScreen(salesList)) core::OpenScreen(s.shell(), &s, salesList);
}

void UdenRegisterPanel::cmd閉じる_Click() {
    core::Handover& h = m_ctx.handover;
    h.HandoverDate = QDate();
    h.HandoverCustomer = QStringLiteral("");
    h.HandoverGroup = QStringLiteral("");
    core::CloseHintWindow(m_screen.shell());
    m_screen.closeScreen();
}

}  // namespace rivo::slip
