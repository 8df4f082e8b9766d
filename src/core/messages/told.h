#pragma once

namespace rivo::core {

// The result of a step that has already told the operator how it ended (its completion or
// failure message is shown): whether it went through. A caller that goes on only after a
// success reads it; one that needs nothing more may leave it, unlike a bare result.
class Told {
public:
    constexpr Told(bool done) : m_done(done) {}
    constexpr operator bool() const { return m_done; }

private:
    bool m_done;
};

}  // namespace rivo::core
