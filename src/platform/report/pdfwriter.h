#pragma once

#include <QString>

#include "platform/report/document.h"

namespace rivo::report {

// Writes the pages to a PDF file of their paper size. False when the file cannot be written.
[[nodiscard]] bool writePdf(const Document& document, const QString& path);

}  // namespace rivo::report
