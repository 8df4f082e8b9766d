/*
 * Rebuilds a path of the old file system as one on this machine: it picks a start folder, then
 * goes down part by part, checking each against the disk.
 */
#include "conversion/localpath.h"

#include <QDir>
#include <QFileInfo>

namespace rivo::conversion {

QString LocalPath(const QString& path, const QString& home) {
    QString rest = path.trimmed();
    rest.replace(u'\\', u'/');
    QString base;
    // "c:\data\X.mdb" starts at home and leaves "/data/X.mdb" to be walked.
    if (rest.startsWith(QStringLiteral("c:"), Qt::CaseInsensitive)) {
        base = home;
        rest = rest.mid(2);
    } else if (rest.startsWith(u'/')) {
        base = QStringLiteral("/");
    } else {
        base = QStringLiteral(".");
    }
    QString result = base;
    for (const QString& part : rest.split(u'/', Qt::SkipEmptyParts)) {
        QString name = part;
        const QDir dir(result);
        // An exact match wins; the folder is listed only when there is none.
        if (!QFileInfo::exists(dir.filePath(part))) {
            const QStringList entries = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                      QDir::Hidden | QDir::System);
            for (const QString& e : entries)
                if (e.compare(part, Qt::CaseInsensitive) == 0) {
                    name = e;
                    break;
                }
        }
        result = dir.filePath(name);
    }
    // A blank path has no parts, so "." is still there and is returned as empty.
    return result == QStringLiteral(".") ? QString() : result;
}

}  // namespace rivo::conversion
