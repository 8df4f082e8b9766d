#pragma once

#include <QString>

namespace rivo::core {

// The one way every step tells that it stopped for lack of room: which folder, how much it
// wants there when that is known (`needed` bytes; 0 when not), what could not be done
// (`cannot`, "バックアップできません") and what to do after making room (`again`,
// "もう一度実行してください"). Such a step has changed no data, and says so.
QString NoRoomMessage(const QString& folder, qint64 needed, const QString& cannot,
                      const QString& again);

// "32 KB", "2.9 MB": a size as the operator reads it, rounded up.
QString RoomSizeText(qint64 bytes);

}  // namespace rivo::core
