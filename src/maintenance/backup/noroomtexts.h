#pragma once

#include <QString>

namespace rivo::core {
class Context;
}

namespace rivo::maintenance {

// What the save/load page's steps say when they stop for lack of room (core::NoRoomMessage):
// the folder, and `needed` bytes there when known (0 when not).
QString BackupNoRoomText(const QString& folder, qint64 needed);
QString CopyNoRoomText(const QString& folder, qint64 needed);
// A restore or a copy-back: the room lacked is always the data folder's.
QString LoadNoRoomText(const core::Context& ctx, qint64 needed);

}  // namespace rivo::maintenance
