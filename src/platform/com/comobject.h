#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "platform/com/classregistry.h"

namespace rivo::com {

// Creates a new object of a registered class by loading its library; nullptr when the class is
// not registered, its library cannot be loaded, or the library does not serve it.
std::unique_ptr<QObject> createObject(const ClassRegistry& registry, const QString& classId);

// One object of a class held through its interface; releasing it (leaving the scope) deletes
// it. Empty when creation failed, and the caller goes on without it.
template <typename Interface>
class ComObject {
public:
    ComObject() = default;
    ComObject(const ClassRegistry& registry, const QString& classId)
        : m_object(createObject(registry, classId)),
          m_interface(m_object ? qobject_cast<Interface*>(m_object.get()) : nullptr) {
        if (!m_interface) m_object.reset();
    }

    explicit operator bool() const { return m_interface != nullptr; }
    Interface* operator->() const { return m_interface; }
    Interface& operator*() const { return *m_interface; }

private:
    std::unique_ptr<QObject> m_object;
    Interface* m_interface = nullptr;
};

}  // namespace rivo::com
