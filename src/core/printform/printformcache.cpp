#include "core/printform/printformcache.h"

namespace rivo::core {

const PrintFormRecord* PrintFormCache::at(int slot) const {
    if (slot < 0 || slot >= kSlotCount) return nullptr;
    return &m_slots[slot];
}

int PrintFormCache::findSlot(const QString& code) const {
    // Slots fill upwards and never empty, so the code's own slot always comes before the
    // first empty one.
    for (int i = 1; i < kSlotCount; ++i)
        if (m_slots[i].型番 == code || m_slots[i].型番.isEmpty()) return i;
    return 0;
}

}  // namespace rivo::core
