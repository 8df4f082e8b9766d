#include "printsettings/slips/profileparts.h"
#include "printsettings/slips/slipprofiles.h"

namespace rivo::printsettings::slips {

// Two copies with longer name-size lists; the company's starts at 11. Its guide names the
// header blocks by their size settings.
PrintFormProfile SetPrnD650() {
    return twoCopySlip(QStringLiteral("D650"), nameSizes(32),
                       sizeRange(11, 18) + sizeRange(20, 34, 2), 11370, 7770, 5235,
                       QStringLiteral("サイズ"));
}

}  // namespace rivo::printsettings::slips
