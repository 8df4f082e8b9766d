/*
 * Supplies the wording for core::NoRoomMessage: each function adds what could not be done and the
 * shared request to try again, and passes the byte count on unchanged, a 0 for an unknown amount
 * included.
 */
#include "maintenance/backup/noroomtexts.h"

#include "core/context.h"
#include "core/datafile/noroom.h"

namespace rivo::maintenance {

namespace {
const QString kAgain = QStringLiteral("もう一度実行してください");
}

QString BackupNoRoomText(const QString& folder, qint64 needed) {
    return core::NoRoomMessage(folder, needed, QStringLiteral("バックアップできません"), kAgain);
}

QString CopyNoRoomText(const QString& folder, qint64 needed) {
    return core::NoRoomMessage(folder, needed, QStringLiteral("コピーできません"), kAgain);
}

QString LoadNoRoomText(const core::Context& ctx, qint64 needed) {
    return core::NoRoomMessage(ctx.paths.DataFolder, needed,
                               QStringLiteral("データを読み込めません"), kAgain);
}

}  // namespace rivo::maintenance
