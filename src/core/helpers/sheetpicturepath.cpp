/*
 * Builds the picture's path by plain joining, so PaperFolder must already end in a separator.
 */
#include "core/helpers/sheetpicturepath.h"

#include "core/apppaths.h"

namespace rivo::core {

QString SheetPicturePath(const AppPaths& paths, const QString& model) {
    return paths.PaperFolder + model.toLower() + QStringLiteral(".jpg");
}

}  // namespace rivo::core
