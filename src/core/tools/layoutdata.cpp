// Lays out the shipped database files as read-only templates in the given folder, beside the
// program; the postal dictionary is filled from the postal-code list when it is given. It
// writes nowhere else: the shop's data folder is the program's to fill, never the build's.
#include <QCoreApplication>
#include <QTextStream>

#include "core/shippedfiles.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        QTextStream(stderr)
            << "usage: rivo_layout_data <template folder> [postal-code list .tsv.gz]\n";
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString postalRows = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (!rivo::core::layOutTemplates(folder, postalRows)) {
        QTextStream(stderr) << "could not lay out " << folder << "\n";
        return 1;
    }
    return 0;
}
