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

// Backs the data file up on the disks of `drive`: archives a consistent copy, cuts the
// archive into pieces when it needs more than one disk, writes the control file, then leads
// the operator disk by disk. Each disk first loses the files of an earlier set in its root
// (never a file this run wrote there, so one folder can take a whole set); every piece is
// checked on its disk, and a disk that could not be written is asked for again; one without
// room for its files ends the run with the lack-of-room message naming it. `message` shows
// which disk is being written. The set's files made in the data folder go however the run
// ends. True when every piece is on its disk, which is the only time "保存が終了しました。" is
// shown.
core::Told FDDBuckUp(core::Context& ctx, archive::RemovableMedia& media, const QString& drive,
                     const FddMessage& message);

}  // namespace rivo::maintenance
