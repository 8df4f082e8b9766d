#pragma once

#include <QString>
#include <optional>

#include "platform/archive/archiveresult.h"

namespace rivo::archive {

// Takes one member out of an LHA archive made by any LHA tool, through liblhasa. Only a plain
// file stored without a path part counts as the member (names compare without regard to
// letter case); directories, links and members in folders are passed over, and the only file
// ever written is the one the caller names. The data must have the length and CRC its header
// states, which also catches a cut archive that the library reads on without complaint.
class LhaReader {
public:
    // Writes the member `memberName` of `archivePath` to `target`, replacing it only when the
    // whole member came out right; otherwise `target` is left as it was. Never writes more
    // than the member's stated length nor more than `maxBytes` (the room where the target
    // goes; negative: no bound): a member packed larger than the archive itself is refused as
    // damaged before anything is written, and one larger than `maxBytes` is decoded without
    // being written: whole, the result is a lack of room (noRoom, with the bytes it needs),
    // otherwise damaged. A write that fails for lack of room is marked so too. Messages call the
    // archive `shownAs` (what the operator gave; its file name when empty), never a scratch file.
    static ArchiveResult extract(const QString& archivePath, const QString& memberName,
                                 const QString& target, qint64 maxBytes = -1,
                                 const QString& shownAs = {});
    // The length the member `memberName` states in its header: what unpacking it writes.
    // Read from the headers alone, so the first part of an archive cut into pieces tells it
    // when the member comes first. nullopt when no header names the member.
    static std::optional<qint64> memberLength(const QString& archivePath,
                                              const QString& memberName);
};

}  // namespace rivo::archive
