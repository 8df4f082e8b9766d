/*
 * Runs the customer block of the calendar: it fills the block's lists, moves the focus by key and
 * loads or empties the customer. Most steps start when a box is left, so moving the focus is what
 * triggers them. Leaving the group box decides which names are listed, and leaving the name box
 * looks the customer up under that group, then passes the closing day to the day columns and has
 * the totals recalculated. The lookup buttons and the postal code go to helpers outside this
 * class.
 */
#include "calendar/ui/calinputcustomer.h"

#include "calendar/calendarcustomers.h"
#include "calendar/ui/calinput.h"
#include "calendar/ui/calinputdays.h"
#include "calendar/ui/calinputtotals.h"
#include "core/codelists/readcodelist.h"
#include "core/context.h"
#include "core/ui/dialoghelpers.h"
#include "lookup/common/lookups.h"
#include "lookup/common/ui/customerblocklookups.h"
#include "masters/customernames.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/textbox.h"

namespace rivo::calendar {

namespace {

constexpr int kNameLimit = 50;  // bytes of a customer name

}  // namespace

// The block keeps a reference to the screen's controls and connects to them at once, so the screen
// must have built them before creating it.
CalInputCustomer::CalInputCustomer(CalInput& screen, core::Context& ctx, lookup::Lookups& lookups)
    : m_screen(screen), m_ui(screen.ui()), m_ctx(ctx), m_lookups(lookups) {
    const core::CustomerTabs& c = m_ui.customer;
    connect(m_ui.cmd顧客参照, &QToolButton::clicked, this, &CalInputCustomer::cmd顧客参照_Click);
    connect(m_ui.cmd請求先参照, &QToolButton::clicked, this,
            &CalInputCustomer::cmd請求先参照_Click);
    connect(c.cmd郵便, &QToolButton::clicked, this, &CalInputCustomer::cmd郵便_Click);
    connect(c.cmbグループ名, &widgets::ComboBox::left, this, &CalInputCustomer::groupLeft);
    connect(c.cmb顧客名, &widgets::ComboBox::left, this, &CalInputCustomer::chooseCustomer);
    connect(c.txt郵便番号, &widgets::TextBox::left, this, &CalInputCustomer::postalCodeLeft);
    wireKeys();
}

void CalInputCustomer::wireKeys() {
    // Enter or Right moves on through the block, Left back; leaving a box runs its own step
    // (leaving the customer box loads the customer).
    const auto isEnter = [](int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; };
    // `back` may be null, and Left then does nothing in that box.
    const auto moves = [this, isEnter](widgets::ComboBox* box, QWidget* next, QWidget* back) {
        connect(box, &widgets::ComboBox::keyDown, this, [=, this](int key) {
            // Enter on an empty box with a list takes the list's first entry.
            if (isEnter(key) && (box == m_ui.customer.cmb担当 || box == m_ui.customer.cmb敬称) &&
                box->text().isEmpty() && box->count() > 0)
                box->setText(box->itemText(0));
            // Not an alternative to the fill above: one Enter on an empty staff or title box both
            // takes the first entry and moves on.
            if (isEnter(key) || key == Qt::Key_Right)
                next->setFocus();
            else if (key == Qt::Key_Left && back)
                back->setFocus();
        });
    };
    // Enter goes from staff straight to the customer name and passes over the group box, which
    // itself leads on to the name.
    moves(m_ui.customer.cmb担当, m_ui.customer.cmb顧客名, m_ui.txt日付);
    moves(m_ui.customer.cmbグループ名, m_ui.customer.cmb顧客名, m_ui.customer.cmb担当);
    moves(m_ui.customer.cmb顧客名, m_ui.customer.txtふりがな, nullptr);
    moves(m_ui.customer.cmb敬称, m_ui.customer.txt郵便番号, m_ui.customer.txtふりがな);
}

void CalInputCustomer::readCodeLists() {
    const auto fill = [this](widgets::ComboBox* combo, const QString& kind) {
        combo->setItems(core::ReadCodeList(m_ctx.DataDb, kind));
    };
    const core::CustomerTabs& c = m_ui.customer;
    fill(c.cmbグループ名, QStringLiteral("グループ名"));
    // Refills the name list with customers without a group, even while a group stands in its box.
    AddCmd顧客名();
    fill(c.cmb顧客区分, QStringLiteral("顧客区分"));
    fill(c.cmb敬称, QStringLiteral("敬称"));
    fill(c.cmb担当, QStringLiteral("担当"));
    fill(m_ui.cmb但書, QStringLiteral("但書"));
}

void CalInputCustomer::AddCmd顧客名() {
    // When the names cannot be had, the list keeps its present entries instead of going empty.
    if (const auto names =
            masters::QuickCustomerNames(m_ctx, masters::QuickCustomers::WithoutGroup))
        m_ui.customer.cmb顧客名->setItems(*names);
}

void CalInputCustomer::Readグループ顧客名() {
    const QString group = m_ui.customer.cmbグループ名->text();
    // An empty group leaves the name list unchanged.
    if (group.isEmpty()) return;
    m_ui.customer.cmb顧客名->setItems(masters::GroupCustomerNames(m_ctx, group));
}

void CalInputCustomer::groupLeft() {
    // Leaving the box with the group already listed does not read the names again. A forgotten
    // group equals no text, not even an empty one, so the first leave after forgetListedGroup()
    // passes this check.
    if (m_listedGroup == m_ui.customer.cmbグループ名->text()) return;
    m_listedGroup = m_ui.customer.cmbグループ名->text();
    Readグループ顧客名();
}

void CalInputCustomer::Clear個人情報_売上伝票() {
    core::clearCustomer(m_ui.customer, m_ctx.settings, core::GroupBox::Typed);
    // Emptying the customer here also empties the receipt it would have printed.
    m_ui.Dt領収証日付->clearValue();
    m_ui.num領収証金額->clearValue();
    m_ui.num領収書番号MAX->clearValue();
}

void CalInputCustomer::chooseCustomer() {
    // A name over 50 bytes stops here, before any lookup, and the rest of the block stays as it
    // was.
    if (!core::CheckTextLength(m_ui.customer.cmb顧客名, kNameLimit)) return;
    const QString name = m_ui.customer.cmb顧客名->text();
    // Emptying the name box and leaving it empties the whole customer, receipt boxes included.
    if (name.isEmpty()) {
        Clear個人情報_売上伝票();
        return;
    }
    // The period is derived from the slip's issue date; today stands in when that box is empty.
    const QDate reference = m_ui.txt日付->value().value_or(m_ctx.today());
    CalInputDays& days = m_screen.days();
    // The lookup must come before showCustomer(), which takes the customer from
    // m_ctx.CurrentCustomer.
    if (FindCalendarCustomer(m_ctx, name, m_ui.customer.cmbグループ名->text())) {
        core::showCustomer(m_ui.customer, m_ctx.CurrentCustomer, core::GroupBox::Typed);
        // closingDay() is read after the block has been filled, because its box belongs to that
        // block.
        days.SetDays(days.closingDay(), reference);
        // The customer's tax choices decide the totals shown, as choosing them by hand does.
        m_screen.totals().Calcカレンダ明細();
    } else {
        // A name that is not found is no error: what was typed stays. The period is derived again
        // only when both the closing day and the issue date are filled, otherwise the columns stay
        // as they are.
        m_ui.num指定数量->setValue(std::int64_t(1));
        if (days.closingDay() && !m_ui.txt日付->isEmpty())
            days.SetDays(days.closingDay(), reference);
    }
}

// This handler and the three below only pass the block on, so a change to what a lookup fills
// belongs in the helper it calls.
void CalInputCustomer::cmd顧客参照_Click() {
    lookup::LookUpBlockCustomer(m_ctx, m_lookups, m_ui.customer);
}

void CalInputCustomer::cmd請求先参照_Click() {
    lookup::LookUpBlockBillingTarget(m_ctx, m_lookups, m_ui.customer);
}

void CalInputCustomer::cmd郵便_Click() {
    lookup::PickBlockPostalAddress(m_ctx, m_lookups, m_ui.customer);
}

void CalInputCustomer::postalCodeLeft() {
    lookup::FillBlockAddressFromPostalCode(m_ctx, m_ui.customer);
}

}  // namespace rivo::calendar
