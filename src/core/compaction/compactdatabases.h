#pragma once

#include <functional>

#include "core/messages/told.h"

namespace rivo::core {

class Context;

// Compacts the data and work databases in place on the operator's request. A data file that
// fails the full check is refused with a message and left as it is; when the data folder has
// no room for a file's compacted copy, the operator is told so (NoRoomMessage) before
// anything is closed, and again should a copy still run out of room. Otherwise both
// connections close, each file is written compacted beside itself, checked, put in place
// of its database and the connections open again on the same paths. A file is replaced
// only by a copy this run wrote and checked; when any file could not be compacted the
// operator is told so instead of being told it is done. `redraw` lets the window repaint
// while the databases are closed. True when every file present was compacted.
Told Exec最適化(Context& ctx, const std::function<void()>& redraw = {});

}  // namespace rivo::core
