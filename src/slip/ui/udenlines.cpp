/*
 * Runs the line grid of the slip: checks what is typed, applies the cell rules, fills lines from
 * the product lists, and inserts and deletes lines. Typing passes through beforeColUpdate, which
 * may refuse it, then afterColUpdate, which works out the line, and beforeRowUpdate, which tidies
 * the row. The handlers that change a whole line read it with currentLine, alter the copy and
 * write it back with putCurrentLine. The grid and its buttons belong to the screen and must exist
 * before this object is created.
 */
#include "slip/ui/udenlines.h"

#include "core/codelists/autoentrycode.h"
#include "core/context.h"
#include "core/messages/showmsg.h"
#include "core/ui/navigation.h"
#include "lookup/common/lookups.h"
#include "masters/productnames.h"
#include "platform/grid/datagrid.h"
#include "platform/grid/griddropdown.h"
#include "platform/widgets/picturebutton.h"
#include "slip/salesslip.h"
#include "slip/slipcellrules.h"
#include "slip/sliplineops.h"
#include "slip/slipworktables.h"
#include "slip/ui/uden.h"

namespace rivo::slip {

namespace {

// The enum value is the grid's column index, so LineColumn and the column list in Uden::buildLines
// must keep the same order.
constexpr int col(LineColumn c) { return int(c); }

QString textOf(const QVariant& v) { return v.isValid() ? v.toString() : QString(); }
// The reverse of textOf: empty text becomes an invalid value, the grid's empty cell. The overload
// for money does the same for a missing number, so an empty cell stays distinct from zero.
QVariant cellOf(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }
QVariant cellOf(const std::optional<Money>& m) { return m ? m->toVariant() : QVariant(); }

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// Any column other than quantity and price, the product name included, gives the amount. The
// result refers into the line, which must outlive it.
const std::optional<Money>& numberOf(const SlipLine& line, LineColumn column) {
    return column == LineColumn::数量   ? line.数量
           : column == LineColumn::単価 ? line.単価
                                        : line.金額;
}

}  // namespace

UdenLines::UdenLines(Uden& screen, core::Context& ctx, lookup::Lookups& lookups)
    : QObject(&screen), m_screen(screen), m_ui(screen.ui()), m_ctx(ctx), m_lookups(lookups) {
    grid::DataGrid* g = m_ui.Grid明細;
    connect(g, &grid::DataGrid::beforeColUpdate, this, &UdenLines::beforeColUpdate);
    connect(g, &grid::DataGrid::afterColUpdate, this, &UdenLines::afterColUpdate);
    connect(g, &grid::DataGrid::beforeRowUpdate, this, &UdenLines::beforeRowUpdate);
    connect(g, &grid::DataGrid::dropDownPicked, this, &UdenLines::dropDownPicked);
    connect(g, &grid::DataGrid::settled, &screen, &Uden::Calc明細);
    // The key is passed on by reference, so keyDown can change what the grid goes on with.
    connect(g, &grid::DataGrid::keyDown, this,
            [this](int& key, Qt::KeyboardModifiers) { keyDown(key); });
    // Both signals are needed: the focus can arrive without a change of column, and the column can
    // change while the focus stays.
    connect(g, &grid::DataGrid::focusIn, this, &UdenLines::followIme);
    connect(g, &grid::DataGrid::rowColChange, this, &UdenLines::followIme);
    connect(m_ui.cmd商品, &QToolButton::clicked, this, &UdenLines::cmd商品_Click);
    connect(m_ui.cmd行削除, &QToolButton::clicked, this, &UdenLines::DeleteLine);
    connect(m_ui.cmd行挿入, &QToolButton::clicked, this, &UdenLines::cmd行挿入_Click);
}

void UdenLines::Read商品名(const QString& kind) {
    if (!masters::Read商品名(m_ctx, kind)) {
        core::ShowReadFailed(m_ctx);
        (void)ClearSlipProductList(m_ctx.WorkDb);  // an empty list offers nothing stale
    }
    // Runs after a failure too, so that the drop-down shows the emptied list.
    m_ui.DD商品名->refresh();
}

// Empty cells come out as empty texts, missing numbers, line number 0 and false flags, so a blank
// row gives a blank line rather than an error.
SlipLine UdenLines::currentLine() const {
    const grid::DataGrid* g = m_ui.Grid明細;
    SlipLine line;
    line.行番号 = g->currentValue(col(LineColumn::行番号)).toInt();
    line.商品名 = textOf(g->currentValue(col(LineColumn::商品名)));
    line.商品区分 = textOf(g->currentValue(col(LineColumn::商品区分)));
    line.単位 = textOf(g->currentValue(col(LineColumn::単位)));
    line.数量 = cellNumber(g->currentValue(col(LineColumn::数量)));
    line.単価 = cellNumber(g->currentValue(col(LineColumn::単価)));
    line.金額 = cellNumber(g->currentValue(col(LineColumn::金額)));
    line.非課税 = g->currentValue(col(LineColumn::非課税)).toBool();
    line.ふりがな = textOf(g->currentValue(col(LineColumn::ふりがな)));
    line.クイック = g->currentValue(col(LineColumn::クイック)).toBool();
    return line;
}

// Writes the whole line, because a rule may change cells other than the edited one. The line
// number is left out, and the flags are stored as 1 or 0.
void UdenLines::putCurrentLine(const SlipLine& line) {
    grid::DataGrid* g = m_ui.Grid明細;
    g->setCurrentValue(col(LineColumn::商品名), cellOf(line.商品名));
    g->setCurrentValue(col(LineColumn::商品区分), cellOf(line.商品区分));
    g->setCurrentValue(col(LineColumn::単位), cellOf(line.単位));
    g->setCurrentValue(col(LineColumn::数量), cellOf(line.数量));
    g->setCurrentValue(col(LineColumn::単価), cellOf(line.単価));
    g->setCurrentValue(col(LineColumn::金額), cellOf(line.金額));
    g->setCurrentValue(col(LineColumn::非課税), line.非課税 ? 1 : 0);
    g->setCurrentValue(col(LineColumn::ふりがな), cellOf(line.ふりがな));
    g->setCurrentValue(col(LineColumn::クイック), line.クイック ? 1 : 0);
}

void UdenLines::beforeColUpdate(int column, const QVariant&, QVariant& value, bool& cancel) {
    if (!isNumberColumn(column)) return;
    // A number cell takes numbers only; anything else, emptying it included, is refused
    // and the cursor stays in the cell.
    const std::optional<Money> number = cellNumber(value);
    if (!number) {
        cancel = true;
        // Emptying a number cell is refused silently; a notice appears only when something other
        // than blanks was typed.
        if (!value.toString().trimmed().isEmpty())
            m_ui.Grid明細->refuseCell(CellRefusedNotice(LineColumn(column)));
        m_ui.Grid明細->settleAfterInput(column);
        return;
    }
    // Needs the parsed number, so it has to come after the check above.
    if (const auto refusal = DecimalsRefused(m_ctx.settings, LineColumn(column), *number)) {
        cancel = true;
        m_ui.Grid明細->refuseCell(*refusal);
        m_ui.Grid明細->settleAfterInput(column);
        return;
    }
    // The cell takes the parsed number instead of the text as typed.
    value = number->toVariant();
}

void UdenLines::afterColUpdate(int column) {
    // Stays at -1 unless the cell rules refuse the input; then the typed column is passed to the
    // grid instead.
    int cursorCol = -1;
    switch (LineColumn(column)) {
        case LineColumn::商品名:
        case LineColumn::数量:
        case LineColumn::単価:
        case LineColumn::金額: {
            // The line is kept as it was before the rules, so the two states can be compared. If
            // the quantity was 5 and is still there afterwards, the cell did not empty itself and
            // own is false; if it is gone, own is true.
            const SlipLine typed = currentLine();
            SlipLine line = typed;
            if (ApplyCellRules(m_ctx, line, LineColumn(column))) {
                cursorCol = column;
                // The cell emptied itself for its own limit; else quantity × price overflowed.
                const bool own = numberOf(typed, LineColumn(column)).has_value() &&
                                 !numberOf(line, LineColumn(column)).has_value();
                m_ui.Grid明細->refuseCell(CellRefusedNotice(LineColumn(column), !own));
            }
            // Written back after a refusal as well, since the rules may have emptied cells.
            putCurrentLine(line);
            break;
        }
        case LineColumn::商品区分:
        case LineColumn::単位: {
            const bool unit = LineColumn(column) == LineColumn::単位;
            const QString typed = textOf(m_ui.Grid明細->currentValue(column));
            // An empty cell registers nothing. The list is read again only when AutoEntryCode
            // returns true.
            if (!typed.isEmpty() &&
                core::AutoEntryCode(
                    m_ctx, unit ? QStringLiteral("単位") : QStringLiteral("商品区分"), typed))
                m_screen.readCodeList(unit ? SlipCodeList::Unit : SlipCodeList::ProductClass);
            break;
        }
        default:
            break;
    }
    m_ui.Grid明細->settleAfterInput(cursorCol);
}

void UdenLines::beforeRowUpdate(bool&) {
    // The work table keeps an empty cell as Null, never as the empty text.
    grid::DataGrid* g = m_ui.Grid明細;
    for (int c = 0; c < g->columnCount(); ++c) {
        const QVariant v = g->currentValue(c);
        // The type test limits this to text cells, so numbers and flags stay as they are. A text
        // of blanks is not empty and is kept.
        if (v.isValid() && v.typeId() == QMetaType::QString && v.toString().isEmpty())
            g->setCurrentValue(c, QVariant());
    }
}

void UdenLines::dropDownPicked(int column) {
    if (column != col(LineColumn::商品名)) return;
    grid::DataGrid* g = m_ui.Grid明細;
    const grid::GridDropDown* list = m_ui.DD商品名;
    // The name is compared with the list exactly as it stands, but trimmed for the search in the
    // master.
    const QString name = textOf(g->currentValue(column));
    SlipLine line = currentLine();
    // SeekProduct carries the name in and the product's class and exempt flag out, so the results
    // must be read before another search overwrites them.
    m_ctx.handover.SeekProduct.名称 = name.trimmed();
    masters::Seek商品with商品名(m_ctx);
    line.商品区分 = m_ctx.handover.SeekProduct.商品区分;
    // The first row with the same name wins. If none matches, the line keeps its unit and price.
    for (int r = 0; r < list->rowCount(); ++r) {
        if (list->value(r, 0).toString() != name) continue;
        line.単位 = textOf(list->value(r, 1));
        line.単価 = Money::fromVariant(list->value(r, 2));
        break;
    }
    // The list carries the master's exempt flag; the master itself is the surer source.
    line.非課税 = m_ctx.handover.SeekProduct.非課税;
    putCurrentLine(line);
    g->settleAfterInput(col(LineColumn::数量));
}

// A key handled here is handed back as 0. Other keys return unchanged.
void UdenLines::keyDown(int& key) {
    grid::DataGrid* g = m_ui.Grid明細;
    const int c = g->col();
    if (c == col(LineColumn::商品名) && (isEnter(key) || key == Qt::Key_Right)) {
        key = 0;
        g->setCol(col(LineColumn::商品区分));
    } else if (c == col(LineColumn::商品区分) && key == Qt::Key_Left) {
        key = 0;
        g->setCol(col(LineColumn::商品名));
    } else if (c == col(LineColumn::金額) && isEnter(key)) {
        const int r = g->row();
        // Without a valid row the key is left untouched.
        if (r < 0 || r >= g->rowCount()) return;
        key = 0;
        g->commitEdit();
        // On the last row the cursor stays in that row: with 10 rows, row 3 leads to 4, but row 9
        // stays at 9. In both cases it returns to the product name.
        g->setRow(r + 1 < g->rowCount() ? r + 1 : r);
        g->setCol(col(LineColumn::商品名));
    }
}

void UdenLines::followIme() {
    const int c = m_ui.Grid明細->col();
    // The input method is wanted in the three text columns; in the number columns it is closed.
    const bool names = c == col(LineColumn::商品名) || c == col(LineColumn::商品区分) ||
                       c == col(LineColumn::単位);
    core::SetImeOpen(m_screen.shell(), m_ui.Grid明細, names);
}

void UdenLines::focusProductName() {
    grid::DataGrid* g = m_ui.Grid明細;
    // A grid without a current row starts at its first one.
    if (g->row() < 0) g->setRow(0);
    // The cell first: the grid's focus-in sets the input method by its column.
    g->setCol(col(LineColumn::商品名));
    g->setFocus();
}

void UdenLines::DeleteLine() {
    grid::DataGrid* g = m_ui.Grid明細;
    if (g->row() < 0) return;
    // Deleting is allowed just for this one call, so rows cannot be removed through the grid at
    // other times by way of this handler.
    g->setAllowDelete(true);
    // A line the table keeps shows again after the refresh below, as it is stored.
    (void)g->deleteCurrentRow();
    g->setAllowDelete(false);
    g->refresh();
    g->setFocus();
    // The totals still include the removed line until they are worked out again.
    m_screen.Calc明細();
}

void UdenLines::cmd行挿入_Click() {
    grid::DataGrid* g = m_ui.Grid明細;
    // The open cell is written first, because the refresh after the insertion reloads the rows.
    g->commitEdit();
    const QVariant number = g->currentValue(col(LineColumn::行番号));
    // A row without a line number gives no position to insert at.
    if (g->row() < 0 || !number.isValid()) return;
    const int n = number.toInt();
    if (InsertLine(m_ctx, n) != InsertOutcome::Inserted) return;
    g->refresh();
    g->setRow(n - 1);
}

void UdenLines::cmd商品_Click() {
    grid::DataGrid* g = m_ui.Grid明細;
    const lookup::ProductChoice choice = m_lookups.lookupProduct(m_ctx);
    // An empty product name means nothing was chosen, and the line stays as it was.
    if (choice.商品名.isEmpty() || g->row() < 0) return;
    // The open cell is written before currentLine reads the row; the second commit below stores
    // the filled line before the totals are worked out.
    g->commitEdit();
    SlipLine line = currentLine();
    FillLineFromChoice(m_ctx.settings, line, choice);
    putCurrentLine(line);
    g->commitEdit();
    g->setCol(col(LineColumn::数量));
    g->setFocus();
    m_screen.Calc明細();
}

}  // namespace rivo::slip
