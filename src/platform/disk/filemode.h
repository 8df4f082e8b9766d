#pragma once

#include <QString>

namespace rivo::disk {

// The modes the shop's files get. A new file has the mode the process's umask gives (a folder
// shared by a group works with umask 002), never one forced on it; a file put in place of
// another keeps the one it replaces.

// Sets the mode of `path` to what a file made new here gets: 0666 less the process's umask.
[[nodiscard]] bool SetCreationMode(const QString& path);
// Gives `to` the mode of `from`, and its owner and group where this account may (root, or a
// group it belongs to). False when the mode could not be set or `from` cannot be read.
[[nodiscard]] bool TakeModeOf(const QString& from, const QString& to);

}  // namespace rivo::disk
