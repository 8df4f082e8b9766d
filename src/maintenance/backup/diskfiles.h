#pragma once

#include <QSet>
#include <QString>

#include "platform/disk/diskroom.h"

namespace rivo::maintenance {

// The set's files made in the data folder before a floppy backup writes them to the disks
// (the whole-file writes of platform/disk, each checked to the last byte).

struct [[nodiscard]] PreparedSet {
    int disks = 0;  // 0 when a file could not be written
    disk::WriteResult written = disk::WriteResult::Failed;
};
// Writes the set's files beside the archive in `folder`: the pieces, when the archive needs
// more than one disk, and the control file. How many disks the set needs, and whether a file
// could not be written for lack of room.
[[nodiscard]] PreparedSet PrepareSetFiles(const QString& folder);
// Deletes from the root of `folder` every file of a backup set except those in `keep`
// (absolute paths); other files and folders stay. False when one could not be deleted.
[[nodiscard]] bool ClearSetFiles(const QString& folder, const QSet<QString>& keep);

}  // namespace rivo::maintenance
