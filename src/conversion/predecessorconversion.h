#pragma once

#include <QString>
#include <optional>

#include "conversion/predecessorplans.h"
#include "conversion/takeoverrun.h"

namespace rivo::core {
class Context;
}

namespace rivo::conversion {

// The product named by the text of the product combo; nullopt for any other text.
std::optional<Predecessor> predecessorOf(const QString& productText);
// The path the product's choice presets, as the old products wrote it.
QString presetPath(Predecessor p);
// The old file in a chosen folder.
QString pathInFolder(Predecessor p, const QString& folder);

// The drivers: take over every table of the old file at `path` into the data file, in one
// transaction, and report. The old file is only read.
ConversionOutcome ConvertOrm(core::Context& ctx, const QString& path,
                             const ConversionView& view = {});
ConversionOutcome ConvertOrma(core::Context& ctx, const QString& path,
                              const ConversionView& view = {});

}  // namespace rivo::conversion
