#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace rivo::layouts {
struct SlipPrintHeader;
}

namespace rivo::slipprint {

struct SlipOnScreen;

// The header fields every delivery-slip driver fills from the screen: slip number, the date box's
// date ("yyyy/mm/dd", "" when printed without date), the customer's addresses, phone and fax, name,
// honorific, staff and the three totals as shown. The postal code is left to the driver.
void FillCommonSlipHeader(layouts::SlipPrintHeader& header, const SlipOnScreen& screen,
                          bool withDate);

// A date as the screen's date boxes show it under `eraDisplaySetting`; "" for no date.
QString DateAsShown(const std::optional<QDate>& date, const QString& eraDisplaySetting);

}  // namespace rivo::slipprint
