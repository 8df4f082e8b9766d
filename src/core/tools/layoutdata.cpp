// Lays out the shipped database files in <program folder>/data, as an installer would.
#include "core/apppaths.h"
#include "core/shippedfiles.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: rivo_layout_data <program folder>\n";
        return 2;
    }
    const auto paths = rivo::core::AppPaths::forProgramFolder(QString::fromLocal8Bit(argv[1]));
    if (!rivo::core::layOutMissingFiles(paths)) {
        QTextStream(stderr) << "could not lay out " << paths.DataFolder << "\n";
        return 1;
    }
    return 0;
}
