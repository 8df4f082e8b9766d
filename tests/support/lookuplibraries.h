#pragma once

#include <gtest/gtest.h>

#include <QLibrary>
#include <QString>

#include "platform/com/classregistry.h"
#include "support/buildfolder.h"

namespace rivo::test {

// Registers the build's lookup libraries (or unregisters one) in the class registry of
// `programFolder` through the libraries' own entry points, as the program's set-up does, so
// the real lookup dialogs come up. Returns the registry file.
inline QString registerLookupLibrary(const QString& programFolder, const char* library,
                                     bool on = true) {
    const QString registry = com::ClassRegistry::fileIn(programFolder);
    QLibrary lib(programBuildFolder() + u'/' + QLatin1String(library));
    auto entry = reinterpret_cast<int (*)(const char*)>(
        lib.resolve(on ? "DllRegisterServer" : "DllUnregisterServer"));
    if (!entry || entry(registry.toUtf8().constData()) != 0)
        ADD_FAILURE() << "could not " << (on ? "register " : "unregister ") << library << ": "
                      << lib.errorString().toStdString();
    return registry;
}

inline QString registerLookupLibraries(const QString& programFolder) {
    registerLookupLibrary(programFolder, "PrjSyohinVokal.so");
    return registerLookupLibrary(programFolder, "PrjKokyakuTirel.so");
}

}  // namespace rivo::test
