/*
 * Looks a field up by exact name; the returned pointer refers into the profile's own list.
 */
#include "printsettings/common/printformprofile.h"

namespace rivo::printsettings {

const PrintFormField* PrintFormProfile::field(const QString& name) const {
    for (const PrintFormField& f : fields)
        if (f.field == name) return &f;
    return nullptr;
}

}  // namespace rivo::printsettings
