#pragma once

#include <QString>

namespace rivo::core {

struct AppPaths;

// The folder in the data folder where a floppy backup makes its set (archive, pieces, control
// file) before they go to the disks. The set's names are also those of a set an operator may
// keep in the data folder itself, which the program never removes.
inline constexpr char16_t kBackupScratchFolder[] = u"rivo-backup-set";
// That folder, made when missing, ending with "/"; a link of that name is removed as a link
// first, so the set is never written elsewhere. Empty when it cannot be made.
QString MakeBackupScratchFolder(const AppPaths& paths);

// Removes from the data folder what the program's own steps leave there while they run
// (restore, copy-back, compaction, backups, the move, the start-up check) and a step cut
// short left behind. Run at start, with the data folder's lock held, so that no step is
// using them. Only the program's own scratch names go; a link among them is removed as a
// link, never followed; a backup set or any other file an operator put in the folder stays.
// What only a missing data file could need stays until that is settled: the unpacked or
// copied restore file and the set-aside data file (".old") go only while the data file is
// there, since the data file then came after them.
void SweepScratch(const AppPaths& paths);

}  // namespace rivo::core
