#pragma once

#include <QList>

#include "printsettings/common/printformfield.h"

namespace rivo::printsettings {

// The text blocks most forms share, as field lists in the order they are written.

// The ten fields of the four header blocks (names and information of customer and company):
// names 14 throughout, information 11 cleared, 12 read, and 11 (customer) or 12 (company)
// when registered empty.
QList<PrintFormField> headerBlockFields(const QList<int>& customerNames,
                                        const QList<int>& companyNames,
                                        const QList<int>& information, KeyFilter faces,
                                        KeyFilter sizes);

// The four receipt blocks (company name and information, customer name, amount), face and
// size each, with the receipts' own lists and defaults.
QList<PrintFormField> receiptBlockFields(KeyFilter faces, KeyFilter sizes);

}  // namespace rivo::printsettings
