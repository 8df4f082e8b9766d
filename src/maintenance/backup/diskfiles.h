#pragma once

#include <QSet>
#include <QString>

class QFile;

namespace rivo::maintenance {

// Whole-file steps of the floppy backup and restore, each checked to the last byte.

// Writes `from` (or its bytes [offset, offset + size)) as a new file `to`, replacing a file of
// that name whole; true when every byte is there.
[[nodiscard]] bool WriteFileCopy(const QString& from, const QString& to, qint64 offset = 0,
                                 qint64 size = -1);
// Appends the whole of `from` to the open `to`; on a failure `to` is cut back to where it was.
[[nodiscard]] bool AppendWholeFile(const QString& from, QFile& to);
// Writes the set's files beside the archive in `folder`: the pieces, when the archive needs
// more than one disk, and the control file. The disk count, or 0 when a file could not be
// written.
int PrepareSetFiles(const QString& folder);
// Deletes from the root of `folder` every file of a backup set except those in `keep`
// (absolute paths); other files and folders stay. False when one could not be deleted.
[[nodiscard]] bool ClearSetFiles(const QString& folder, const QSet<QString>& keep);

}  // namespace rivo::maintenance
