#pragma once

#include <QPoint>
#include <QString>

#include "printsettings/common/printformprofile.h"

namespace rivo::printsettings::slips {

// The marks the guides of the slip and receipt forms are put together from, placed on the
// drawn A4 sheet of the sample picture. Places are fractions of the sheet: x from its left
// edge, y from its top; a part of the sheet is given by its top and height.

// The point of the sheet as twips inside the picture box. The sample pictures frame the sheet
// with 14 pixels at 3 pixels a millimetre, and the box stretches the picture to its size.
QPoint sheetPoint(const PrintFormProfile& p, double x, double y);

// A title label at the sheet's `x`, `y` (its middle).
void addTitleLabel(PrintFormProfile& p, double x, double y, const QString& title);
// The marks of one part: its title label in the title band at the top left, with its shift
// (e.g. "T1") beside a short upright line, and its frame offset (e.g. "TM1") on the part's
// top edge. Each is left out when its text is empty.
void addCopyGuide(PrintFormProfile& p, double top, double height, const QString& title,
                  const QString& shift, const QString& frameOffset);
// "TM" on the sheet's top edge at `tmX`, "LM" on its left edge at `lmY`, each with a short
// line; "LM" stands above its line, or under it when `lmUnderLine`.
void addSheetMarks(PrintFormProfile& p, double tmX, double lmY, bool lmUnderLine = false);
// A dotted cut line across the sheet with its caption.
void addCutLine(PrintFormProfile& p, double y, const QString& caption);
// A framed caption over a block from the sheet's `x` to `right`, its top at `y`; as high as
// the part of `partHeight` leaves room for.
void addFrame(PrintFormProfile& p, double x, double right, double y, double partHeight,
              const QString& caption);
// Two framed captions, the second under the first.
void addFramePair(PrintFormProfile& p, double x, double right, double y, double partHeight,
                  const QString& first, const QString& second);
// The four framed header blocks of a slip part: customer information above customer name
// over the customer block on the left, company name above company information over the
// company block on the right; `suffix` follows each caption.
void addHeaderFrames(PrintFormProfile& p, double top, double height, const QString& suffix = {});

}  // namespace rivo::printsettings::slips
