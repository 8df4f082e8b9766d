#pragma once

#include <QList>

#include "printsettings/common/printformprofile.h"

namespace rivo::printsettings::invoices {

// The profiles of the invoice forms' settings dialogs. They share their names with the invoice
// print drivers, which live in their own namespace.
PrintFormProfile SetPrnB610();
PrintFormProfile SetPrnB620();
PrintFormProfile SetPrnB630();
PrintFormProfile SetPrnB640();
PrintFormProfile SetPrnB650();
PrintFormProfile SetPrnB710();
PrintFormProfile SetPrnB810();
PrintFormProfile SetPrnBA4();

// All eight, in the order above.
QList<PrintFormProfile> InvoiceFormProfiles();

}  // namespace rivo::printsettings::invoices
