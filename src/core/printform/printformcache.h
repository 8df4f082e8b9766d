#pragma once

#include <QString>
#include <array>

#include "core/printform/printformrecord.h"

namespace rivo::core {

// The settings of the paper forms being printed, one slot per form code for the whole run.
// Slots 1 to 19 are bound to a code the first time it loads and keep it; slot 0 is never
// filled, so a layout handed slot 0 (cache full) reads an empty record.
class PrintFormCache {
public:
    static constexpr int kSlotCount = 20;

    // The record at `slot`; nullptr outside 0 to 19, which a layout passes over.
    const PrintFormRecord* at(int slot) const;
    PrintFormRecord& slot(int slot) { return m_slots.at(slot); }
    // The code's own slot, else the lowest empty one (1 to 19); 0 when all hold other codes.
    int findSlot(const QString& code) const;

private:
    std::array<PrintFormRecord, kSlotCount> m_slots;
};

}  // namespace rivo::core
