#pragma once

#include <QImage>

namespace rivo::sheets {

struct SheetDesign;

// Draws the sample pictures of a form as schematics: the large one is the top copy of the
// sheet with its parts, cut lines and captioned blocks; the small one the copies laid one
// under another with the form's code and make-up.
class SheetPainter {
public:
    static QImage large(const SheetDesign& design);
    static QImage small(const SheetDesign& design);
    // The catalogue's background: the forms' small pictures faint on the desk, side by side.
    static QImage catalogueBackground(const QList<SheetDesign>& designs);
};

}  // namespace rivo::sheets
