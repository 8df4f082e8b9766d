/*
 * Collects the profiles of the slip forms by calling their builders, afresh on every call.
 */
#include "printsettings/slips/slipprofiles.h"

namespace rivo::printsettings::slips {

QList<PrintFormProfile> SlipFormProfiles() {
    return {SetPrnLC610U(), SetPrnLC620U(), SetPrnD610(), SetPrnD620(), SetPrnD630(),
            SetPrnD640(),   SetPrnD650(),   SetPrnDA4(),  SetPrnQ610()};
}

}  // namespace rivo::printsettings::slips
