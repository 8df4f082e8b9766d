/*
 * Marks the days of the current grid row, either from the settings in the day-mark panel or from
 * the delivery pattern stored for the customer and product. Both ways copy the shown row, let a
 * pattern function change the copy, and pass it to CalInputLines::settleRow when that function
 * returns true. The panel's state is read into a MarkPanelState and set back from it, so the
 * pattern functions never touch the widgets.
 */
#include "calendar/ui/calinputmarking.h"

#include "calendar/ui/calinput.h"
#include "calendar/ui/calinputdays.h"
#include "calendar/ui/calinputlines.h"
#include "calendar/ui/daymarkpanel.h"
#include "core/context.h"
#include "core/messages/showmsg.h"
#include "platform/grid/datagrid.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/textbox.h"

namespace rivo::calendar {

CalInputMarking::CalInputMarking(CalInput& screen, core::Context& ctx)
    : m_screen(screen), m_ui(screen.ui()), m_ctx(ctx) {
    connect(m_ui.cmdマーク設定, &QToolButton::clicked, this, &CalInputMarking::cmdマーク設定_Click);
    connect(m_ui.Cn日付マーク->cmdマーク実行, &QToolButton::clicked, this,
            &CalInputMarking::cmdマーク実行_Click);
    connect(m_ui.Cn日付マーク->cmdマーク設定閉じる, &QToolButton::clicked, this,
            &CalInputMarking::cmdマーク設定閉じる_Click);
}

PatternCustomer CalInputMarking::patternCustomer() const {
    return {m_ui.customer.cmb顧客名->text(), m_ui.customer.cmbグループ名->text()};
}

void CalInputMarking::applyRowPattern() {
    CalInputLines& lines = m_screen.lines();
    CalendarRow row = lines.shownRow();
    MarkPanelState state = m_ui.Cn日付マーク->state();
    if (ApplyRowPattern(m_ctx, patternCustomer(), row, m_screen.days().dayCaptions(), state))
        lines.settleRow(row);
    // The state is set back even when the row was not changed, because ApplyRowPattern is given it
    // to work on as well.
    m_ui.Cn日付マーク->setState(state);
}

void CalInputMarking::cmdマーク設定_Click() {
    const grid::DataGrid* g = m_ui.Grid明細;
    if (g->row() < 0 || g->currentValue(kPos商品名).toString().isEmpty()) {
        core::ShowMsg(m_ctx, QStringLiteral("その他"), QStringLiteral("メッセージ"),
                      QStringLiteral("品名が指定されていません。名細部に品名をしてください。"));
        return;
    }
    DayMarkPanel* panel = m_ui.Cn日付マーク;
    MarkPanelState state = panel->state();
    // The weekdays are emptied before the pattern is read, so those of the product shown before do
    // not remain when this one has no pattern. The other settings keep their last values.
    state.weekdays = {};
    panel->show();
    panel->raise();
    panel->txt品名マーク->setText(g->currentValue(kPos商品名).toString());
    Read配達パターン(m_ctx, patternCustomer(), m_screen.lines().shownRow(), state);
    panel->setState(state);
}

// The panel closes and the focus returns to the grid even when no row is current or nothing was
// marked.
void CalInputMarking::cmdマーク実行_Click() {
    if (m_ui.Grid明細->row() >= 0) {
        CalInputLines& lines = m_screen.lines();
        CalendarRow row = lines.shownRow();
        if (MarkRow(m_ctx, patternCustomer(), row, m_screen.days().dayCaptions(),
                    m_ui.Cn日付マーク->state()))
            lines.settleRow(row);
    }
    m_ui.Cn日付マーク->hide();
    m_ui.Grid明細->setFocus();
}

void CalInputMarking::cmdマーク設定閉じる_Click() { m_ui.Cn日付マーク->hide(); }

}  // namespace rivo::calendar
