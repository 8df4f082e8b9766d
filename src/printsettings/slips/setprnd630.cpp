#include "printsettings/slips/profileparts.h"
#include "printsettings/slips/slipprofiles.h"

namespace rivo::printsettings::slips {

// Two copies; the name sizes stop at 20.
PrintFormProfile SetPrnD630() {
    return twoCopySlip(QStringLiteral("D630"), nameSizes(20), nameSizes(20), 11385, 7710, 5295, {});
}

}  // namespace rivo::printsettings::slips
