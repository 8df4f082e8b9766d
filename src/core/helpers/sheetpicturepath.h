#pragma once

#include <QString>

namespace rivo::core {

struct AppPaths;

// The catalogue picture of a paper model in the program folder: the lower-case model code
// with ".jpg" ("d610" → "…/d610.jpg"). The file may be missing; callers then show nothing.
QString SheetPicturePath(const AppPaths& paths, const QString& model);

}  // namespace rivo::core
