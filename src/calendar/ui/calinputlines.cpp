/*
 * Turns what happens in the calendar grid into changes of the current row, the work table and the
 * totals. A cell edit takes a copy of the row, lets the calendar functions alter and recalculate
 * it, and hands it to settleRow, which shows it, commits it and then totals. Inserting, deleting
 * and clearing work on the table itself and go through changeRows, which commits before the change
 * and refreshes after it. A drop-down pick arrives as two grid events, joined by m_namePicked so
 * that the product is filled in once.
 */
#include "calendar/ui/calinputlines.h"

#include "calendar/daycell.h"
#include "calendar/typedproduct.h"
#include "calendar/ui/calinput.h"
#include "calendar/ui/calinputmarking.h"
#include "calendar/ui/calinputtotals.h"
#include "core/context.h"
#include "core/messages/showmsg.h"
#include "core/ui/navigation.h"
#include "lookup/common/lookups.h"
#include "masters/productnames.h"
#include "platform/grid/datagrid.h"
#include "platform/grid/griddropdown.h"
#include "platform/widgets/combobox.h"
#include "platform/widgets/picturebutton.h"

namespace rivo::calendar {

namespace {
// The upper bound is excluded, so for a column accepted here col - kFirstDayPos runs from 0 to
// kDayColumns - 1, the day index DayCellEdited is given.
bool isDayColumn(int col) { return col >= kFirstDayPos && col < kFirstDayPos + kDayColumns; }
}  // namespace

// The controls must already be built, because the constructor connects to them straight away.
CalInputLines::CalInputLines(CalInput& screen, core::Context& ctx, lookup::Lookups& lookups)
    : m_screen(screen), m_ui(screen.ui()), m_ctx(ctx), m_lookups(lookups) {
    grid::DataGrid* g = m_ui.Grid明細;
    connect(m_ui.cmd数量クリア, &QToolButton::clicked, this, &CalInputLines::cmd数量クリア_Click);
    connect(m_ui.cmd商品, &QToolButton::clicked, this, &CalInputLines::cmd商品_Click);
    connect(m_ui.cmd行削除, &QToolButton::clicked, this, &CalInputLines::DeleteLine);
    connect(m_ui.cmd行挿入, &QToolButton::clicked, this, &CalInputLines::InsertLine);
    connect(g, &grid::DataGrid::afterColUpdate, this, &CalInputLines::cellEdited);
    connect(g, &grid::DataGrid::dropDownPicked, this, &CalInputLines::productPicked);
    // Leaving the grid writes the pending edit, so that a button clicked next finds it in the
    // table.
    connect(g, &grid::DataGrid::focusOut, this, [g] { g->commitEdit(); });
    connect(g, &grid::DataGrid::beforeColUpdate, this,
            [this](int col, const QVariant&, QVariant& value, bool& cancel) {
                beforeDayUpdate(col, value, cancel);
            });
    connect(g, &grid::DataGrid::doubleClicked, this, &CalInputLines::cellDoubleClicked);
    connect(g, &grid::DataGrid::keyDown, this,
            [this](int& key, Qt::KeyboardModifiers) { gridKeyDown(key); });
    connect(g, &grid::DataGrid::focusIn, this, &CalInputLines::gridFocusIn);
    connect(g, &grid::DataGrid::rowColChange, this, &CalInputLines::followIme);
}

// The list is refreshed even after a failed read, so that it shows what the work table holds now.
void CalInputLines::Read商品名() {
    if (!masters::Read商品名(m_ctx, m_ctx.settings.ProductListSetting)) core::ShowReadFailed(m_ctx);
    m_ui.DD商品名->refresh();
}

// Row numbers start at 1, so the 0 returned without a current row is what the callers' line < 1
// test catches.
int CalInputLines::currentLine() const {
    if (m_ui.Grid明細->row() < 0) return 0;
    return m_ui.Grid明細->currentValue(kPos行番号).toInt();
}

CalendarRow CalInputLines::shownRow() const {
    CalendarRow row(kCalendarFieldCount);
    for (int pos = 0; pos < kCalendarFieldCount; ++pos) row[pos] = m_ui.Grid明細->currentValue(pos);
    return row;
}

// Just the fields that differ are written, so unchanged ones are not turned into edits. Position 0
// is left alone whatever the row holds there.
void CalInputLines::showRow(const CalendarRow& row) {
    for (int pos = 1; pos < kCalendarFieldCount; ++pos)
        if (m_ui.Grid明細->currentValue(pos) != row[pos])
            m_ui.Grid明細->setCurrentValue(pos, row[pos]);
}

// The order matters: the row becomes pending edits, the commit puts them into the table, and the
// totals are worked out after that. Totalling before the commit would miss the edit.
void CalInputLines::settleRow(const CalendarRow& row) {
    showRow(row);
    m_ui.Grid明細->commitEdit();
    m_screen.totals().Calcカレンダ明細();
}

// The cell is remembered first, since the refresh may move it. The commit comes before the change,
// so that an edit still open is not written over the changed rows afterwards. The refresh and the
// return to the cell happen even when the change reports false; the totals are then left as they
// are.
void CalInputLines::changeRows(const std::function<bool()>& change, bool recalc) {
    grid::DataGrid* g = m_ui.Grid明細;
    const int row = g->row();
    const int col = g->col();
    g->commitEdit();
    const bool changed = change();
    g->refresh();
    if (row >= 0) {
        g->setRow(row);
        g->setCol(col);
    }
    if (changed && recalc) m_screen.totals().Calcカレンダ明細();
}

void CalInputLines::InsertLine() {
    const int line = currentLine();
    if (line < 1) return;
    // The calendar:: prefix is needed here and in DeleteLine: the bare name would find this member
    // function instead of the one that works on the table.
    changeRows([&] { return calendar::InsertLine(m_ctx, line); }, true);
}

void CalInputLines::DeleteLine() {
    const int line = currentLine();
    if (line < 1) return;
    changeRows([&] { return calendar::DeleteLine(m_ctx.WorkDb, line); }, true);
}

void CalInputLines::cmd数量クリア_Click() {
    const int line = currentLine();
    if (line < 1) return;
    changeRows([&] { return ClearRowQuantities(m_ctx.WorkDb, line); }, true);
}

void CalInputLines::beforeDayUpdate(int col, QVariant& value, bool& cancel) {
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
    // The cell takes the parsed value in place of the text as it was typed.
    value = *parsed;
}

// Ends each edit of a cell with a recalculated and committed row. putProduct and cellDoubleClicked
// call it as well, choosing the column they pass by the work they want: the name column brings the
// master's product, a day column the day handling, any other the recalculation alone.
void CalInputLines::cellEdited(int col) {
    grid::DataGrid* g = m_ui.Grid明細;
    if (g->row() < 0) return;
    // A picked name is filled once, by productPicked, which follows.
    if (col == kPos商品名 && g->isPicking()) {
        m_namePicked = true;
        return;
    }
    CalendarRow row = shownRow();
    if (isDayColumn(col)) {
        // DayCellEdited may change the day's value in the row and returns the font size for its
        // column, so the value is put back into the cell afterwards.
        g->setColumnFontSize(col, DayCellEdited(row, col - kFirstDayPos));
        g->setCurrentValue(col, row[col]);
    }
    // A typed name takes the master's product as a picked one does.
    if (col == kPos商品名) FillTypedProduct(m_ctx, row);
    RecalcRow(row);
    settleRow(row);
}

// A pick fills the row once: from the master when the pick changed the name (cellEdited left
// that to here), and with the list's price over one the row held; then the row's pattern.
void CalInputLines::productPicked(int col) {
    // The flag is cleared before the checks below can return, so it cannot stay set and make a
    // later pick fill the row again.
    const bool renamed = std::exchange(m_namePicked, false);
    if (col != kPos商品名 || m_ui.Grid明細->row() < 0) return;
    CalendarRow row = shownRow();
    if (renamed) FillTypedProduct(m_ctx, row);
    // A name that is not in the list, or is listed without a price, gives Null here, and the row's
    // price becomes blank.
    row[kPos単価] = listedPrice(row.value(kPos商品名).toString());
    RecalcRow(row);
    settleRow(row);
    // The pattern step reads the row from the grid again, so the product has to be settled there
    // first.
    m_screen.marking().applyRowPattern();
}

// Goes through the list from the top and stops at the first row with this name, even if that row
// has no price. A listed 120.5 becomes 120 and 121.5 becomes 122.
QVariant CalInputLines::listedPrice(const QString& name) const {
    const grid::GridDropDown* list = m_ui.DD商品名;
    for (int row = 0; row < list->rowCount(); ++row) {
        if (list->value(row, 0).toString() != name) continue;
        // The list's price is taken in whole yen, halves to the even neighbour.
        if (const auto listed = Money::fromVariant(list->value(row, 2)))
            return WholeListPrice(*listed);
        break;
    }
    return {};
}

void CalInputLines::putProduct(const QVariantList& values) {
    for (int pos : {kPos商品名, kPos商品区分, kPos単位, kPos単価, kPos非課税, kPosふりがな})
        m_ui.Grid明細->setCurrentValue(pos, values.value(pos));
    // The lookup leaves this field unset, and the row then keeps its own mark; the product panel
    // does set it.
    if (values.value(kPosクイック).isValid())
        m_ui.Grid明細->setCurrentValue(kPosクイック, values.value(kPosクイック));
    // The price column is passed so that the row is recalculated but not filled from the master,
    // which would overwrite the values just put in.
    cellEdited(kPos単価);
}

void CalInputLines::cmd商品_Click() {
    grid::DataGrid* g = m_ui.Grid明細;
    const lookup::ProductChoice choice = m_lookups.lookupProduct(m_ctx);
    if (g->row() < 0) return;
    // Nothing chosen leaves the row as it was.
    if (!choice.商品名.isEmpty()) {
        QVariantList values(kCalendarFieldCount);
        values[kPos商品名] = choice.商品名;
        values[kPos商品区分] = choice.商品区分;
        values[kPos単位] = choice.単位;
        values[kPos単価] = choice.単価.toVariant();
        values[kPos非課税] = choice.非課税 ? 1 : 0;
        // The lookup's choice is not asked for a reading, so the row's own is passed back;
        // putProduct would otherwise blank it.
        values[kPosふりがな] = g->currentValue(kPosふりがな);
        putProduct(values);
        m_screen.marking().applyRowPattern();
        g->commitEdit();
    }
    g->setCol(kPos数量計);
    g->setFocus();
}

void CalInputLines::cellDoubleClicked() {
    grid::DataGrid* g = m_ui.Grid明細;
    if (g->row() < 0) return;
    CalendarRow row = shownRow();
    const bool recalc = DoubleClickCell(row, g->col());
    g->setCurrentValue(g->col(), row[g->col()]);
    // A change left of the days counts as a typed name and takes the master's product. A change in
    // a day is passed as the total column, so DayCellEdited does not handle the same cell a second
    // time.
    if (recalc) cellEdited(g->col() < kFirstDayPos ? kPos商品名 : kPos数量計);
}

void CalInputLines::gridKeyDown(int& key) {
    grid::DataGrid* g = m_ui.Grid明細;
    if (key != Qt::Key_Delete || g->row() < 0) return;
    // The cell is emptied without recalculation; registration and printing recompute.
    if (g->col() != kPos行番号) g->setCurrentValue(g->col(), QVariant());
    // The key is passed by reference; setting it to 0 keeps the grid from acting on Delete itself.
    // This also holds in the row number column, where nothing is emptied.
    key = 0;
}

void CalInputLines::followIme() {
    // The product column takes Japanese names; every other column takes numbers.
    core::SetImeOpen(m_screen.shell(), m_ui.Grid明細, m_ui.Grid明細->col() == kPos商品名);
}

void CalInputLines::gridFocusIn() {
    followIme();
    widgets::ComboBox* title = m_ui.customer.cmb敬称;
    // Entering the grid fills an empty title with the first one in the list; a title already there
    // is kept.
    if (title->text().isEmpty() && title->count() > 0) title->setText(title->itemText(0));
}

}  // namespace rivo::calendar
