/*
 * Builds the archive in a .part file and goes back to fill in the header, because the packed size
 * and the CRC are known only after the data. A first header holds the place, the matcher and
 * encoder append packed bytes after it, and when that gains nothing the unchanged input takes
 * their place. The final header, an end byte and a rename complete the archive; a failure after
 * the .part file is open removes it.
 */
#include "platform/archive/lhawriter.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <vector>

#include "platform/archive/crc16.h"
#include "platform/archive/lh5encoder.h"
#include "platform/archive/lhaheader.h"
#include "platform/archive/lzssmatcher.h"
#include "platform/disk/diskroom.h"

namespace rivo::archive {

namespace {

ArchiveResult failed(const QString& why) { return {false, why}; }

// The archive could not be written: for lack of room in its folder (the archive wants at most
// about `needed` bytes), or otherwise. errno must still be the failed write's.
ArchiveResult notWritten(const QString& why, const QString& archivePath, qint64 needed) {
    // Read before anything else here, since the calls below may change errno.
    const int error = errno;
    ArchiveResult result = failed(why);
    result.noRoom = disk::LackedRoom(error, QFileInfo(archivePath).absolutePath(), needed);
    result.needed = needed;
    return result;
}

bool writeAll(QFile& out, const char* data, qint64 size) { return out.write(data, size) == size; }

// Packs the whole input after the header; the packed size, or -1 when writing failed.
qint64 pack(QFile& in, QFile& out, Crc16& crc) {
    std::vector<uint8_t> packed;
    Lh5Encoder encoder(packed);
    LzssMatcher matcher;
    qint64 written = 0;
    // Runs after each refill of the matcher, so packed bytes do not pile up in memory over a large
    // input.
    auto drain = [&] {
        if (!writeAll(out, reinterpret_cast<const char*>(packed.data()), qint64(packed.size())))
            return false;
        written += qint64(packed.size());
        packed.clear();
        return true;
    };
    if (!matcher.run(in, crc, encoder, drain)) return -1;
    // finish() may add last bytes to `packed` after the matcher's own final drain, so one more
    // drain has to follow it.
    encoder.finish();
    return drain() ? written : -1;
}

// Copies the input unchanged after the header.
bool store(QFile& in, QFile& out, Crc16& crc) {
    std::vector<char> buffer(1 << 16);
    for (;;) {
        const qint64 got = in.read(buffer.data(), qint64(buffer.size()));
        if (got < 0) return false;
        if (got == 0) return true;
        crc.update(reinterpret_cast<const uint8_t*>(buffer.data()), size_t(got));
        if (!writeAll(out, buffer.data(), got)) return false;
    }
}

QString summaryOf(const LhaHeader& header) {
    const QLocale c = QLocale::c();
    return QStringLiteral("%1  %2 バイト → %3 バイト  %4")
        .arg(QString::fromUtf8(header.name), c.toString(header.originalSize),
             c.toString(header.packedSize), QString::fromLatin1(header.method));
}

// Unlike QFile::rename, this replaces an existing target.
bool moveInPlace(const QString& from, const QString& to) {
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()),
                            std::filesystem::path(to.toStdU16String()), ec);
    return !ec;
}

}  // namespace

ArchiveResult LhaWriter::create(const QString& source, const QString& memberName,
                                const QString& archivePath) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return failed(QStringLiteral("%1 を開けません。").arg(source));
    // The header's sizes are cast to 32 bits below, and the matcher counts input positions in 32
    // bits as well.
    if (in.size() >= qint64(std::numeric_limits<uint32_t>::max()))
        return failed(QStringLiteral("%1 は大きすぎて書庫にできません。").arg(source));

    LhaHeader header;
    header.method = "-lh5-";
    header.originalSize = uint32_t(in.size());
    header.unixTime = uint32_t(QFileInfo(source).lastModified().toSecsSinceEpoch());
    header.name = memberName.toUtf8();

    const QString partPath = archivePath + QStringLiteral(".part");
    QFile out(partPath);
    // A value left by an earlier call must not be taken for lack of room when the open fails.
    errno = 0;
    if (!out.open(QIODevice::ReadWrite | QIODevice::Truncate))
        return notWritten(QStringLiteral("%1 を作れません。").arg(archivePath), archivePath,
                          in.size());
    // Measured once and used for the later seeks, so the header must keep this length when its
    // method, packed size and CRC change; both method names have five characters.
    const qint64 headerSize = header.bytes().size();
    bool ok = writeAll(out, header.bytes().constData(), headerSize);

    Crc16 crc;
    // An empty input gives -1 like a failed pass, and both lead to storing. So does a 1000-byte
    // input that packs to exactly 1000 bytes.
    const qint64 packed = ok && in.size() > 0 ? pack(in, out, crc) : -1;
    if (ok && packed >= 0 && packed < in.size()) {
        header.packedSize = uint32_t(packed);
    } else if (ok) {
        // Packing did not pay (or the file is empty): store the bytes as they are.
        crc = Crc16();
        header.method = "-lh0-";
        header.packedSize = header.originalSize;
        // Both files return to where their data starts, and resize drops the packed bytes, which
        // may run longer than the stored ones. The CRC had to start afresh because packing already
        // fed it input.
        ok = in.seek(0) && out.seek(headerSize) && out.resize(headerSize) && store(in, out, crc);
    }
    header.dataCrc = crc.value();
    // The header with the final values overwrites the first one. The zero byte stands where a next
    // member's header would begin and marks the end of an LHA archive.
    ok = ok && out.seek(0) && writeAll(out, header.bytes().constData(), headerSize) &&
         out.seek(headerSize + header.packedSize) && writeAll(out, "\0", 1) && out.flush();
    out.close();
    if (!ok || out.error() != QFileDevice::NoError || !moveInPlace(partPath, archivePath)) {
        ArchiveResult result = notWritten(QStringLiteral("%1 を書き込めません。").arg(archivePath),
                                          archivePath, in.size());
        QFile::remove(partPath);
        return result;
    }
    return {true, summaryOf(header)};
}

}  // namespace rivo::archive
