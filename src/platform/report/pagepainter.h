#pragma once

#include "platform/report/document.h"

class QPainter;

namespace rivo::report {

// Draws one laid-out page. The painter's coordinates must be twips from the paper's
// top-left corner (scale the painter to the device first); preview, printer and PDF all
// draw through here, so they show the same page.
void paintPage(QPainter& painter, const Page& page);

// The painter scale that maps twips onto a device of `dotsPerInch`.
inline double twipScale(double dotsPerInch) { return dotsPerInch / 1440.0; }

}  // namespace rivo::report
