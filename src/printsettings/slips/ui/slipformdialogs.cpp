/*
 * Registers a dialog factory per slip profile, under the profile's name.
 */
#include "printsettings/slips/ui/slipformdialogs.h"

#include "core/ui/appshell.h"
#include "printsettings/common/ui/printformdialog.h"
#include "printsettings/slips/slipprofiles.h"

namespace rivo::printsettings::slips {

void AddSlipFormDialogs(core::AppShell& shell, shell::FontFaces& fonts) {
    for (const PrintFormProfile& profile : SlipFormProfiles())
        shell.addScreen(profile.name, [profile, &fonts](core::AppShell& s) {
            // The profile is captured by copy because the loop's list is gone once this function
            // returns; fonts is captured by reference and must outlive the registered factories.
            return new PrintFormDialog(s, profile, fonts);
        });
}

}  // namespace rivo::printsettings::slips
