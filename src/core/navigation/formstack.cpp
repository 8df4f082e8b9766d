/*
 * Keeps the names in a fixed array by shifting them, with the newest at 0 and empty text in unused
 * places.
 */
#include "core/navigation/formstack.h"

namespace rivo::core {

void FormStack::push(const QString& name) {
    // Runs from the bottom up, so each name is copied before its place is overwritten.
    for (int n = kDepth - 1; n > 0; --n) m_entries[n] = m_entries[n - 1];
    m_entries[0] = name;
}

QString FormStack::pop() {
    const QString top = m_entries[0];
    for (int n = 0; n < kDepth - 1; ++n) m_entries[n] = m_entries[n + 1];
    // After the shift the last two places hold the same name; without the clear, a full stack
    // would never run empty.
    m_entries[kDepth - 1].clear();
    return top;
}

}  // namespace rivo::core
