#pragma once

#include <QString>

namespace rivo::core {

class Context;

// The data folder of earlier builds: "data" beside the program, in the build tree, which a
// rebuild or a clean could empty.
QString OldLayoutDataFolder(const QString& programFolder);

// Run first at every start. A shop still kept in the old data folder moves once into the data
// folder of ctx.paths, and the operator is told from where to where:
// 1. Nothing happens when the old folder holds no data file (nor one a cut-off restore set
//    aside), or when it is the data folder itself.
// 2. When the data folder already holds a data file, the old one is left as it is and the
//    operator is told, at every start, that it is not used and how to use it instead.
// 3. Otherwise the work file, then the data file, each with what its journal holds, are
//    copied beside their new names, the data file checked, synced and renamed into place in
//    one step; only then are the old files and their journals removed. A cut at any moment
//    leaves the shop whole in the old folder or in the new one. The old files are only read
//    until the new data file stands.
// False when the shop could not be moved (the old data file fails the check, or the data
// folder cannot take it): the operator is told why, nothing is made in the data folder, and
// the run stops, so that a new empty shop never starts beside the old one.
[[nodiscard]] bool TakeOverOldLayout(Context& ctx);

}  // namespace rivo::core
