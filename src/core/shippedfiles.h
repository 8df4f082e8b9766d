#pragma once

#include <QString>

namespace rivo::core {

struct AppPaths;

// The files an installer lays out in the data folder, made from the schema kept with the
// program. Each is written under a temporary name and renamed, so a half-made file is never
// left where the program would open it.
bool createDataDatabase(const QString& path);
bool createWorkDatabase(const QString& path);
bool createPostalDatabase(const QString& path);

// Creates the data folder and every shipped file that is missing; existing files are
// never touched. Returns false when a missing file could not be made.
bool layOutMissingFiles(const AppPaths& paths);

// The shipped schema text of "data", "work" or "postal".
QString schemaText(const QString& name);

}  // namespace rivo::core
