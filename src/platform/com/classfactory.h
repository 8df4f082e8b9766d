#pragma once

#include <QObject>
#include <QString>
#include <QtPlugin>

namespace rivo::com {

// The root object of a class library: hands out new objects of the classes it serves.
class ClassFactory {
public:
    virtual ~ClassFactory() = default;
    // A new object of the class, owned by the caller; nullptr for a class id it does not serve.
    virtual QObject* createInstance(const QString& classId) = 0;
    // True when no object of the library is alive.
    [[nodiscard]] virtual bool canUnloadNow() const = 0;
};

}  // namespace rivo::com

#define RIVO_CLASS_FACTORY_IID "rivo.com.ClassFactory/1.0"
Q_DECLARE_INTERFACE(rivo::com::ClassFactory, RIVO_CLASS_FACTORY_IID)
