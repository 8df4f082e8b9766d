#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

namespace rivo::report {

// The output format of a field applied to its value: the number patterns of the text layer
// ("#,###" prints 0 empty, "#,##0", "#,##0.00", "0.00", "##,###,###,##0", "Standard"), also
// read from numeric text such as "1,234", and its date texts ("mm/dd", "yyyy/mm/dd",
// "g ee/mm/dd" ...) for date values and "yyyy-mm-dd" or "yyyy/mm/dd" texts. A value the
// format cannot read prints as its own text; Null prints empty.
QString formatValue(const QString& format, const QVariant& value);

// The date a value holds: a date, or a text in one of the forms drivers write ("yyyy/mm/dd",
// "yyyy-mm-dd", "yy/mm/dd", "gee/mm/dd", "ggg ee年mm月dd日" and without its blank); nullopt
// for anything else.
std::optional<QDate> dateOfValue(const QVariant& value);

}  // namespace rivo::report
