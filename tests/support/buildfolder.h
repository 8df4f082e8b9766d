#pragma once

#include <QString>

namespace rivo::test {

// The build's program folder (bin/): the program, the lookup libraries and the laid-out
// data folder, as an installer leaves them.
inline QString programBuildFolder() { return QStringLiteral(RIVO_BUILD_BIN_DIR); }

}  // namespace rivo::test
