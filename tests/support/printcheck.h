#pragma once

#include <QSizeF>
#include <QStringList>

#include "platform/report/document.h"

namespace rivo::core {
struct CompanySettings;
}

namespace rivo::test {

// What keeps a printed run from going to a customer, one line per fault: a sheet of another
// size than `paper` (twips, as the sheet lies), text under 6 points, texts of one grid (a size
// group) at different sizes, text cut by its box, a word broken over two lines (or a line of a
// block wrapped) where the smallest size would keep it whole, text within 4 mm of the paper's edge,
// two texts whose printed words overlap, two numbers side by side with less than a point between
// them, and a rule running through a text. Read from the laid-out pages and from the run written as
// a PDF at the printer dialog's resolution and at a coarse printer's (pdfinfo, pdftotext -bbox),
// where every glyph must also lie inside the box of the field that prints it. Empty when the run is
// fit to hand out. With RIVO_KEEP_PDF set to a folder the PDFs stay there as `name`.pdf and
// `name`_300.pdf.
QStringList printFaults(const report::Document& doc, QSizeF paper, const QString& name);

// Fails the running test with every fault of printFaults, one a line.
void expectFitToHandOut(const report::Document& doc, QSizeF paper, const QString& name);

// Fails the running test unless every page of the run prints each bank line of `company` whole,
// each as often as the others: a form that shows the company's banks shows all three, on every
// copy.
void expectEveryBankPrinted(const report::Document& doc, const core::CompanySettings& company,
                            const QString& name);

// The A4 sheet, portrait, in twips.
inline QSizeF a4Portrait() { return {11906, 16838}; }
inline QSizeF a4Landscape() { return a4Portrait().transposed(); }

}  // namespace rivo::test
