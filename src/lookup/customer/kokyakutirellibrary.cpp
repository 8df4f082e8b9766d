#include "lookup/customer/kokyakutirellibrary.h"

#include "lookup/customer/clskokyakutirel.h"
#include "platform/com/classregistry.h"

namespace rivo::lookup {

QObject* KokyakuTirelLibrary::createInstance(const QString& classId) {
    if (classId.compare(QStringView(kClsKokyakuTirelClassId), Qt::CaseInsensitive) != 0)
        return nullptr;
    return new ClsKokyakuTirel;
}

bool KokyakuTirelLibrary::canUnloadNow() const { return ClsKokyakuTirel::liveCount() == 0; }

}  // namespace rivo::lookup

// Self-registration: writes or removes this library's class in the program's class registry
// file. 0 on success.
extern "C" Q_DECL_EXPORT int DllRegisterServer(const char* registryFile) {
    return rivo::com::registerLibraryClass(
        registryFile, reinterpret_cast<const void*>(&DllRegisterServer),
        rivo::lookup::kClsKokyakuTirelClassId, rivo::lookup::kClsKokyakuTirelProgId);
}

extern "C" Q_DECL_EXPORT int DllUnregisterServer(const char* registryFile) {
    return rivo::com::unregisterLibraryClass(registryFile, rivo::lookup::kClsKokyakuTirelClassId);
}

// 0 when no object of the library is alive.
extern "C" Q_DECL_EXPORT int DllCanUnloadNow() {
    return rivo::lookup::ClsKokyakuTirel::liveCount() == 0 ? 0 : 1;
}
