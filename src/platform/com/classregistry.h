#pragma once

#include <QString>

namespace rivo::com {

// The program's small registry of classes: class id → the library that serves it. Libraries
// write their entries through their register entry point; the program reads them to create
// objects. Lives as an ini file in the program folder.
class ClassRegistry {
public:
    explicit ClassRegistry(const QString& file) : m_file(file) {}
    static QString fileIn(const QString& programFolder);

    QString file() const { return m_file; }
    [[nodiscard]] bool registerClass(const QString& classId, const QString& progId,
                                     const QString& libraryPath);
    [[nodiscard]] bool unregisterClass(const QString& classId);
    // The library path of a class; the empty text when it is not registered.
    QString libraryOf(const QString& classId) const;

private:
    QString m_file;
};

// The full path of the loaded library (or program) that holds `symbol`.
QString libraryPathOf(const void* symbol);

// The work of a class library's register and unregister entry points: writes or removes its
// class in the registry file, served by the library that holds `symbolInLibrary`. 0 on
// success, 1 on failure, as the registering tool expects.
int registerLibraryClass(const char* registryFile, const void* symbolInLibrary,
                         const char16_t* classId, const char16_t* progId);
int unregisterLibraryClass(const char* registryFile, const char16_t* classId);

}  // namespace rivo::com
