#include "core/apppaths.h"

#include <QDir>

namespace rivo::core {

AppPaths AppPaths::forProgramFolder(const QString& programFolder) {
    AppPaths p;
    QString folder = QDir::cleanPath(programFolder);
    while (folder.size() > 1 && folder.endsWith(u'/')) folder.chop(1);
    p.ProgramFolder = folder;
    p.DataFolder = folder + QStringLiteral("/data/");
    p.PostalFolder = p.DataFolder;
    p.PaperFolder = folder + u'/';
    p.PostalDbPath = p.DataFolder + QString::fromUtf16(kPostalDbName);
    p.DataDbPath = p.DataFolder + QString::fromUtf16(kDataDbName);
    p.WorkDbPath = p.DataFolder + QString::fromUtf16(kWorkDbName);
    return p;
}

}  // namespace rivo::core
