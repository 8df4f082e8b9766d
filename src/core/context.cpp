#include "core/context.h"

#include "core/shippedfiles.h"

namespace rivo::core {

Context::Context(const QString& programFolder, const QString& dataFolder)
    : paths(AppPaths::forFolders(programFolder, dataFolder)) {}

void Context::openDatabases() {
    createMissingDatabases(paths);
    WorkDb.open(paths.WorkDbPath);
    DataDb.open(paths.DataDbPath);
}

void Context::closeDatabases() {
    DataDb.close();
    WorkDb.close();
}

}  // namespace rivo::core
