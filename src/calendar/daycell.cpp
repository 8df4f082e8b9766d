/*
 * Applies the entry rules of the day cells to a row held in memory. ParseDayCell turns typed text
 * into the value to store, while DayCellEdited and DoubleClickCell change the row itself and leave
 * its sums to a later RecalcRow by the caller. WholeListPrice stands apart and rounds a price to
 * whole yen.
 */
#include "calendar/daycell.h"

namespace rivo::calendar {

std::optional<QVariant> ParseDayCell(const QVariant& typed) {
    if (typed.isNull()) return QVariant();
    const QString text = typed.toString().trimmed();
    if (text.isEmpty()) return QVariant();
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    if (!ok || n < kDayMin || n > kDayMax) return std::nullopt;
    return QVariant(n);
}

int DayCellEdited(CalendarRow& row, int k) {
    QVariant& cell = row[kFirstDayPos + k];
    if (cell.isValid() && !cell.isNull() && cell.toLongLong() == 0) cell = QVariant();
    // The size is taken before the next line can empty the cell, so 15 in a row without 単価 still
    // returns 10.
    const int points = cell.isValid() && !cell.isNull() && cell.toLongLong() > 9 ? 10 : 12;
    if (!RowPrice(row) || row[kPos商品名].toString().isEmpty()) cell = QVariant();
    return points;
}

bool DoubleClickCell(CalendarRow& row, int col) {
    if (col < kFirstDayPos || col >= kFirstDayPos + kDayColumns ||
        row[kPos商品名].toString().isEmpty()) {
        row[col] = QVariant();
        return false;
    }
    QVariant& cell = row[col];
    cell = (cell.isNull() || cell.toString().isEmpty()) ? QVariant(qint64(1)) : QVariant();
    return true;
}

qint64 WholeListPrice(const Money& price) {
    const qint64 whole = price.wholeYen();
    const Money rest = price - Money::fromYen(whole);
    const Money half = Money::fromRaw(Money::kScale / 2);
    qint64 rounded = whole;
    // A tie moves only an odd number, so 2.5 gives 2 and 3.5 gives 4. The next line does the same
    // for a negative remainder: -3.5 gives -4.
    if (rest > half || (rest == half && whole % 2 != 0)) ++rounded;
    if (-rest > half || (-rest == half && whole % 2 != 0)) --rounded;
    return rounded;
}

}  // namespace rivo::calendar
