#include "printsettings/common/printformprofile.h"

namespace rivo::printsettings {

const PrintFormField* PrintFormProfile::field(const QString& name) const {
    for (const PrintFormField& f : fields)
        if (f.field == name) return &f;
    return nullptr;
}

const PrintFormField* PrintFormProfile::fieldOfControl(const QString& control) const {
    for (const PrintFormField& f : fields)
        if (f.control == control) return &f;
    return nullptr;
}

}  // namespace rivo::printsettings
