/*
 * Keeps the totals row in step with the lines and the tax combos, and handles the keys of those
 * combos and of the staff combo. Leaving a tax combo runs Calc明細, which takes the slip from the
 * screen, computes on that copy and shows three results. Leaving the staff combo may register the
 * typed name and reload the list.
 */
#include "slip/ui/udentotals.h"

#include "core/codelists/autoentrycode.h"
#include "core/context.h"
#include "core/ui/dialoghelpers.h"
#include "platform/grid/datagrid.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/tabcontrol.h"
#include "platform/widgets/textbox.h"
#include "slip/sliptotals.h"
#include "slip/ui/uden.h"

namespace rivo::slip {

namespace {

constexpr int kStaffLimit = 40;  // bytes of a staff name

// A hundred lines at the largest amount each: the totals boxes never cut a real total.
const Money kTotalLimit = Money::fromYen(100LL * 9999999999LL);

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

void showMoney(widgets::NumberBox* box, const QString& text) {
    // An empty text clears the box; it is not shown as 0.
    box->setValue(text.isEmpty() ? std::nullopt : Money::parse(text));
}

}  // namespace

UdenTotals::UdenTotals(Uden& screen, core::Context& ctx)
    : QObject(&screen), m_screen(screen), m_ui(screen.ui()), m_ctx(ctx) {
    // The range is the same on both sides of zero, up to 999,999,999,900 yen each way, so a
    // negative total fits too.
    for (widgets::NumberBox* box : {m_ui.txt税抜計, m_ui.txt税計, m_ui.txt合計})
        box->setRange(-kTotalLimit, kTotalLimit);

    // Each tax combo: Enter and Right go on, Left goes back; leaving it recomputes.
    struct Chain {
        widgets::ComboBox* combo;
        QWidget* next;
        QWidget* previous;
    };
    // From cmb税端数, for example, Enter or Right goes to cmb税処理 and Left goes back to cmb税区分.
    const Chain chains[] = {
        {m_ui.customer.cmb税区分, m_ui.customer.cmb税端数, m_ui.Grid明細},
        {m_ui.customer.cmb税端数, m_ui.customer.cmb税処理, m_ui.customer.cmb税区分},
        {m_ui.customer.cmb税処理, m_ui.customer.txtMail, m_ui.customer.cmb税端数},
    };
    for (const Chain& c : chains) {
        // The chain entry is captured by value, because the array is gone once the constructor
        // returns.
        connect(c.combo, &widgets::ComboBox::keyDown, this, [this, c](int key) {
            if (isEnter(key) || key == Qt::Key_Right)
                focusTo(c.next);
            else if (key == Qt::Key_Left)
                focusTo(c.previous);
        });
        connect(c.combo, &widgets::ComboBox::left, this, &UdenTotals::Calc明細);
    }

    widgets::ComboBox* staff = m_ui.customer.cmb担当;
    connect(staff, &widgets::ComboBox::keyDown, this, [this, staff](int key) {
        // Enter on an empty box takes the first name of the list; Right moves on and leaves it
        // empty.
        if (isEnter(key) && staff->text().isEmpty() && staff->count() > 0)
            staff->setText(staff->itemText(0));
        if (isEnter(key) || key == Qt::Key_Right)
            focusTo(m_ui.customer.cmb顧客名);
        else if (key == Qt::Key_Left)
            focusTo(m_ui.txt日付);
    });
    connect(staff, &widgets::ComboBox::left, this, &UdenTotals::staffLeft);
}

void UdenTotals::Calc明細() {
    SalesSlip slip = m_screen.slipFromScreen();
    // The qualifier is needed: inside this class the plain name would find the member function.
    // The local variable slip does not get in the way, since a name before :: is looked up among
    // namespaces and types.
    slip::Calc明細(m_ctx, slip);
    showMoney(m_ui.txt税抜計, slip.txt税抜計);
    showMoney(m_ui.txt税計, slip.txt税計);
    showMoney(m_ui.txt合計, slip.txt合計);
}

void UdenTotals::staffLeft() {
    widgets::ComboBox* staff = m_ui.customer.cmb担当;
    if (!core::CheckTextLength(staff, kStaffLimit)) return;
    // The name is kept in a copy because the reload below empties the box; it is put back
    // afterwards.
    const QString typed = staff->text();
    if (typed.isEmpty() || !m_ctx.settings.AutoEntryStaff) return;
    // When this returns false the list is not reloaded and the typed text simply stays.
    if (!core::AutoEntryCode(m_ctx, QStringLiteral("担当"), typed)) return;
    m_screen.readCodeList(SlipCodeList::Staff);  // empties the shown text
    staff->setText(typed);
}

void UdenTotals::focusTo(QWidget* target) {
    widgets::TabControl* tabs = m_ui.customer.SSTab1;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->widget(i)->isAncestorOf(target)) tabs->setCurrentIndex(i);
    target->setFocus();
}

}  // namespace rivo::slip
