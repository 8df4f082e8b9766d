#pragma once

#include <QSizeF>

namespace rivo::report {

enum class Orientation { Portrait, Landscape };
enum class PaperKind { A4, Custom, PrinterDefault };

// The printer settings and margins of a layout, in twips. Margins may be fractional.
struct PageSetup {
    double leftMargin = 1440.0;
    double topMargin = 1440.0;
    double rightMargin = 1440.0;
    double bottomMargin = 1440.0;
    Orientation orientation = Orientation::Portrait;
    PaperKind paper = PaperKind::A4;
    // Paper width and height of PaperKind::Custom, as given for portrait.
    QSizeF customSize;
    int copies = 1;

    // The sheet as it lies for this orientation. The printer's default paper is laid out
    // as A4, the paper every form of the program is designed for.
    QSizeF paperSize() const;
};

}  // namespace rivo::report
