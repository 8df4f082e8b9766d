#pragma once

#include <QObject>
#include <QVariant>
#include <functional>

#include "calendar/calendarworktable.h"

namespace rivo::core {
class Context;
}
namespace rivo::lookup {
class Lookups;
}

namespace rivo::calendar {

class CalInput;
struct CalInputUi;

// The calendar grid's rows: the cell events (typed day cells, double-click, Delete, entering
// the grid, the product column's input method), inserting, deleting and clearing rows, and
// putting a product into the current row from the drop-down, the lookup or the panel. Every
// edit reaches the work table and the totals.
class CalInputLines : public QObject {
    Q_OBJECT
public:
    CalInputLines(CalInput& screen, core::Context& ctx, lookup::Lookups& lookups);

    // Fills the product drop-down from the master by the company's product list setting.
    void Read商品名();
    // The grid's current row number (1..5), 0 when there is none.
    int currentLine() const;
    // The grid's current row as it shows it, and writing one back as pending edits.
    CalendarRow shownRow() const;
    void showRow(const CalendarRow& row);
    // Writes the product fields of `values` into the current row and brings its amount and the
    // totals up to date, so a product put over quantities is never left at the old price.
    void putProduct(const QVariantList& values);
    // Writes a row back as the grid's current one, then the table and the totals.
    void settleRow(const CalendarRow& row);

    void InsertLine();
    void DeleteLine();
    void cmd数量クリア_Click();
    void cmd商品_Click();
    void cellDoubleClicked();
    void gridKeyDown(int& key);
    void gridFocusIn();
    void followIme();

private:
    // Writes the pending row, runs `change` on the table, shows it again at the same cell.
    void changeRows(const std::function<bool()>& change, bool recalc);
    void cellEdited(int col);
    void productPicked(int col);
    // The drop-down list's price of a product in whole yen; Null when it has none.
    QVariant listedPrice(const QString& name) const;
    void beforeDayUpdate(int col, QVariant& value, bool& cancel);

    CalInput& m_screen;
    const CalInputUi& m_ui;
    core::Context& m_ctx;
    lookup::Lookups& m_lookups;
    bool m_namePicked = false;  // a pick changed the product name; its fill is still to come
};

}  // namespace rivo::calendar
