#pragma once

#include <QString>
#include <QStringList>

namespace rivo::core {

// The folder a shop names for its data when it keeps it elsewhere (a second disk, a share):
// `--data-folder <folder>` or `--data-folder=<folder>` on the command line, or this variable.
inline constexpr char16_t kDataFolderOption[] = u"--data-folder";
inline constexpr char kDataFolderVariable[] = "RIVO_DATA_FOLDER";

// Where the shop's data lives: the folder of the command line's option, else the one the
// environment variable names, else the user's application data folder
// (QStandardPaths::AppDataLocation, ~/.local/share/<application name>). A relative folder
// is taken from the current folder. Never the program folder, which an update or a build
// replaces.
QString ChooseDataFolder(const QStringList& arguments);

}  // namespace rivo::core
