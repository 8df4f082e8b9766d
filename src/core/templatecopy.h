#pragma once

#include <QString>

namespace rivo::core {

// Puts a copy of the shipped template at `templatePath` in place as the shop's file `path`,
// as an installer would: copied under a scratch name, made writable by its owner only,
// synced, then renamed in one step, so a cut-off copy is never taken for the file. A file
// already at `path` is never replaced. False, with nothing left behind, when the template
// cannot be read or the copy not made. A scratch copy (the work file, which the program makes
// again when it is lost) skips the syncs: it is never waited for on the disk.
enum class CopySync { Synced, Scratch };
[[nodiscard]] bool CopyTemplate(const QString& templatePath, const QString& path,
                                CopySync sync = CopySync::Synced);

}  // namespace rivo::core
