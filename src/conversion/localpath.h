#pragma once

#include <QString>

namespace rivo::conversion {

// The file a path of the old products names on this machine: "\" separates folders, a
// leading "c:" is the home folder, and each name matches an existing entry ignoring letter
// case (the old files came from a file system that ignored it). Parts that match nothing are
// kept as written.
QString LocalPath(const QString& path, const QString& home);

}  // namespace rivo::conversion
