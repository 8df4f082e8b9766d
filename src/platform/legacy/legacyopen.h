#pragma once

#include <QString>
#include <memory>

#include "platform/legacy/legacyfile.h"

namespace rivo::legacy {

// Opens an old file for reading, choosing the reader by its first bytes (a .mdb file or an
// SQLite file of the same tables). Null when the file is neither, or cannot be opened, or the
// watch stopped the opening.
std::unique_ptr<LegacyFile> open(const QString& path, const ReadSetup& setup = {});

}  // namespace rivo::legacy
