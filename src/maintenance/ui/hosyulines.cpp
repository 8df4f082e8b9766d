/*
 * Governs how the detail grid is edited: a balance is checked before it is stored, settled
 * afterwards, and the screen's total recalculated. The grid's signals drive it, so beforeColUpdate
 * sees the typed value first and afterColUpdate then works on the value the grid holds. Enter on a
 * balance commits the edit before moving the cursor, since the move depends on the stored value.
 * Lines live in the work table, where a new one is appended when Enter is pressed on the last
 * line.
 */
#include "maintenance/ui/hosyulines.h"

#include "core/cellrules/amountcell.h"
#include "core/context.h"
#include "core/ui/navigation.h"
#include "lookup/common/lookups.h"
#include "maintenance/openingbalancetable.h"
#include "maintenance/ui/hosyu.h"
#include "maintenance/ui/hosyucolumns.h"
#include "platform/grid/datagrid.h"

namespace rivo::maintenance {

namespace {
using namespace col;
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }
}  // namespace

HosyuLines::HosyuLines(Hosyu& screen, core::Context& ctx)
    : QObject(&screen), m_screen(screen), m_ctx(ctx) {
    // The grid is taken from the screen here, so the screen must have created Grid明細 before it
    // constructs this object.
    grid::DataGrid* g = screen.Grid明細;
    connect(g, &grid::DataGrid::beforeColUpdate, this, &HosyuLines::beforeColUpdate);
    connect(g, &grid::DataGrid::afterColUpdate, this, &HosyuLines::afterColUpdate);
    connect(g, &grid::DataGrid::afterRowUpdate, &screen, &Hosyu::Calc売上期首);
    connect(g, &grid::DataGrid::settled, &screen, &Hosyu::Calc売上期首);
    connect(g, &grid::DataGrid::keyDown, this,
            [this](int& key, Qt::KeyboardModifiers) { keyDown(key); });
    connect(g, &grid::DataGrid::keyPress, this, &HosyuLines::keyPress);
    connect(g, &grid::DataGrid::doubleClicked, this, &HosyuLines::doubleClicked);
    connect(g, &grid::DataGrid::focusIn, this, &HosyuLines::followIme);
    connect(g, &grid::DataGrid::rowColChange, this, &HosyuLines::followIme);
    // Commands read the lines from the work table: a line edited last is stored on leaving.
    connect(g, &grid::DataGrid::focusOut, g, [g] { g->commitEdit(); });
}

void HosyuLines::beforeColUpdate(int col, const QVariant&, QVariant& value, bool& cancel) {
    if (col != 残高) return;
    // Only a number is stored; anything else leaves the cell empty.
    const std::optional<Money> amount = core::typedAmount(value);
    // Text such as "abc" gets a notice and blank input does not; both store Null, because cancel
    // stays untouched and the update goes on.
    if (!amount) {
        if (!value.toString().trimmed().isEmpty())
            m_screen.Grid明細->refuseCell(core::AmountRefusedNotice());
        value = QVariant();
        return;
    }
    // Balances are whole yen: the grid and its total show no fraction, so none is stored.
    if (const auto refusal = core::FractionRefusal(*amount, false)) {
        m_screen.Grid明細->refuseCell(*refusal);
        cancel = true;
        return;
    }
    value = amount->toVariant();
}

void HosyuLines::afterColUpdate(int col) {
    grid::DataGrid* g = m_screen.Grid明細;
    int cursorCol = -1;
    if (col == 残高) {
        // The settled amount may be empty, which is written back as Null. Only a refusal names a
        // cursor column; otherwise -1 is passed on.
        const core::AmountRule rule = core::settleAmount(Money::fromVariant(g->currentValue(残高)),
                                                         m_ctx.settings.ShowZeroQtyPrice);
        g->setCurrentValue(残高, rule.amount ? rule.amount->toVariant() : QVariant());
        if (rule.refused) {
            cursorCol = 残高;
            g->refuseCell(core::AmountRefusedNotice());
        }
    }
    g->settleAfterInput(cursorCol);
}

void HosyuLines::doubleClicked() {
    grid::DataGrid* g = m_screen.Grid明細;
    if (g->row() < 0) return;
    g->setCurrentValue(チェック, !g->currentValue(チェック).toBool());
    g->settleAfterInput();
}

void HosyuLines::keyPress(QChar& ch) {
    // The mark changes only by a double-click.
    if (m_screen.Grid明細->col() == チェック) ch = QChar();
}

void HosyuLines::keyDown(int& key) {
    grid::DataGrid* g = m_screen.Grid明細;
    if (g->col() == チェック && key == Qt::Key_Space) {
        key = 0;
        return;
    }
    if (g->col() != 残高 || !isEnter(key)) return;
    const int r = g->row();
    // The commit comes first so that the value tested is the one just typed. When it fails, no
    // line is current or the cell is empty, key is left as it was and the grid handles Enter
    // itself.
    if (!g->commitEdit() || r < 0 || !g->value(r, 残高).isValid()) return;  // moves right
    key = 0;
    // With three lines, Enter on row 1 goes to row 2; on row 2 there is no next row, so a line is
    // appended and the cursor lands on row 3.
    if (r + 1 < g->rowCount()) {
        g->setRow(r + 1);
    } else {
        // Without the new line the cursor stays on the last one, as the refresh shows.
        (void)AddNewRec売上期首(m_ctx.WorkDb);
        g->refresh();
        g->setRow(g->rowCount() - 1);
    }
    g->setCol(請求先名);
    m_screen.Calc売上期首();
}

void HosyuLines::followIme() {
    const int c = m_screen.Grid明細->col();
    core::SetImeOpen(m_screen.shell(), m_screen.Grid明細, c == 請求先名 || c == グループ名);
}

void HosyuLines::lookupCustomer(lookup::Lookups& lookups) {
    const lookup::CustomerChoice chosen = lookups.lookupCustomer(m_ctx);
    grid::DataGrid* g = m_screen.Grid明細;
    if (!chosen.name.isEmpty()) {
        // Without a current line a new one is added first, as the values below are set on the
        // current line.
        if (g->row() < 0) g->addNewRow();
        g->setCurrentValue(請求先名, chosen.name);
        g->setCol(グループ名);
        g->setCurrentValue(グループ名,
                           chosen.group.isEmpty() ? QVariant() : QVariant(chosen.group));
        // Committed before the recalculation so that the total is taken with the chosen line
        // stored.
        g->commitEdit();
        m_screen.Calc売上期首();
    }
    g->setFocus();
}

}  // namespace rivo::maintenance
