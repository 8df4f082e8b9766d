#pragma once

#include <functional>

namespace rivo::invoicing {

// Told before each billing target of a batch: its place (from 1) and the batch's size, so the
// screen can show how far a long run is.
using BatchProgress = std::function<void(int done, int total)>;

}  // namespace rivo::invoicing
