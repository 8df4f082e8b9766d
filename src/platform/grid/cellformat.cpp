/*
 * Turns stored values into cell text and typed text back into values; both directions ask
 * isNumberFormat first, so a column counts as numeric by the same test in each.
 */
#include "platform/grid/cellformat.h"

#include "platform/text/datetext.h"
#include "platform/text/numberformat.h"
#include "platform/types/dbdatetime.h"
#include "platform/types/money.h"

namespace rivo::grid {

namespace {

// One '#' or '0' anywhere is enough: "0.00" is a number format, while "yyyy/mm/dd" has neither and
// goes on to the date branch.
bool isNumberFormat(const QString& format) {
    return format.compare(u"Standard", Qt::CaseInsensitive) == 0 || format.contains(u'#') ||
           format.contains(u'0');
}

}  // namespace

QString formatCell(const QVariant& value, const QString& format) {
    if (!value.isValid() || value.isNull()) return {};
    if (format.isEmpty()) return value.toString();
    if (isNumberFormat(format)) return text::formatValue(value, format);
    const auto date = fromDbDate(value);
    return date ? text::formatDate(*date, format) : value.toString();
}

QVariant parseCellInput(const QString& text, const QString& format) {
    if (text.isEmpty()) return QVariant();
    if (isNumberFormat(format)) {
        if (const auto amount = Money::parse(text)) return amount->toVariant();
    }
    return text;
}

}  // namespace rivo::grid
