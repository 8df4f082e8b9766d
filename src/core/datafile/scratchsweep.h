#pragma once

namespace rivo::core {

struct AppPaths;

// Removes from the data folder what the program's own steps leave there while they run
// (restore, copy-back, compaction, backups, the move, the start-up check) and a step cut
// short left behind. Run at start, with the data folder's lock held, so that no step is
// using them. What only a missing data file could need stays until that is settled: the
// unpacked or copied restore file and the set-aside data file (".old") go only while the
// data file is there, since the data file then came after them.
void SweepScratch(const AppPaths& paths);

}  // namespace rivo::core
