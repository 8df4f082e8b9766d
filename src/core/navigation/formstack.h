#pragma once

#include <QString>
#include <array>

namespace rivo::core {

// The five-deep record of screens left for another one, so that a back button knows
// whether there is somewhere to go back to. Entry 0 is the top; names only.
class FormStack {
public:
    static constexpr int kDepth = 5;

    // Puts the name on top; the bottom entry falls off when five are held.
    void push(const QString& name);
    // Takes the top name off and returns it; the empty text when the stack was empty.
    QString pop();
    const QString& at(int position) const { return m_entries[position]; }
    [[nodiscard]] bool isEmpty() const { return m_entries[0].isEmpty(); }

private:
    std::array<QString, kDepth> m_entries;
};

}  // namespace rivo::core
