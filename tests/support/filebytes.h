#pragma once

#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>

namespace rivo::test {

inline QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file of a folder (not its subfolders) with its bytes: two calls compare equal only
// when no file was added, removed or changed in between.
inline QMap<QString, QByteArray> folderBytes(const QString& folder) {
    QMap<QString, QByteArray> files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
        files.insert(name, bytesOf(dir.filePath(name)));
    return files;
}

}  // namespace rivo::test
