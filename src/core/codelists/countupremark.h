#pragma once

#include <QString>

namespace rivo::core {

class Context;

// Counts one more use of a slip remark in "売伝備考" on DataDb (the remark lists order by
// the count), adding the remark with a count of 1 when it is new. A Null count stays Null.
// False when the table cannot be read or the row not written.
[[nodiscard]] bool CountUpRemark(Context& ctx, const QString& remark);

}  // namespace rivo::core
