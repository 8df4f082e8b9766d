/*
 * Turns the paper choice into a sheet size; Custom with a zero or negative side falls back to A4.
 */
#include "platform/report/pagesetup.h"

#include "platform/report/twips.h"

namespace rivo::report {

QSizeF PageSetup::paperSize() const {
    const QSizeF portrait =
        paper == PaperKind::Custom && !customSize.isEmpty() ? customSize : a4Twips();
    return orientation == Orientation::Landscape ? portrait.transposed() : portrait;
}

}  // namespace rivo::report
