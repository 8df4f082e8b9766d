#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

namespace rivo::core {

class Context;

// Whether the rows a screen holds in its work tables came from reads, clears and fills that
// all succeeded, on the work file as it is now. One that failed (a full disk refusing the work
// file's writes) leaves rows that may belong to an earlier slip or list: the operator is told
// at once, and registering from them (or printing or deleting by them) is refused with a
// message until a read succeeds again. Rows read before the work file was made again are gone
// from the tables under the screen, whatever it still shows: a step is refused, told, and the
// screen refilled from what is stored.
class RowsRead {
public:
    enum class Step { Register, Delete, Print };

    // What the screen does to show stored rows again (a read of its slip, or a clear); its
    // read notes how it went.
    void setRefill(std::function<void()> refill) { m_refill = std::move(refill); }
    // Notes how a read, clear or fill that rewrites all the rows went; a failure is told.
    // Returns `ok`.
    bool note(Context& ctx, bool ok);
    // Notes how a write to some of the rows went: a failure is told and leaves the rows
    // unusable; a success leaves them as they were. Returns `ok`.
    bool noteWrite(Context& ctx, bool ok);
    // True when `step` may take the rows; otherwise the refusal is told (and the screen
    // refilled when its rows went with the old work file).
    [[nodiscard]] bool mayUse(Context& ctx, Step step = Step::Register);
    bool usable() const { return m_usable; }
    // True when the rows were read before the work file was last made again.
    bool outdated(const Context& ctx) const;
    // What the refusal of `step` on such rows says, with the screen refilled or not.
    static QString remadeRefusal(Step step, bool refilled);

private:
    bool m_usable = true;
    // The work file's generation at the last whole read; none before the first.
    std::optional<quint64> m_generation;
    std::function<void()> m_refill;
};

}  // namespace rivo::core
