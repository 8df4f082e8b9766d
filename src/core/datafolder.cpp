/*
 * Settles which folder holds the shop's data and returns it as a clean absolute path. Each source
 * is asked only while the ones before it gave an empty text.
 */
#include "core/datafolder.h"

#include <QDir>
#include <QStandardPaths>

namespace rivo::core {

namespace {

QString optionValue(const QStringList& arguments) {
    const QString option = QString::fromUtf16(kDataFolderOption);
    const QString joined = option + u'=';
    QString value;
    // Program name first; a later option wins, as shells and scripts expect.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        // "--data-folder=" with nothing after it clears an earlier value, while a bare option as
        // the last argument has no value to take and changes nothing.
        if (arguments[i].startsWith(joined))
            value = arguments[i].mid(joined.size());
        else if (arguments[i] == option && i + 1 < arguments.size())
            value = arguments[++i];
    }
    return value;
}

}  // namespace

QString ChooseDataFolder(const QStringList& arguments) {
    QString folder = optionValue(arguments);
    if (folder.isEmpty()) folder = qEnvironmentVariable(kDataFolderVariable);
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir::cleanPath(QDir::current().absoluteFilePath(folder));
}

}  // namespace rivo::core
