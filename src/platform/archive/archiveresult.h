#pragma once

#include <QString>

namespace rivo::archive {

// What an archive operation reports: success, and a line for the operator saying what was
// packed or unpacked, or why it failed.
struct ArchiveResult {
    bool ok = false;
    QString summary;
};

}  // namespace rivo::archive
