#pragma once

#include <QString>

#include "platform/report/document.h"
#include "platform/report/twips.h"

namespace rivo::report {

// Writes the pages to a PDF file of their paper size, drawn for a device of `dotsPerInch` (the
// printer dialog writes its files at 1,200). False when the file cannot be written.
[[nodiscard]] bool writePdf(const Document& document, const QString& path,
                            int dotsPerInch = int(kTwipsPerInch));

}  // namespace rivo::report
