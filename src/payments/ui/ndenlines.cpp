#include "payments/ui/ndenlines.h"

#include "core/context.h"
#include "core/ui/navigation.h"
#include "ledger/billto.h"
#include "lookup/common/lookups.h"
#include "payments/paymentcellrules.h"
#include "payments/paymentcustomers.h"
#include "payments/paymentlinetable.h"
#include "payments/ui/nden.h"
#include "payments/ui/ndencolumns.h"
#include "platform/grid/datagrid.h"

namespace rivo::payments {

namespace {

using namespace col;

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }
std::optional<bool> markOf(const QVariant& v) {
    return v.isValid() ? std::optional<bool>(v.toBool()) : std::nullopt;
}

}  // namespace

NdenLines::NdenLines(Nden& screen, core::Context& ctx)
    : QObject(&screen), m_screen(screen), m_ctx(ctx) {
    grid::DataGrid* g = screen.Grid入金;
    connect(g, &grid::DataGrid::beforeColUpdate, this, &NdenLines::beforeColUpdate);
    connect(g, &grid::DataGrid::afterColUpdate, this, &NdenLines::afterColUpdate);
    connect(g, &grid::DataGrid::afterRowUpdate, &screen, &Nden::Calc入金伝票);
    connect(g, &grid::DataGrid::settled, &screen, &Nden::Calc入金伝票);
    connect(g, &grid::DataGrid::keyDown, this,
            [this](int& key, Qt::KeyboardModifiers) { keyDown(key); });
    connect(g, &grid::DataGrid::keyPress, this, &NdenLines::keyPress);
    connect(g, &grid::DataGrid::doubleClicked, this, &NdenLines::doubleClicked);
    connect(g, &grid::DataGrid::focusIn, this, &NdenLines::followIme);
    connect(g, &grid::DataGrid::rowColChange, this, &NdenLines::followIme);
    // Commands read the lines from the work table: a line edited last is stored on leaving.
    connect(g, &grid::DataGrid::focusOut, g, [g] { g->commitEdit(); });
}

void NdenLines::beforeColUpdate(int col, const QVariant&, QVariant& value, bool& cancel) {
    if (col != 入金額) return;
    // Only a number is stored; anything else, emptying included, is refused and the cell
    // is emptied for another try, the cursor staying in it.
    const std::optional<Money> amount = typedAmount(value);
    if (!amount) {
        if (!value.toString().trimmed().isEmpty())
            m_screen.Grid入金->refuseCell(core::AmountRefusedNotice());
        cancel = true;
        grid::DataGrid* g = m_screen.Grid入金;
        g->runAfterInput([g, row = g->row()] {
            g->setRow(row);
            g->setCol(入金額);
            g->setCurrentValue(入金額, QVariant());
        });
        return;
    }
    // Payments are whole yen: the grid shows no fraction, so none is stored.
    if (const auto refusal = core::FractionRefusal(*amount, false)) {
        m_screen.Grid入金->refuseCell(*refusal);
        cancel = true;
        return;
    }
    value = amount->toVariant();
}

void NdenLines::afterColUpdate(int col) {
    grid::DataGrid* g = m_screen.Grid入金;
    int cursorCol = -1;
    switch (col) {
        case 名称:
            seekBillTo();
            break;
        case 入金額: {
            const AmountRule rule = settleAmount(Money::fromVariant(g->currentValue(入金額)),
                                                 m_ctx.settings.ShowZeroQtyPrice);
            g->setCurrentValue(入金額, rule.amount ? rule.amount->toVariant() : QVariant());
            if (rule.refused) {
                cursorCol = 入金額;
                g->refuseCell(core::AmountRefusedNotice());
            }
            break;
        }
        case 値引き:
            // The grid's own check-box click is the operator's one flip of the mark.
            setDiscount(g->currentValue(値引き));
            break;
        default:
            break;
    }
    g->settleAfterInput(cursorCol);
}

void NdenLines::seekBillTo() {
    grid::DataGrid* g = m_screen.Grid入金;
    const QString name = g->currentValue(名称).toString();
    // An emptied name keeps the billing target the line had.
    if (name.isEmpty()) return;
    const ledger::BillTo bill =
        Seek顧客in入金伝票(m_ctx, name, g->currentValue(グループ名).toString());
    g->setCurrentValue(請求先名, bill.name);
    g->setCurrentValue(請求先グループ名, bill.group);
}

void NdenLines::setDiscount(const QVariant& mark) {
    grid::DataGrid* g = m_screen.Grid入金;
    g->setCurrentValue(値引き, mark);
    if (const std::optional<QString> kind = kindForDiscount(markOf(mark)))
        g->setCurrentValue(金種, kind->isEmpty() ? QVariant() : QVariant(*kind));
}

void NdenLines::doubleClicked() {
    grid::DataGrid* g = m_screen.Grid入金;
    if (g->col() != 値引き || g->row() < 0) return;
    setDiscount(flippedDiscount(markOf(g->currentValue(値引き))));
    g->settleAfterInput();
}

void NdenLines::keyPress(QChar& ch) {
    grid::DataGrid* g = m_screen.Grid入金;
    if (g->col() != 値引き || g->row() < 0) return;
    // A key typed on the mark clears it; the kind stays.
    ch = QChar();
    g->setCurrentValue(値引き, QVariant());
    g->settleAfterInput();
}

void NdenLines::keyDown(int& key) {
    grid::DataGrid* g = m_screen.Grid入金;
    if (g->col() == 値引き && key == Qt::Key_Space) {
        // Space is a typed key here, not the check box's own toggle.
        QChar ch(u' ');
        keyPress(ch);
        key = 0;
        return;
    }
    if (g->col() != 入金額 || !isEnter(key)) return;
    const int r = g->row();
    if (!g->commitEdit() || r < 0 || !g->value(r, 入金額).isValid()) return;  // moves right
    key = 0;
    if (r + 1 < g->rowCount()) {
        g->setRow(r + 1);
    } else {
        // Without the new line the cursor stays on the last one, as the refresh shows.
        (void)AddNewRec入金伝票(m_ctx.WorkDb);
        g->refresh();
        g->setRow(g->rowCount() - 1);
    }
    g->setCol(名称);
    m_screen.Calc入金伝票();
}

void NdenLines::followIme() {
    const int c = m_screen.Grid入金->col();
    core::SetImeOpen(m_screen.shell(), m_screen.Grid入金, c == 名称 || c == 金種);
}

void NdenLines::startReadBack(const QDate& date) {
    m_readBackDate = date;
    m_removed.clear();
    m_readBackTargets.clear();
    if (!date.isValid()) return;
    for (const PaymentLine& line : ReadPaymentLines(m_ctx.WorkDb).value_or(QList<PaymentLine>()))
        if (!line.請求先名.isNull()) m_readBackTargets.append(line.billTo());
}

QList<ledger::BillTo> NdenLines::removedReadBack(const std::optional<QDate>& date) const {
    if (!date || *date != m_readBackDate) return {};
    // Lines that cannot be read count none of the read-back targets as removed.
    const std::optional<QList<PaymentLine>> lines = ReadPaymentLines(m_ctx.WorkDb);
    if (!lines) return m_removed;
    QList<ledger::BillTo> held;
    for (const PaymentLine& line : *lines)
        if (!line.請求先名.isNull()) held.append(line.billTo());
    QList<ledger::BillTo> removed = m_removed;
    for (const ledger::BillTo& target : m_readBackTargets)
        if (!held.contains(target) && !removed.contains(target)) removed.append(target);
    return removed;
}

void NdenLines::DeleteLine() {
    grid::DataGrid* g = m_screen.Grid入金;
    if (g->row() < 0 || g->isAddNewRow()) return;
    // Only a line the date's rows filled (it carries their line number) speaks for a row of
    // the ledger; its target must be one the read-back showed.
    const ledger::BillTo target{g->currentValue(請求先名).toString(),
                                g->currentValue(請求先グループ名).toString()};
    const bool readBack = !g->currentValue(行番号).isNull() && m_readBackTargets.contains(target);
    g->setAllowDelete(true);
    // A line the table keeps shows again after the refresh below and still speaks for its row.
    const bool deleted = g->deleteCurrentRow();
    g->setAllowDelete(false);
    if (deleted && readBack && !m_removed.contains(target)) m_removed.append(target);
    g->refresh();
    g->setFocus();
    m_screen.Calc入金伝票();
}

void NdenLines::lookupCustomer(lookup::Lookups& lookups) {
    const lookup::CustomerChoice chosen = lookups.lookupCustomer(m_ctx);
    grid::DataGrid* g = m_screen.Grid入金;
    if (chosen.name.isEmpty()) return;
    if (g->row() < 0) g->addNewRow();
    g->setCurrentValue(名称, chosen.name);
    g->setCurrentValue(グループ名, chosen.group.isEmpty() ? QVariant() : QVariant(chosen.group));
    seekBillTo();
    g->commitEdit();
    g->setFocus();
    m_screen.Calc入金伝票();
}

}  // namespace rivo::payments
