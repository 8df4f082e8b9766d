#pragma once

#include <QString>

namespace rivo::core {
class Context;
}

namespace rivo::calendar {

// Loads ctx.CurrentCustomer for exactly this name and group (an empty group finds only
// customers whose group is empty). True when found.
[[nodiscard]] bool FindCalendarCustomer(core::Context& ctx, const QString& name,
                                        const QString& group);

}  // namespace rivo::calendar
