/*
 * Words the lack-of-room message, going through the size formatter only when the bytes wanted are
 * known.
 */
#include "core/datafile/noroom.h"

#include <QDir>
#include <QLocale>

namespace rivo::core {

QString RoomSizeText(qint64 bytes) {
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    const qint64 kb = (bytes + 1023) / 1024;
    if (kb < 1024) return japanese.toString(kb) + QStringLiteral(" KB");
    // Whole tenths, rounded up, so a carry reaches the megabytes: 2047 KB gives 20, shown as "2.0
    // MB".
    const qint64 tenthsOfMb = (kb * 10 + 1023) / 1024;
    return QStringLiteral("%1.%2 MB").arg(japanese.toString(tenthsOfMb / 10)).arg(tenthsOfMb % 10);
}

QString NoRoomMessage(const QString& folder, qint64 needed, const QString& cannot,
                      const QString& again) {
    const QString amount =
        needed > 0 ? RoomSizeText(needed) + QStringLiteral(" ほどの") : QString();
    // A single arg() call fills all four places at once, so a "%2" in the folder's name stays
    // plain text.
    return QStringLiteral(
               "%1 に空きが足りないため、%2。%3空きを作ってから、%4。"
               "データは変更されていません。")
        .arg(QDir::toNativeSeparators(QDir::cleanPath(folder)), cannot, amount, again);
}

}  // namespace rivo::core
