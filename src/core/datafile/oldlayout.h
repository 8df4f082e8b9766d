#pragma once

#include <QString>

namespace rivo::core {

class Context;

// The data folder of earlier builds: "data" beside the program, in the build tree, which a
// rebuild or a clean could empty.
QString OldLayoutDataFolder(const QString& programFolder);

// The note a move leaves in the folder it emptied: the data folder the shop went to, one
// line. A start on a folder that holds the note and no data file says where the shop is.
inline constexpr char16_t kMovedMarkerName[] = u"RivoData2K.moved";
// The folder the note in `folder` names; empty when there is none.
QString MovedShopFolder(const QString& folder);

// Run first at every start, with the data folder's lock held. A shop still kept in the old
// data folder moves once into the data folder of ctx.paths, and the operator is told from
// where to where:
// 1. Nothing happens when the old folder holds no data file (nor one a cut-off restore set
//    aside; journals alone are no shop), or when it is the data folder itself.
// 2. The old folder's own lock is taken for the move: a folder another program holds (one
//    started with the old folder named as its data folder) is never moved; the operator is
//    told which program holds it and the run stops.
// 3. When the old folder's note names the data folder and the data folder holds the data
//    file, a move cut short before the old files went is finished: they are removed, and the
//    operator is told of the move.
// 4. When the data folder already holds a data file, the old one is left as it is and the
//    operator is told, at every start, that it is not used and how to use it instead.
// 5. Otherwise journals in the data folder without their file are set aside; the data file,
//    with what its journal holds, is copied beside its new name and checked, and only then
//    the work file copied; each copy is made writable, folded and synced; the note is left in
//    the old folder and the data file renamed into place in one step; the operator is told;
//    only then are the old files and their journals removed. A cut at any moment leaves the
//    shop whole in the old folder or in the new one. The old files are only read until the new
//    data file stands.
// False when the shop could not be moved (the old data file fails the check, the data folder
// cannot take it, or another program holds the old folder): the operator is told why, the
// old folder stays as it was, nothing is made in the data folder, and the run stops, so that
// a new empty shop never starts beside the old one.
[[nodiscard]] bool TakeOverOldLayout(Context& ctx);

}  // namespace rivo::core
