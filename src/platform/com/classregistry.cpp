/*
 * Keeps class entries in an ini file and finds the library to enter there. The register function
 * turns an address inside the library into its path and stores that under the class id;
 * libraryOf() later gives the path back to createObject(). Each operation opens its own QSettings
 * on the same file.
 */
#include "platform/com/classregistry.h"

#include <dlfcn.h>

#include <QFileInfo>
#include <QSettings>

namespace rivo::com {

namespace {
// The id is put in upper case for writing, reading and removing alike, so its letter case does not
// matter to callers.
QString keyOf(const QString& classId, const char* value) {
    return QStringLiteral("CLSID/") + classId.toUpper() + u'/' + QLatin1String(value);
}
}  // namespace

QString ClassRegistry::fileIn(const QString& programFolder) {
    return programFolder + QStringLiteral("/RivoClasses.ini");
}

bool ClassRegistry::registerClass(const QString& classId, const QString& progId,
                                  const QString& libraryPath) {
    QSettings s(m_file, QSettings::IniFormat);
    s.setValue(keyOf(classId, "Library"), libraryPath);
    s.setValue(keyOf(classId, "ProgId"), progId);
    // Writes the change out now, so that status() tells whether the file took it.
    s.sync();
    return s.status() == QSettings::NoError;
}

bool ClassRegistry::unregisterClass(const QString& classId) {
    QSettings s(m_file, QSettings::IniFormat);
    // Removing the group key drops the Library and ProgId values beneath it together.
    s.remove(QStringLiteral("CLSID/") + classId.toUpper());
    s.sync();
    return s.status() == QSettings::NoError;
}

QString ClassRegistry::libraryOf(const QString& classId) const {
    if (!QFileInfo::exists(m_file)) return {};
    QSettings s(m_file, QSettings::IniFormat);
    return s.value(keyOf(classId, "Library")).toString();
}

QString libraryPathOf(const void* symbol) {
    Dl_info info{};
    if (dladdr(symbol, &info) == 0 || !info.dli_fname) return {};
    // The loader may report a relative name, which would stop working from another current folder,
    // so the absolute path is returned.
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteFilePath();
}

int registerLibraryClass(const char* registryFile, const void* symbolInLibrary,
                         const char16_t* classId, const char16_t* progId) {
    const QString library = libraryPathOf(symbolInLibrary);
    return ClassRegistry(QString::fromUtf8(registryFile))
                   .registerClass(QString::fromUtf16(classId), QString::fromUtf16(progId), library)
               ? 0
               : 1;
}

int unregisterLibraryClass(const char* registryFile, const char16_t* classId) {
    return ClassRegistry(QString::fromUtf8(registryFile))
                   .unregisterClass(QString::fromUtf16(classId))
               ? 0
               : 1;
}

}  // namespace rivo::com
