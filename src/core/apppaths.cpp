/*
 * Derives the program's fixed paths from two folders. Both are first brought to one form without a
 * trailing separator, so the joins that follow do not depend on how the caller wrote them.
 */
#include "core/apppaths.h"

#include <QDir>

namespace rivo::core {

namespace {

QString withoutTrailingSeparator(const QString& path) {
    QString folder = QDir::cleanPath(path);
    while (folder.size() > 1 && folder.endsWith(u'/')) folder.chop(1);
    return folder;
}

}  // namespace

AppPaths AppPaths::forFolders(const QString& programFolder, const QString& dataFolder) {
    AppPaths p;
    p.ProgramFolder = withoutTrailingSeparator(programFolder);
    p.TemplateFolder = p.ProgramFolder + QStringLiteral("/templates/");
    p.PaperFolder = p.ProgramFolder + u'/';
    const QString data = withoutTrailingSeparator(dataFolder);
    // The root already ends in its separator and gets no second one; "/srv/shop" and "/srv/shop/"
    // both become "/srv/shop/".
    p.DataFolder = data == u'/' ? data : data + u'/';
    p.PostalFolder = p.DataFolder;
    p.PostalDbPath = p.DataFolder + QString::fromUtf16(kPostalDbName);
    p.DataDbPath = p.DataFolder + QString::fromUtf16(kDataDbName);
    p.WorkDbPath = p.DataFolder + QString::fromUtf16(kWorkDbName);
    return p;
}

}  // namespace rivo::core
