#pragma once

#include <QString>

#include "core/messages/told.h"
#include "maintenance/backup/backupset.h"

namespace rivo::core {
class Context;
}
namespace rivo::archive {
class RemovableMedia;
}

namespace rivo::maintenance {

// Reads a floppy backup set back from the disks of `drive`: the disk count from the control
// file, the pieces joined disk by disk into the archive in the data folder, then the data file
// alone taken out of it and put in place of the data file when it is usable. A piece that
// cannot be read whole, or has the wrong length, is asked for again. A data folder without
// room for the joined archive and the unpacked file together is told with that figure once
// the first disk is in, before anything is joined. The data stays as it was on Cancel and on
// every failure; "読込が終了しました。" only follows a replaced data file. `message` shows
// which disk is being read. True when the data file was replaced.
core::Told RestoreOrm(core::Context& ctx, archive::RemovableMedia& media, const QString& drive,
                      const FddMessage& message);

// The restore button: RestoreOrm, then the company settings reloaded whatever its outcome.
core::Told RunFloppyRestore(core::Context& ctx, archive::RemovableMedia& media,
                            const QString& drive, const FddMessage& message);

}  // namespace rivo::maintenance
