#include "platform/disk/wholefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <vector>

namespace rivo::disk {

namespace {

// Copies `size` bytes from `in` to `out`. A failed write is told by the room left where `out`
// goes (`needed` bytes in all), a failed read as a plain failure.
WriteResult pump(QFile& in, QFileDevice& out, qint64 size, qint64 needed) {
    std::vector<char> buffer(1 << 20);
    qint64 left = size;
    while (left > 0) {
        const qint64 got = in.read(buffer.data(), std::min<qint64>(left, qint64(buffer.size())));
        if (got <= 0) return WriteResult::Failed;
        errno = 0;
        if (out.write(buffer.data(), got) != got) return FailedWrite(out, needed);
        left -= got;
    }
    return WriteResult::Written;
}

}  // namespace

WriteResult WriteFileCopy(const QString& from, const QString& to, qint64 offset, qint64 size) {
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly) || !in.seek(offset)) return WriteResult::Failed;
    const qint64 expected = size < 0 ? in.size() - offset : size;
    if (expected < 0 || offset + expected > in.size()) return WriteResult::Failed;
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly)) return FailedWrite(out, expected);
    if (const WriteResult pumped = pump(in, out, expected, expected);
        pumped != WriteResult::Written)
        return pumped;
    errno = 0;
    if (!out.commit()) return FailedWrite(out, expected);
    if (QFile(to).size() == expected) return WriteResult::Written;
    // The system took part of a write without an error (as at a file-size limit): the short
    // file is no copy.
    QFile::remove(to);
    return LackedRoom(0, QFileInfo(to).absolutePath(), expected) ? WriteResult::NoRoom
                                                                 : WriteResult::Failed;
}

WriteResult AppendWholeFile(const QString& from, QFile& to) {
    const qint64 before = to.size();
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly) || !to.seek(before)) return WriteResult::Failed;
    WriteResult result = pump(in, to, in.size(), in.size());
    if (result == WriteResult::Written) {
        errno = 0;
        if (!to.flush()) result = FailedWrite(to, in.size());
    }
    if (result == WriteResult::Written && to.size() != before + in.size())
        result = WriteResult::Failed;
    if (result != WriteResult::Written) to.resize(before);
    return result;
}

}  // namespace rivo::disk
