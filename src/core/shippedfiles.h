#pragma once

#include <QString>

namespace rivo::core {

struct AppPaths;

// The files an installer lays out in the data folder, made from the schema kept with the
// program. Each is written under a temporary name and renamed, so a half-made file is never
// left where the program would open it.
bool createDataDatabase(const QString& path);
bool createWorkDatabase(const QString& path);
// The postal dictionary, filled from the shipped postal-code list when `postalRows` names it
// (the build's lay-out does); without it the table is made empty, so a test or a start-up
// that only needs the file stays quick.
bool createPostalDatabase(const QString& path, const QString& postalRows = {});

// Creates the data folder and every shipped file that is missing; existing files are
// never touched. Returns false when a missing file could not be made.
bool layOutMissingFiles(const AppPaths& paths, const QString& postalRows = {});

// The shipped schema text of "data", "work" or "postal".
QString schemaText(const QString& name);

}  // namespace rivo::core
