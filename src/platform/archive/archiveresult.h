#pragma once

#include <QString>

namespace rivo::archive {

// What an archive operation reports: success, and a line for the operator saying what was
// packed or unpacked, or why it failed; a failure for lack of room is marked as such.
struct [[nodiscard]] ArchiveResult {
    bool ok = false;
    QString summary;
    bool noRoom = false;  // failed for lack of room where the output goes
    qint64 needed = 0;    // with noRoom: the bytes the output wants, when known
};

}  // namespace rivo::archive
