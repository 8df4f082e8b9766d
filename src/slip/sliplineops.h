#pragma once

namespace rivo::core {
class Context;
}

namespace rivo::slip {

enum class [[nodiscard]] InsertOutcome{Inserted, Full, Failed};

// Inserts an empty line with 行番号 `n` before the line that held it and renumbers the lines
// 1, 2, 3 … in order, keeping at most 100. When the line pushed past 100 holds anything, the
// insertion is refused with a message and nothing changes: no line is ever dropped. One
// step: a failure leaves the lines as they were.
InsertOutcome InsertLine(core::Context& ctx, int n);

}  // namespace rivo::slip
