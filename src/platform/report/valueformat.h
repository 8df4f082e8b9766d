#pragma once

#include <QString>
#include <QVariant>

namespace rivo::report {

// The output format of a field applied to its value: the number patterns "#,###" (0 prints
// empty), "#,##0", "#,##0.00", "0.00", "##,###,###,##0" and "Standard", and the date
// patterns built from yyyy, yy, mm and dd ("mm/dd", "yyyy/mm/dd"). Numbers are also read
// from numeric text such as "1,234", exactly (never through a double). A value the format
// cannot read prints as its own text; Null prints empty; an empty format prints the text.
QString formatValue(const QString& format, const QVariant& value);

}  // namespace rivo::report
