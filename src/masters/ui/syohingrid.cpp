/*
 * Applies the cell rules of the product grid by answering DataGrid's signals. A typed value passes
 * beforeColUpdate, which may replace or refuse it, and then afterColUpdate, which can add a new
 * class or unit to its code list and have the screen load that list again. The other handlers deal
 * with keys, double-clicks and the input method. The data stays in the screen and its grid; this
 * object keeps only a reference to the screen.
 */
#include "masters/ui/syohingrid.h"

#include "core/codelists/autoentrycode.h"
#include "core/context.h"
#include "core/ui/appshell.h"
#include "core/ui/navigation.h"
#include "masters/cellrules.h"
#include "masters/ui/syohin.h"
#include "masters/ui/syohincolumns.h"
#include "platform/grid/datagrid.h"
#include "platform/widgets/beep.h"

namespace rivo::masters {

namespace {
bool isCheckColumn(int col) {
    return col == SyohinColumn::チェック || col == SyohinColumn::非課税 ||
           col == SyohinColumn::クイック;
}
}  // namespace

SyohinGrid::SyohinGrid(Syohin& screen) : QObject(&screen), m_screen(screen) {
    grid::DataGrid* g = screen.Grid商品マスタ;
    // Several handlers answer through reference arguments such as value, cancel, key and ch. That
    // works only with direct connections, so this object has to live in the grid's thread.
    connect(g, &grid::DataGrid::beforeColUpdate, this, &SyohinGrid::beforeColUpdate);
    connect(g, &grid::DataGrid::afterColUpdate, this, &SyohinGrid::afterColUpdate);
    connect(g, &grid::DataGrid::doubleClicked, this, &SyohinGrid::doubleClicked);
    connect(g, &grid::DataGrid::keyDown, this,
            [this](int& key, Qt::KeyboardModifiers) { keyDown(key); });
    connect(g, &grid::DataGrid::keyPress, this, &SyohinGrid::keyPress);
    connect(g, &grid::DataGrid::rowColChange, this, &SyohinGrid::followIme);
    connect(g, &grid::DataGrid::focusIn, this, &SyohinGrid::followIme);
}

void SyohinGrid::beforeColUpdate(int col, const QVariant&, QVariant& value, bool& cancel) {
    if (isCheckColumn(col)) {
        // Anything but yes or no leaves the cell at no.
        value = CheckCellValue(value).value_or(QVariant(0));
    } else if (col == 単価) {
        // PriceCellValue gives no value for an entry it rejects, and the update is then cancelled
        // with a beep. An accepted entry is replaced by the value it returns.
        const auto price = PriceCellValue(value);
        if (price) {
            value = *price;
        } else {
            widgets::beep();
            cancel = true;
        }
    }
}

void SyohinGrid::afterColUpdate(int col) {
    if (col != 商品区分 && col != 単位) return;
    const QVariant typed = m_screen.Grid商品マスタ->currentValue(col);
    if (!typed.isValid() || typed.toString().isEmpty()) return;
    core::Context& ctx = m_screen.shell().ctx;
    if (col == 商品区分) {
        if (core::AutoEntryCode(ctx, QStringLiteral("商品区分"), typed.toString()))
            m_screen.Read商品区分();
    } else if (core::AutoEntryCode(ctx, QStringLiteral("単位"), typed.toString())) {
        m_screen.Read商品マスタ単位();
    }
}

void SyohinGrid::doubleClicked() {
    grid::DataGrid* g = m_screen.Grid商品マスタ;
    const int col = g->col();
    if (!isCheckColumn(col) || g->row() < 0) return;
    g->setCurrentValue(col, ToggledProductCheck(g->currentValue(col)));
    g->commitEdit();
}

void SyohinGrid::keyDown(int& key) {
    grid::DataGrid* g = m_screen.Grid商品マスタ;
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || g->col() != ふりがな) return;
    // Clearing the key uses up Enter before anything else happens, so it stays without further
    // effect even when the commit below fails and the row remains current.
    key = 0;
    if (!g->commitEdit()) return;
    const int next = g->row() + 1;
    if (next < g->rowCount()) {
        g->setRow(next);
    } else {
        // With 5 rows and row 4 current, next is 5 and a line is appended. The last row is then
        // looked up from the new count: 5 if the line was added, still 4 if it was not.
        m_screen.AddNewRec商品情報();
        g->setRow(g->rowCount() - 1);
    }
    g->setCol(チェック);
}

void SyohinGrid::keyPress(QChar& ch) {
    // A null character takes the place of the typed one, so check cells change by double-click and
    // not by typing.
    if (isCheckColumn(m_screen.Grid商品マスタ->col())) ch = QChar();
}

void SyohinGrid::followIme() {
    const int col = m_screen.Grid商品マスタ->col();
    const bool japanese = col == 名称 || col == 商品区分 || col == 単位 || col == ふりがな;
    core::SetImeOpen(m_screen.shell(), m_screen.Grid商品マスタ, japanese);
}

}  // namespace rivo::masters
