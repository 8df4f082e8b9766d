#pragma once

#include <QString>

#include "platform/disk/diskroom.h"

class QFile;

namespace rivo::disk {

// Whole-file writes, each checked to the last byte, that say when they failed for lack of
// room where the file was written.

// Writes `from` (or its bytes [offset, offset + size)) as a new file `to`, replacing a file of
// that name whole, and only when every byte is there.
[[nodiscard]] WriteResult WriteFileCopy(const QString& from, const QString& to, qint64 offset = 0,
                                        qint64 size = -1);
// Appends the whole of `from` to the open `to`; on a failure `to` is cut back to where it was.
[[nodiscard]] WriteResult AppendWholeFile(const QString& from, QFile& to);

}  // namespace rivo::disk
