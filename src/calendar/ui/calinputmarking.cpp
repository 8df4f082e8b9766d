// The calendar grid's cell events (typed day cells, double-click, Delete, entering the grid and
// the product column's input method) and the quick-marking panel over the current row.
#include "calendar/daycell.h"
#include "calendar/rowpatterns.h"
#include "calendar/typedproduct.h"
#include "calendar/ui/calinput.h"
#include "calendar/ui/daymarkpanel.h"
#include "core/context.h"
#include "core/messages/showmsg.h"
#include "core/ui/navigation.h"
#include "platform/grid/datagrid.h"
#include "platform/widgets/beep.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/textbox.h"

namespace rivo::calendar {

namespace {
bool isDayColumn(int col) { return col >= kFirstDayPos && col < kFirstDayPos + kDayColumns; }
}  // namespace

CalendarRow CalInput::shownRow() const {
    CalendarRow row(kCalendarFieldCount);
    for (int pos = 0; pos < kCalendarFieldCount; ++pos) row[pos] = m_ui.Grid明細->currentValue(pos);
    return row;
}

void CalInput::showRow(const CalendarRow& row) {
    for (int pos = 1; pos < kCalendarFieldCount; ++pos)
        if (m_ui.Grid明細->currentValue(pos) != row[pos])
            m_ui.Grid明細->setCurrentValue(pos, row[pos]);
}

QStringList CalInput::dayCaptions() const {
    QStringList captions;
    for (int k = 0; k < CalendarDays::kColumns; ++k) captions << m_days.heading(k);
    return captions;
}

PatternCustomer CalInput::patternCustomer() const {
    return {m_ui.customer.cmb顧客名->text(), m_ui.customer.cmbグループ名->text()};
}

void CalInput::beforeDayUpdate(int col, QVariant& value, bool& cancel) {
    if (!isDayColumn(col)) return;
    // The day fields hold 16-bit whole numbers: anything else is refused and the cell keeps
    // what it held.
    const auto parsed = ParseDayCell(value);
    if (!parsed) {
        m_ui.Grid明細->refuseCell(
            QStringLiteral("日の欄には %1 から %2 までの整数が入ります。前の値のままです。")
                .arg(kDayMin)
                .arg(kDayMax));
        cancel = true;
        return;
    }
    value = *parsed;
}

void CalInput::cellEdited(int col) {
    if (m_ui.Grid明細->row() < 0) return;
    // A picked name is filled once, by productPicked, which follows.
    if (col == kPos商品名 && m_ui.Grid明細->isPicking()) {
        m_namePicked = true;
        return;
    }
    CalendarRow row = shownRow();
    if (isDayColumn(col)) {
        m_ui.Grid明細->setColumnFontSize(col, DayCellEdited(row, col - kFirstDayPos));
        m_ui.Grid明細->setCurrentValue(col, row[col]);
    }
    // A typed name takes the master's product as a picked one does.
    if (col == kPos商品名) FillTypedProduct(m_ctx, row);
    RecalcRow(row);
    showRow(row);
    m_ui.Grid明細->commitEdit();
    Calcカレンダ明細();
}

void CalInput::cellDoubleClicked() {
    if (m_ui.Grid明細->row() < 0) return;
    CalendarRow row = shownRow();
    const bool recalc = DoubleClickCell(row, m_ui.Grid明細->col());
    m_ui.Grid明細->setCurrentValue(m_ui.Grid明細->col(), row[m_ui.Grid明細->col()]);
    if (recalc) cellEdited(m_ui.Grid明細->col() < kFirstDayPos ? kPos商品名 : kPos数量計);
}

void CalInput::gridKeyDown(int& key) {
    if (key != Qt::Key_Delete || m_ui.Grid明細->row() < 0) return;
    // The cell is emptied without recalculation; registration and printing recompute.
    if (m_ui.Grid明細->col() != kPos行番号)
        m_ui.Grid明細->setCurrentValue(m_ui.Grid明細->col(), QVariant());
    key = 0;
}

void CalInput::followIme() {
    // The product column takes Japanese names; every other column takes numbers.
    core::SetImeOpen(shell(), m_ui.Grid明細, m_ui.Grid明細->col() == kPos商品名);
}

void CalInput::gridFocusIn() {
    followIme();
    if (m_ui.customer.cmb敬称->text().isEmpty() && m_ui.customer.cmb敬称->count() > 0)
        m_ui.customer.cmb敬称->setText(m_ui.customer.cmb敬称->itemText(0));
}

void CalInput::cmdマーク設定_Click() {
    if (m_ui.Grid明細->row() < 0 || m_ui.Grid明細->currentValue(kPos商品名).toString().isEmpty()) {
        core::ShowMsg(m_ctx, QStringLiteral("その他"), QStringLiteral("メッセージ"),
                      QStringLiteral("品名が指定されていません。名細部に品名をしてください。"));
        return;
    }
    MarkPanelState state = m_ui.Cn日付マーク->state();
    state.weekdays = {};
    m_ui.Cn日付マーク->show();
    m_ui.Cn日付マーク->raise();
    m_ui.Cn日付マーク->txt品名マーク->setText(m_ui.Grid明細->currentValue(kPos商品名).toString());
    Read配達パターン(m_ctx, patternCustomer(), shownRow(), state);
    m_ui.Cn日付マーク->setState(state);
}

void CalInput::cmdマーク実行_Click() {
    if (m_ui.Grid明細->row() >= 0) {
        CalendarRow row = shownRow();
        if (MarkRow(m_ctx, patternCustomer(), row, dayCaptions(), m_ui.Cn日付マーク->state())) {
            showRow(row);
            m_ui.Grid明細->commitEdit();
            Calcカレンダ明細();
        }
    }
    m_ui.Cn日付マーク->hide();
    m_ui.Grid明細->setFocus();
}

void CalInput::cmdマーク設定閉じる_Click() { m_ui.Cn日付マーク->hide(); }

}  // namespace rivo::calendar
