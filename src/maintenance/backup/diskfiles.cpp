/*
 * Prepares and clears the files of a floppy set inside one folder. PrepareSetFiles cuts the
 * archive already lying there into pieces, then writes the control file last. ClearSetFiles
 * removes set files so that a new set does not mix with an earlier one. Both take `folder` with
 * its closing slash, since names are appended directly in the first.
 */
#include "maintenance/backup/diskfiles.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <cerrno>

#include "maintenance/backup/backupset.h"
#include "platform/disk/wholefile.h"

namespace rivo::maintenance {

PreparedSet PrepareSetFiles(const QString& folder) {
    const QString archive = folder + QString::fromUtf16(kSetArchiveName);
    const qint64 size = QFile(archive).size();
    const int disks = DiskCount(size);
    PreparedSet set;
    // A set of one disk gets no pieces, as its disk takes the archive itself.
    for (int k = 1; disks > 1 && k <= disks; ++k) {
        // Read and written one disk's worth at a time, never the whole archive at once.
        const qint64 offset = (k - 1) * FddPieceSize;
        // An archive of 2.5 pieces on 3 disks is cut at offsets 0, 1 and 2 pieces, the last copy
        // taking the remaining half.
        set.written = disk::WriteFileCopy(archive, folder + PieceName(k), offset,
                                          std::min(FddPieceSize, size - offset));
        if (set.written != disk::WriteResult::Written) return set;
    }
    QSaveFile control(folder + QString::fromUtf16(kSetControlName));
    const QByteArray text = ControlText(disks);
    errno = 0;
    if (!control.open(QIODevice::WriteOnly) || control.write(text) != text.size() ||
        !control.commit()) {
        set.written = disk::FailedWrite(control, text.size());
        return set;
    }
    // Set only once the control file is committed, so every earlier return leaves 0, which the
    // caller takes as failure.
    set.disks = disks;
    set.written = disk::WriteResult::Written;
    return set;
}

bool ClearSetFiles(const QString& folder, const QSet<QString>& keep) {
    const QDir dir(folder);
    bool ok = true;
    for (const auto& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString path = dir.absoluteFilePath(name);
        // The comparison is by exact string, so `keep` must spell its paths as absoluteFilePath
        // does.
        if (!IsSetFileName(name) || keep.contains(path)) continue;
        // The removal stands before `ok`, so one failure does not stop the remaining files from
        // being removed.
        ok = QFile::remove(path) && ok;
    }
    return ok;
}

}  // namespace rivo::maintenance
