#pragma once

#include <QString>

namespace rivo::shell {

class DialogSeam;

// How a file copy ended; only Copied is 0.
enum class [[nodiscard]] CopyResult{
    Copied = 0,
    NoSource,  // the source cannot be read
    SameFile,  // source and destination are one file
    Kept,      // the operator kept the existing destination
    Stopped,   // the operator stopped the copy
    WriteFailed,
    NoRoom,  // the destination's folder had no room for it (a full disk, quota or size limit)
};

// Copies one file as the desktop shell does: asks through `dialogs` before replacing an
// existing destination and shows its progress there. The destination is written beside its
// name and put in place only when complete, so a stopped or failed copy leaves it as it was.
// A null `dialogs` asks no one and keeps an existing destination.
CopyResult CopyFileWithProgress(DialogSeam* dialogs, const QString& from, const QString& to);

}  // namespace rivo::shell
