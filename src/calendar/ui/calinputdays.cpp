/*
 * Keeps the calendar's period and lays the grid's day columns out for it. The month steps, a typed
 * start date and the closing day each derive a period and end in showPeriod(), which sets m_days,
 * the period boxes, the columns and the print headings together. The steps and a typed start empty
 * the rows first, while a new closing day keeps them and drops only quantities on days no longer
 * shown. Row changes are noted in the screen's rowsRead() and followed by new totals.
 */
#include "calendar/ui/calinputdays.h"

#include "calendar/calendarperiod.h"
#include "calendar/calendarworktable.h"
#include "calendar/ui/calinput.h"
#include "calendar/ui/calinputtotals.h"
#include "core/context.h"
#include "core/ui/appshell.h"
#include "layouts/frame/printcontext.h"
#include "platform/grid/datagrid.h"
#include "platform/widgets/datebox.h"
#include "platform/widgets/numberbox.h"
#include "platform/widgets/picturebutton.h"
#include "platform/widgets/twips.h"

namespace rivo::calendar {

namespace {
const QString kQuantityCaption = QStringLiteral("数量");
const QString kPriceCaption = QStringLiteral("単価");
}  // namespace

CalInputDays::CalInputDays(CalInput& screen, core::Context& ctx)
    : m_screen(screen), m_ui(screen.ui()), m_ctx(ctx) {
    connect(m_ui.cmdMonBef, &QToolButton::clicked, this, &CalInputDays::cmdMonBef_Click);
    connect(m_ui.cmdMonNext, &QToolButton::clicked, this, &CalInputDays::cmdMonNext_Click);
    connect(m_ui.cmdカラム表示, &QToolButton::clicked, this, &CalInputDays::cmdカラム表示_Click);
    connect(m_ui.txt開始, &widgets::DateBox::left, this, &CalInputDays::startLeft);
    connect(m_ui.customer.txt締日, &widgets::NumberBox::left, this, &CalInputDays::closingDayLeft);
}

void CalInputDays::resetColumns() {
    grid::DataGrid* g = m_ui.Grid明細;
    g->setColumnWidthTwips(kPos商品名, 2160);
    g->setColumnHidden(kPos数量計, true);
    g->setColumnWidthTwips(kPos数量計, 700);
    g->setColumnHidden(kPos単価, false);
    g->setColumnWidthTwips(kPos単価, 700);
    g->setColumnFormat(kPos単価, QStringLiteral("#,###"));
    // The button names the column it would switch to, so 数量 goes with a visible price column.
    // cmdカラム表示_Click() reads its state from this caption, so caption and hidden flags must be set
    // together.
    m_ui.cmdカラム表示->setText(kQuantityCaption);
    for (int k = 0; k < kDayColumns; ++k) {
        g->setColumnWidthTwips(kFirstDayPos + k, CalendarDays::kColumnTwips);
        g->setColumnCaption(kFirstDayPos + k, QString());
        g->setColumnFontSize(kFirstDayPos + k, 12);
    }
}

// No range is checked here; a caller that needs a real day of the month tests it, as cmd元帳_Click()
// does.
std::optional<int> CalInputDays::closingDay() const {
    const auto value = m_ui.customer.txt締日->value();
    if (!value) return std::nullopt;
    return int(value->wholeYen());
}

void CalInputDays::SetDays(std::optional<int> closingDay, const QDate& referenceDate) {
    // An empty closing day is treated as 1.
    showPeriod(DerivedPeriod(closingDay.value_or(1), referenceDate));
}

void CalInputDays::showPeriod(const core::BillingPeriod& period) {
    // A period without a valid start changes nothing: boxes, columns and rows keep the previous
    // one.
    if (!period.start.isValid()) return;
    // Set before the boxes, since the headings below come from it and startLeft() compares the
    // start box with it.
    m_days = CalendarDays(period);
    m_ui.txt開始->setValue(period.start);
    m_ui.txt終了->setValue(period.end);
    grid::DataGrid* g = m_ui.Grid明細;
    QList<bool> shown;
    for (int k = 0; k < CalendarDays::kColumns; ++k) {
        const int col = kFirstDayPos + k;
        shown << m_days.shown(k);
        g->setColumnHidden(col, !m_days.shown(k));
        g->setColumnCaption(col, m_days.heading(k));
        g->setColumnTag(col, m_days.dateText(k));
        g->setColumnHeadingColor(col, m_days.color(k));
    }
    g->resize(widgets::px(m_days.gridWidthTwips()), g->height());
    // The print headings are filled only when the shell has a print context.
    if (m_screen.shell().printContext) m_days.fillHeadings(m_screen.shell().printContext->calendar);
    // A day that is no longer shown must not keep a quantity that would never be posted. An
    // edit the grid cannot write stays pending in its cell, out of the table.
    (void)g->commitEdit();
    // Runs after the commit above, so a quantity just typed on a day now hidden is dropped too.
    // `shown` holds one flag per day column in column order, which must match the days in the
    // table.
    if (m_screen.rowsRead().noteWrite(m_ctx, DropHiddenDays(m_ctx.WorkDb, shown))) {
        g->refresh();
        m_screen.totals().Calcカレンダ明細();
    }
}

QStringList CalInputDays::dayCaptions() const {
    QStringList captions;
    // Hidden days are included, so index k in the list is day column k.
    for (int k = 0; k < CalendarDays::kColumns; ++k) captions << m_days.heading(k);
    return captions;
}

void CalInputDays::setDayFontSize(int k, int points) {
    // `k` counts from 0 at the first day column, so 4 is the fifth day.
    m_ui.Grid明細->setColumnFontSize(kFirstDayPos + k, points);
}

void CalInputDays::clearRows() {
    m_screen.rowsRead().note(m_ctx, Clearカレンダ明細(m_ctx.WorkDb));
    m_ui.Grid明細->refresh();
    m_screen.totals().Calcカレンダ明細();
}

void CalInputDays::stepPeriod(int direction) {
    // The rows are emptied even when the start box is empty and no step can follow.
    clearRows();
    if (m_ui.txt開始->isEmpty()) return;
    showPeriod(StepCalendarPeriod({*m_ui.txt開始->value(), m_ui.txt終了->value().value_or(QDate())},
                                  closingDay(), direction));
}

void CalInputDays::startLeft() {
    // An empty box never equals a date, so emptying it clears the rows, but the columns keep the
    // old period. An unchanged start leaves the rows alone.
    if (m_ui.txt開始->value() == std::optional<QDate>(m_days.period().start)) return;
    clearRows();
    if (m_ui.txt開始->isEmpty()) return;
    // Takes only the typed date; unlike a month step, it passes no closing day.
    showPeriod(TypedStartPeriod(*m_ui.txt開始->value()));
}

// Counts from today, whereas choosing a customer counts from the issue date.
void CalInputDays::closingDayLeft() { SetDays(closingDay(), m_ctx.today()); }

void CalInputDays::cmdカラム表示_Click() {
    // With 数量 on the button, a click hides the price, shows the quantity and changes the caption
    // to 単価; the next click reverses all three.
    const bool toQuantity = m_ui.cmdカラム表示->text() == kQuantityCaption;
    m_ui.cmdカラム表示->setText(toQuantity ? kPriceCaption : kQuantityCaption);
    m_ui.Grid明細->setColumnHidden(kPos単価, toQuantity);
    m_ui.Grid明細->setColumnHidden(kPos数量計, !toQuantity);
}

}  // namespace rivo::calendar
