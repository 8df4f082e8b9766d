#pragma once

#include <QString>

class QFileDevice;

namespace rivo::disk {

// Whether a write failed for lack of room, told apart from every other failure so that a
// full disk is never taken for a damaged file.

// True for the error numbers of a write that found no room: the disk or the user's quota full
// (ENOSPC, EDQUOT), or the file past the process's file-size limit (EFBIG).
[[nodiscard]] bool IsNoRoomError(int error);

// The largest file that can still be written in `folder`: the free space there for this user,
// bounded by the process's file-size limit; 0 when the file system has no free inode left for
// a new file. -1 when it cannot be told.
[[nodiscard]] qint64 RoomIn(const QString& folder);

// Whether a write into `folder` that failed with `error` (the errno taken right after it)
// failed for lack of room: by its error number, or because the folder has less room than the
// `needed` bytes (0: not known).
[[nodiscard]] bool LackedRoom(int error, const QString& folder, qint64 needed);

// What a write of a whole file came to.
enum class [[nodiscard]] WriteResult{Written, NoRoom, Failed};

// What a write to `out` that has just failed comes to: NoRoom when it lacked room where `out`
// lies (see LackedRoom), so errno must still be that of the write; `needed` is the size the
// file was to have.
[[nodiscard]] WriteResult FailedWrite(const QFileDevice& out, qint64 needed);

}  // namespace rivo::disk
