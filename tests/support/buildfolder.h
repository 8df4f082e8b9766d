#pragma once

#include <QString>

namespace rivo::test {

// The build's program folder (bin/): the program, the lookup libraries, the form pictures
// and the shipped templates (templates/), as an installer leaves them.
inline QString programBuildFolder() { return QStringLiteral(RIVO_BUILD_BIN_DIR); }

}  // namespace rivo::test
