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
    const QString library =
        rivo::com::libraryPathOf(reinterpret_cast<const void*>(&DllRegisterServer));
    return rivo::com::ClassRegistry(QString::fromUtf8(registryFile))
                   .registerClass(QString::fromUtf16(rivo::lookup::kClsKokyakuTirelClassId),
                                  QString::fromUtf16(rivo::lookup::kClsKokyakuTirelProgId), library)
               ? 0
               : 1;
}

extern "C" Q_DECL_EXPORT int DllUnregisterServer(const char* registryFile) {
    return rivo::com::ClassRegistry(QString::fromUtf8(registryFile))
                   .unregisterClass(QString::fromUtf16(rivo::lookup::kClsKokyakuTirelClassId))
               ? 0
               : 1;
}

// 0 when no object of the library is alive.
extern "C" Q_DECL_EXPORT int DllCanUnloadNow() {
    return rivo::lookup::ClsKokyakuTirel::liveCount() == 0 ? 0 : 1;
}
