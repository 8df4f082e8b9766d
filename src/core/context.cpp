#include "core/context.h"

#include "core/shippedfiles.h"

namespace rivo::core {

Context::Context(const QString& programFolder) : paths(AppPaths::forProgramFolder(programFolder)) {}

void Context::openDatabases() {
    createMissingDatabases(paths);
    // A file that could not be made is not replaced by an empty database of that name.
    WorkDb.openExisting(paths.WorkDbPath);
    DataDb.openExisting(paths.DataDbPath);
}

void Context::closeDatabases() {
    DataDb.close();
    WorkDb.close();
}

}  // namespace rivo::core
