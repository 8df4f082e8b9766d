#pragma once

namespace rivo::core {

class Context;

// Whether the rows a screen holds in its work tables came from reads, clears and fills that
// all succeeded. One that failed (a full disk refusing the work file's writes) leaves rows that
// may belong to an earlier slip or list: the operator is told at once, and registering from
// them (or printing or deleting by them) is refused with a message until a read succeeds again.
class RowsRead {
public:
    // Notes how a read, clear or fill that rewrites all the rows went; a failure is told.
    // Returns `ok`.
    bool note(Context& ctx, bool ok);
    // Notes how a write to some of the rows went: a failure is told and leaves the rows
    // unusable; a success leaves them as they were. Returns `ok`.
    bool noteWrite(Context& ctx, bool ok);
    // True when a step may take the rows; otherwise the refusal is told.
    bool mayUse(Context& ctx) const;
    bool usable() const { return m_usable; }

private:
    bool m_usable = true;
};

}  // namespace rivo::core
