#pragma once

#include <QDate>
#include <optional>

#include "layouts/frame/printcontext.h"

namespace rivo::invoicing {

// Prints, or with `preview` shows, the whole invoice list under the period the screen's boxes
// hold (an empty box leaves its header date blank). The list and its ticks are not changed.
void Prn請求リスト(layouts::PrintRun run, const std::optional<QDate>& from,
                   const std::optional<QDate>& to, bool preview);

}  // namespace rivo::invoicing
