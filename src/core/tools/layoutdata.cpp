// Lays out the shipped database files in <program folder>/data, as an installer would; the
// postal dictionary is filled from the postal-code list when it is given.
#include <QCoreApplication>
#include <QTextStream>

#include "core/apppaths.h"
#include "core/shippedfiles.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        QTextStream(stderr)
            << "usage: rivo_layout_data <program folder> [postal-code list .tsv.gz]\n";
        return 2;
    }
    const auto paths = rivo::core::AppPaths::forProgramFolder(QString::fromLocal8Bit(argv[1]));
    const QString postalRows = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (!rivo::core::layOutMissingFiles(paths, postalRows)) {
        QTextStream(stderr) << "could not lay out " << paths.DataFolder << "\n";
        return 1;
    }
    return 0;
}
