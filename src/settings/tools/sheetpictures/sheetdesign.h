#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace rivo::sheets {

// One captioned block of a part, placed in fractions of the part's width and height; `rules`
// vertical rules split it into columns (the lines of a slip), `lines` horizontal ones.
struct SheetBlock {
    QString caption;
    QRectF box;
    int rules = 0;
    int lines = 0;
};

// The schematic of one paper form: the sheet, how many parts it is cut into, the copies laid
// under one another and the blocks every part carries.
struct SheetDesign {
    QString code;   // the form code, "D610"
    QString title;  // the document, "売上伝票"
    QSizeF sizeMm;
    int across = 1;  // parts side by side, cut apart
    int down = 1;    // parts one under another, cut apart
    bool tractorHoles = false;
    bool blankPaper = false;  // plain A4 from any printer: no copies, nothing pre-printed
    QStringList copies;       // the title of each copy, the top one first
    double stubWidth = 0;     // a stub cut off at the left of every part, as a fraction
    QString stubCaption;
    QList<SheetBlock> stubBlocks;
    QList<SheetBlock> blocks;
    QStringList partTitles;  // the title of each part, the top one first; else the first copy's
    double footHeight = 0;   // a stub cut off under the parts, as a fraction of the sheet
    QString footCaption;
    QList<SheetBlock> footBlocks;
};

// Every form the program prints, and the two blank-A4 pages.
QList<SheetDesign> sheetDesigns();

}  // namespace rivo::sheets
