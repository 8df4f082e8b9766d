#include "core/context.h"

#include "core/shippedfiles.h"
#include "core/workfile.h"

namespace rivo::core {

Context::Context(const QString& programFolder, const QString& dataFolder)
    : paths(AppPaths::forFolders(programFolder, dataFolder)) {}

void Context::openDatabases() {
    // What cannot be made or opened stays closed, and each connection says so (isOpen): the
    // start-up check and every step find it there. A file that could not be made is not
    // replaced by an empty database of that name.
    // The work file first, so a damaged one is made again before the others are laid out.
    (void)OpenWorkFile(*this);
    (void)createMissingDatabases(paths);
    (void)DataDb.openExisting(paths.DataDbPath);
}

void Context::closeDatabases() {
    DataDb.close();
    WorkDb.close();
}

}  // namespace rivo::core
