#pragma once

#include <QString>

namespace rivo::core {

struct AppPaths;

// The files an installer lays out in the data folder, made from the schema kept with the
// program. Each is written under a temporary name and renamed, so a half-made file is never
// left where the program would open it. A new data file also holds what a new shop starts
// with (tax rates, registration switches, code lists with free slots, the usual honorifics
// and units); an existing file is never given these.
[[nodiscard]] bool createDataDatabase(const QString& path);
[[nodiscard]] bool createWorkDatabase(const QString& path);
// The postal dictionary, filled from the shipped postal-code list when `postalRows` names it
// (the build's lay-out does); without it the table is made empty, so a test or a start-up
// that only needs the file stays quick.
[[nodiscard]] bool createPostalDatabase(const QString& path, const QString& postalRows = {});

// The data and work files a start needs to work and save: the data folder and whichever of
// the two is missing. The postal dictionary is left alone: it is only read, and a missing
// one is reported by the postal look-up rather than replaced by an empty one.
[[nodiscard]] bool createMissingDatabases(const AppPaths& paths);

// The installer's lay-out: the data folder and every shipped file that is missing, the
// postal dictionary included; existing files are never touched. False when a missing file
// could not be made.
[[nodiscard]] bool layOutMissingFiles(const AppPaths& paths, const QString& postalRows = {});

// The shipped schema text of "data", "work" or "postal".
QString schemaText(const QString& name);

}  // namespace rivo::core
