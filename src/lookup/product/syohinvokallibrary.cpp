#include "lookup/product/syohinvokallibrary.h"

#include "lookup/product/clssyohinvokal.h"
#include "platform/com/classregistry.h"

namespace rivo::lookup {

QObject* SyohinVokalLibrary::createInstance(const QString& classId) {
    if (classId.compare(QStringView(kClsSyohinVokalClassId), Qt::CaseInsensitive) != 0)
        return nullptr;
    return new ClsSyohinVokal;
}

bool SyohinVokalLibrary::canUnloadNow() const { return ClsSyohinVokal::liveCount() == 0; }

}  // namespace rivo::lookup

// Self-registration: writes or removes this library's class in the program's class registry
// file. 0 on success.
extern "C" Q_DECL_EXPORT int DllRegisterServer(const char* registryFile) {
    return rivo::com::registerLibraryClass(
        registryFile, reinterpret_cast<const void*>(&DllRegisterServer),
        rivo::lookup::kClsSyohinVokalClassId, rivo::lookup::kClsSyohinVokalProgId);
}

extern "C" Q_DECL_EXPORT int DllUnregisterServer(const char* registryFile) {
    return rivo::com::unregisterLibraryClass(registryFile, rivo::lookup::kClsSyohinVokalClassId);
}

// 0 when no object of the library is alive.
extern "C" Q_DECL_EXPORT int DllCanUnloadNow() {
    return rivo::lookup::ClsSyohinVokal::liveCount() == 0 ? 0 : 1;
}
