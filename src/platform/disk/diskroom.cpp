#include "platform/disk/diskroom.h"

#include <sys/resource.h>
#include <sys/statvfs.h>

#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>
#include <cerrno>

namespace rivo::disk {

bool IsNoRoomError(int error) { return error == ENOSPC || error == EDQUOT || error == EFBIG; }

qint64 RoomIn(const QString& folder) {
    const QStorageInfo storage(folder);
    qint64 room = storage.isValid() ? storage.bytesAvailable() : -1;
    // No free inode: no new file fits, whatever the free bytes. A file system that keeps no
    // count of them says it has none at all.
    struct statvfs counts {};
    if (::statvfs(QFile::encodeName(folder).constData(), &counts) == 0 && counts.f_files > 0 &&
        counts.f_favail == 0)
        room = 0;
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        const qint64 cap = qint64(std::min<rlim_t>(limit.rlim_cur, rlim_t(INT64_MAX)));
        room = room < 0 ? cap : std::min(room, cap);
    }
    return room;
}

bool LackedRoom(int error, const QString& folder, qint64 needed) {
    if (IsNoRoomError(error)) return true;
    if (needed <= 0) return false;
    const qint64 room = RoomIn(folder);
    return room >= 0 && room < needed;
}

WriteResult FailedWrite(const QFileDevice& out, qint64 needed) {
    const int error = errno;
    return LackedRoom(error, QFileInfo(out.fileName()).absolutePath(), needed)
               ? WriteResult::NoRoom
               : WriteResult::Failed;
}

}  // namespace rivo::disk
