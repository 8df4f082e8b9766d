/*
 * Asks Qt's font database for its families on each call.
 */
#include "platform/shell/systemfontfaces.h"

#include <QFontDatabase>

namespace rivo::shell {

QStringList SystemFontFaces::installedFaces() { return QFontDatabase::families(); }

}  // namespace rivo::shell
