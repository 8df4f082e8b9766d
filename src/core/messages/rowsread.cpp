#include "core/messages/rowsread.h"

#include "core/messages/showmsg.h"

namespace rivo::core {

bool RowsRead::note(Context& ctx, bool ok) {
    m_usable = ok;
    if (!ok) ShowReadFailed(ctx);
    return ok;
}

bool RowsRead::noteWrite(Context& ctx, bool ok) { return ok || note(ctx, false); }

bool RowsRead::mayUse(Context& ctx) const {
    if (!m_usable) ShowNotReadRefusal(ctx);
    return m_usable;
}

}  // namespace rivo::core
