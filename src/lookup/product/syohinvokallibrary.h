#pragma once

#include <QObject>

#include "platform/com/classfactory.h"

namespace rivo::lookup {

// The root object of the PrjSyohinVokal library: hands out ClsSyohinVokal objects.
class SyohinVokalLibrary : public QObject, public com::ClassFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID RIVO_CLASS_FACTORY_IID)
    Q_INTERFACES(rivo::com::ClassFactory)
public:
    QObject* createInstance(const QString& classId) override;
    [[nodiscard]] bool canUnloadNow() const override;
};

}  // namespace rivo::lookup
