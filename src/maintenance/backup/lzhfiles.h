#pragma once

#include <QString>

namespace rivo::core {
class Context;
}

namespace rivo::maintenance {

// Makes the archive archiveFolder + archiveName holding a consistent copy of the data file
// found in `folder` as dataFileName (any letter case), under that name. Shows the archiver's
// result box, which tells a lack of room in `folder` as such; true when the archive was made.
[[nodiscard]] bool CreateLzhFile(core::Context& ctx, const QString& folder,
                                 const QString& dataFileName, const QString& archiveFolder,
                                 const QString& archiveName);

// Takes the member dataFileName, alone, out of folder + archiveName into a scratch file and
// puts it in place of the data file when it is a usable data file. Shows the archiver's
// result box, which calls the archive `shownAs` (what the operator gave) and tells a lack of
// room in the data folder as such, and says so when the unpacked file cannot be used or put
// in place; the data stays as it was on every failure. True when the data file was replaced.
[[nodiscard]] bool DefrostOrm(core::Context& ctx, const QString& folder,
                              const QString& dataFileName, const QString& archiveName,
                              const QString& shownAs);

}  // namespace rivo::maintenance
