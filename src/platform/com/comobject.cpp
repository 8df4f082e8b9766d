#include "platform/com/comobject.h"

#include <QPluginLoader>

#include "platform/com/classfactory.h"

namespace rivo::com {

std::unique_ptr<QObject> createObject(const ClassRegistry& registry, const QString& classId) {
    const QString library = registry.libraryOf(classId);
    if (library.isEmpty()) return nullptr;
    // The loader keeps the library loaded for the rest of the run; each use makes a new object.
    QPluginLoader loader(library);
    auto* factory = qobject_cast<ClassFactory*>(loader.instance());
    if (!factory) return nullptr;
    return std::unique_ptr<QObject>(factory->createInstance(classId));
}

}  // namespace rivo::com
