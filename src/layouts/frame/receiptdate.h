#pragma once

#include <QString>

namespace rivo::layouts {

// A receipt date split into the stub's year, month and day boxes.
struct ReceiptDateParts {
    QString year;
    QString month;
    QString day;
};

// The date as the slip screen's date box shows it ("ggg ee年mm月dd日", or "yy/mm/dd" with
// the Western setting "西暦"): the era name, era year and 年 ("平成15年") or the four-digit
// year, and the two-digit month and day. Empty parts for an empty or unreadable date.
ReceiptDateParts SplitReceiptDate(const QString& shownDate, const QString& eraDisplaySetting);

}  // namespace rivo::layouts
