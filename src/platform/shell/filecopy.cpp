/*
 * Copies a file in blocks of 1 MiB through a QSaveFile, which takes the destination's name only at
 * commit(). Source and destination are checked before anything is written, and a return before
 * commit() drops the partial copy.
 */
#include "platform/shell/filecopy.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <vector>

#include "platform/disk/diskroom.h"
#include "platform/shell/dialogseam.h"

namespace rivo::shell {

CopyResult CopyFileWithProgress(DialogSeam* dialogs, const QString& from, const QString& to) {
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) return CopyResult::NoSource;
    const QFileInfo target(to);
    if (target.exists()) {
        // Canonical paths resolve links and relative spellings, so one file under two names is
        // caught.
        if (target.canonicalFilePath() == QFileInfo(from).canonicalFilePath())
            return CopyResult::SameFile;
        if (!dialogs || !dialogs->confirmReplace(to)) return CopyResult::Kept;
    }
    const qint64 total = in.size();
    QSaveFile out(to);
    auto writeFailed = [&] {
        return disk::FailedWrite(out, total) == disk::WriteResult::NoRoom ? CopyResult::NoRoom
                                                                          : CopyResult::WriteFailed;
    };
    // Cleared before each step on the destination, so an earlier call's errno cannot pass for this
    // one's.
    errno = 0;
    if (!out.open(QIODevice::WriteOnly)) return writeFailed();
    qint64 done = 0;
    auto progress = [&] { return !dialogs || dialogs->copyProgress(done, total); };
    if (!progress()) return CopyResult::Stopped;
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const qint64 got = in.read(buffer.data(), qint64(buffer.size()));
        if (got < 0) return CopyResult::WriteFailed;
        if (got == 0) break;
        errno = 0;
        if (out.write(buffer.data(), got) != got) return writeFailed();
        done += got;
        // The total is reported only after commit(): 2.5 MiB gives 0, 1 and 2 MiB here, then the
        // total.
        if (done < total && !progress()) return CopyResult::Stopped;
    }
    // A source that shrank or grew during the copy does not replace the destination.
    if (done != total) return CopyResult::WriteFailed;
    errno = 0;
    if (!out.commit()) return writeFailed();
    if (dialogs) dialogs->copyProgress(total, total);
    return CopyResult::Copied;
}

}  // namespace rivo::shell
