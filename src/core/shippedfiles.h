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

// The files a start needs, each only where it is missing: the data folder, and the data,
// work and postal files copied from the program's templates (CopyTemplate). Without a
// template the data and work files are made from the schema (a program or test run outside
// its install); the postal dictionary is only read and is never made up empty: a missing one
// is reported by the postal look-up. Existing files are never touched.
[[nodiscard]] bool createMissingDatabases(const AppPaths& paths);
// The work file alone, where it is missing, as createMissingDatabases lays it out; its copy is
// not synced (the work file holds only what can be made again).
[[nodiscard]] bool createMissingWorkDatabase(const AppPaths& paths);

// What the build lays out beside the program: every shipped file in `folder` (the template
// folder, which must not hold them yet), made read-only. The program copies them into a
// shop's data folder; the build never writes one. False when a file could not be made.
[[nodiscard]] bool layOutTemplates(const QString& folder, const QString& postalRows = {});

// The shipped schema text of "data", "work" or "postal".
QString schemaText(const QString& name);

}  // namespace rivo::core
