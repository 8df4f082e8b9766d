// Draws the sample pictures of every form the program prints into the picture folder named
// on the command line: "<code>k.jpg" and "<code>.jpg", as the form catalogue and the layout
// settings' guides load them.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "core/paperpicture.h"
#include "settings/tools/sheetpictures/sheetdesign.h"
#include "settings/tools/sheetpictures/sheetpainter.h"

int main(int argc, char* argv[]) {
    // Text is drawn with the installed Japanese faces; no display is needed for that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: rivo_sheet_pictures <picture folder>\n");
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + u'/';
    if (!QDir().mkpath(folder)) return 1;
    using rivo::core::PaperPicture;
    for (const rivo::sheets::SheetDesign& design : rivo::sheets::sheetDesigns()) {
        const auto save = [&](const QImage& image, PaperPicture which) {
            const QString path = rivo::core::PaperPicturePath(folder, design.code, which);
            if (image.save(path, "JPG", 90)) return true;
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return false;
        };
        if (!save(rivo::sheets::SheetPainter::large(design), PaperPicture::Large) ||
            !save(rivo::sheets::SheetPainter::small(design), PaperPicture::Small))
            return 1;
    }
    const QString background = rivo::core::CatalogueBackgroundPath(folder);
    if (!rivo::sheets::SheetPainter::catalogueBackground(rivo::sheets::sheetDesigns())
             .save(background, "JPG", 90)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(background));
        return 1;
    }
    return 0;
}
