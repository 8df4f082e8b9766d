#include "calendar/ui/calinputtotals.h"

#include "calendar/calendartotals.h"
#include "calendar/calendarworktable.h"
#include "calendar/ui/calinput.h"
#include "calendar/ui/calinputdays.h"
#include "calendar/ui/calinputlines.h"
#include "core/context.h"
#include "platform/grid/datagrid.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/numberbox.h"

namespace rivo::calendar {

CalInputTotals::CalInputTotals(CalInput& screen, core::Context& ctx)
    : m_screen(screen), m_ui(screen.ui()), m_ctx(ctx) {
    // The boxes show the totals exactly as they are formed: registration refuses one beyond
    // the limit, and a box that cut it short would show another slip than the one refused.
    for (widgets::NumberBox* box : {m_ui.txt税抜計, m_ui.txt税計, m_ui.txt合計, m_ui.num数量計})
        box->setRange(-Money::max(), Money::max());
    const core::CustomerTabs& c = m_ui.customer;
    for (widgets::ComboBox* tax : {c.cmb税区分, c.cmb税端数, c.cmb税処理})
        connect(tax, &widgets::ComboBox::left, this, &CalInputTotals::Calcカレンダ明細);
}

void CalInputTotals::Calcカレンダ明細() {
    // Rows that cannot be read total nothing; registering them is refused on its own read.
    QList<CalendarRow> rows = ReadCalendarRows(m_ctx.WorkDb).value_or(QList<CalendarRow>());
    // The row being edited counts as the grid shows it.
    const int line = m_screen.lines().currentLine();
    if (line >= 1 && line <= rows.size())
        for (int pos = 0; pos < kCalendarFieldCount; ++pos)
            rows[line - 1][pos] = m_ui.Grid明細->currentValue(pos);
    const core::CustomerTabs& c = m_ui.customer;
    const CalendarTotals totals =
        calendar::Calcカレンダ明細(m_ctx, rows, m_screen.days().days(),
                                   {c.cmb税区分->text(), c.cmb税処理->text(), c.cmb税端数->text()});
    if (totals.数量計)
        m_ui.num数量計->setValue(*totals.数量計);
    else
        m_ui.num数量計->clearValue();
    m_ui.txt税抜計->setValue(totals.税抜計);
    m_ui.txt税計->setValue(totals.税計);
    m_ui.txt合計->setValue(totals.合計);
}

void CalInputTotals::clear() {
    for (widgets::NumberBox* box : {m_ui.txt税抜計, m_ui.txt税計, m_ui.txt合計, m_ui.num数量計})
        box->clearValue();
}

}  // namespace rivo::calendar
