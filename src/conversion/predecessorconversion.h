#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "conversion/predecessorspecs.h"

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

// What the screen shows while a run goes on.
struct ConversionView {
    std::function<void()> opened;                  // the old file is open: show the frame
    std::function<void(const QString&)> stepText;  // a step begins
    std::function<void(const QString&)> rowName;   // a row is taken over
};

enum class ConversionOutcome {
    Finished,   // committed; "コンバートが終了しました" shown
    NoFile,     // nothing at the path (told)
    NotOpened,  // the file is no database the reader knows (told)
    Failed,     // rolled back and told; the data file is as it was
};

// The drivers: take over every table of the old file at `path` into the data file, in one
// transaction, and report. The old file is only read.
ConversionOutcome ConvertOrm(core::Context& ctx, const QString& path,
                             const ConversionView& view = {});
ConversionOutcome ConvertOrma(core::Context& ctx, const QString& path,
                              const ConversionView& view = {});

}  // namespace rivo::conversion
