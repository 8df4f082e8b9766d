/*
 * Registers a screen for each invoice profile under the profile's name.
 */
#include "printsettings/invoices/ui/invoiceformdialogs.h"

#include "core/ui/appshell.h"
#include "printsettings/common/ui/printformdialog.h"
#include "printsettings/invoices/invoiceprofiles.h"

namespace rivo::printsettings::invoices {

void AddInvoiceFormDialogs(core::AppShell& shell, shell::FontFaces& fonts) {
    // The factory holds its own copy of the profile but only a reference to `fonts`, which must
    // outlive any later opening.
    for (const PrintFormProfile& profile : InvoiceFormProfiles())
        shell.addScreen(profile.name, [profile, &fonts](core::AppShell& s) {
            return new PrintFormDialog(s, profile, fonts);
        });
}

}  // namespace rivo::printsettings::invoices
