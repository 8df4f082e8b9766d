#include "maintenance/backup/diskfiles.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <vector>

#include "maintenance/backup/backupset.h"

namespace rivo::maintenance {

namespace {

// Copies `size` bytes (to the end when negative) from `in` to `out`; false on a short read
// or write.
bool pump(QFile& in, QIODevice& out, qint64 size) {
    std::vector<char> buffer(1 << 20);
    qint64 left = size < 0 ? in.size() - in.pos() : size;
    while (left > 0) {
        const qint64 got = in.read(buffer.data(), std::min<qint64>(left, qint64(buffer.size())));
        if (got <= 0 || out.write(buffer.data(), got) != got) return false;
        left -= got;
    }
    return true;
}

}  // namespace

bool WriteFileCopy(const QString& from, const QString& to, qint64 offset, qint64 size) {
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly) || !in.seek(offset)) return false;
    const qint64 expected = size < 0 ? in.size() - offset : size;
    if (expected < 0 || offset + expected > in.size()) return false;
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly) || !pump(in, out, expected) || !out.commit()) return false;
    return QFile(to).size() == expected;
}

bool AppendWholeFile(const QString& from, QFile& to) {
    const qint64 before = to.size();
    QFile in(from);
    const bool ok = in.open(QIODevice::ReadOnly) && to.seek(before) && pump(in, to, -1) &&
                    to.flush() && to.size() == before + in.size();
    if (!ok) to.resize(before);
    return ok;
}

int PrepareSetFiles(const QString& folder) {
    const QString archive = folder + QString::fromUtf16(kSetArchiveName);
    const qint64 size = QFile(archive).size();
    const int disks = DiskCount(size);
    for (int k = 1; disks > 1 && k <= disks; ++k) {
        // Read and written one disk's worth at a time, never the whole archive at once.
        const qint64 offset = (k - 1) * FddPieceSize;
        if (!WriteFileCopy(archive, folder + PieceName(k), offset,
                           std::min(FddPieceSize, size - offset)))
            return 0;
    }
    QSaveFile control(folder + QString::fromUtf16(kSetControlName));
    const QByteArray text = ControlText(disks);
    const bool ok = control.open(QIODevice::WriteOnly) && control.write(text) == text.size() &&
                    control.commit();
    return ok ? disks : 0;
}

bool ClearSetFiles(const QString& folder, const QSet<QString>& keep) {
    const QDir dir(folder);
    bool ok = true;
    for (const auto& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString path = dir.absoluteFilePath(name);
        if (!IsSetFileName(name) || keep.contains(path)) continue;
        ok = QFile::remove(path) && ok;
    }
    return ok;
}

}  // namespace rivo::maintenance
