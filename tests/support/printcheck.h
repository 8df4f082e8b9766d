#pragma once

#include <QSizeF>
#include <QStringList>

#include "platform/report/document.h"

namespace rivo::test {

// What keeps a printed run from going to a customer, one line per fault: a sheet of another
// size than `paper` (twips, as the sheet lies), text under 6 points, text cut by its box, text
// printed past the sheet's edge, two texts whose printed words overlap, two numbers side by side
// with less than a point between them, and a rule running through a text. Read from the
// laid-out pages and from the run written as a PDF (pdfinfo, pdftotext -bbox). Empty when the
// run is fit to hand out. With RIVO_KEEP_PDF set to a folder the PDF stays there as `name`.pdf.
QStringList printFaults(const report::Document& doc, QSizeF paper, const QString& name);

// Fails the running test with every fault of printFaults, one a line.
void expectFitToHandOut(const report::Document& doc, QSizeF paper, const QString& name);

// The A4 sheet, portrait, in twips.
inline QSizeF a4Portrait() { return {11906, 16838}; }
inline QSizeF a4Landscape() { return a4Portrait().transposed(); }

}  // namespace rivo::test
