#pragma once

#include <QString>
#include <QVariant>

namespace rivo::grid {

// How a grid shows a stored value under a column's format: "#,###" (zero shown blank),
// "#,##0", "##,###,###,##0", "Standard" (two decimals, grouped), "0.00", or a date pattern
// ("yyyy/mm/dd", "ggg ee年mm月dd日", …). Text that is no number or date shows as it is.
QString formatCell(const QVariant& value, const QString& format);

// The stored value of text typed into a cell: the empty text is Null; under a number format a
// number is stored as a number, anything else as the typed text (the screen validates it).
QVariant parseCellInput(const QString& text, const QString& format);

}  // namespace rivo::grid
