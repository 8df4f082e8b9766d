/*
 * Runs the eight profile builders on every call and returns their results as one list, without
 * caching.
 */
#include "printsettings/invoices/invoiceprofiles.h"

namespace rivo::printsettings::invoices {

QList<PrintFormProfile> InvoiceFormProfiles() {
    return {SetPrnB610(), SetPrnB620(), SetPrnB630(), SetPrnB640(),
            SetPrnB650(), SetPrnB710(), SetPrnB810(), SetPrnBA4()};
}

}  // namespace rivo::printsettings::invoices
