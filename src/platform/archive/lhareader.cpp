#include "platform/archive/lhareader.h"

#include <lhasa.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/archive/crc16.h"
#include "platform/disk/diskroom.h"

namespace rivo::archive {

namespace {

struct ReaderParts {
    std::FILE* file = nullptr;
    LHAInputStream* stream = nullptr;
    LHAReader* reader = nullptr;
    ~ReaderParts() {
        if (reader) lha_reader_free(reader);
        if (stream) lha_input_stream_free(stream);
        if (file) std::fclose(file);
    }
};

ArchiveResult failed(const QString& why) { return {false, why}; }

bool isPlainMember(const LHAFileHeader* header, const QString& name) {
    if (header->filename == nullptr || header->symlink_target != nullptr) return false;
    if (std::strcmp(header->compress_method, LHA_COMPRESS_TYPE_DIR) == 0) return false;
    if (header->path != nullptr && header->path[0] != '\0') return false;
    return QString::fromUtf8(header->filename).compare(name, Qt::CaseInsensitive) == 0;
}

enum class Decoded { Whole, Damaged, NotWritten };

// Decodes the member the reader stands at into `out`, or only checks it when `out` is null.
// Whole when it has the length and CRC its header states.
Decoded decode(LHAReader* reader, const LHAFileHeader* header, QFileDevice* out) {
    Crc16 crc;
    size_t total = 0;
    std::vector<uint8_t> buffer(1 << 16);
    for (;;) {
        const size_t got = lha_reader_read(reader, buffer.data(), buffer.size());
        if (got == 0) break;
        total += got;
        // A damaged stream may decode past the stated length; stop before it fills the disk.
        if (total > header->length) break;
        crc.update(buffer.data(), got);
        errno = 0;
        if (out &&
            out->write(reinterpret_cast<const char*>(buffer.data()), qint64(got)) != qint64(got))
            return Decoded::NotWritten;
    }
    return total == header->length && crc.value() == header->crc ? Decoded::Whole
                                                                 : Decoded::Damaged;
}

// The target could not be written: for lack of room in its folder, or otherwise.
ArchiveResult notWritten(const QFileDevice& out, const QString& target, qint64 length) {
    ArchiveResult result =
        failed(QStringLiteral("%1 に書き込めません。")
                   .arg(QDir::toNativeSeparators(QFileInfo(target).absolutePath())));
    result.noRoom = disk::FailedWrite(out, length) == disk::WriteResult::NoRoom;
    result.needed = length;
    return result;
}

bool canDecode(const LHAFileHeader* header) {
    char method[sizeof header->compress_method];
    std::memcpy(method, header->compress_method, sizeof method);
    method[sizeof method - 1] = '\0';
    return lha_decoder_for_name(method) != nullptr;
}

}  // namespace

std::optional<qint64> LhaReader::memberLength(const QString& archivePath,
                                              const QString& memberName) {
    ReaderParts parts;
    parts.file = std::fopen(QFile::encodeName(archivePath).constData(), "rb");
    if (parts.file) parts.stream = lha_input_stream_from_FILE(parts.file);
    if (parts.stream) parts.reader = lha_reader_new(parts.stream);
    if (!parts.reader) return std::nullopt;
    while (const LHAFileHeader* header = lha_reader_next_file(parts.reader))
        if (isPlainMember(header, memberName)) return qint64(header->length);
    return std::nullopt;
}

ArchiveResult LhaReader::extract(const QString& archivePath, const QString& memberName,
                                 const QString& target, qint64 maxBytes, const QString& shownAs) {
    const QString shown = shownAs.isEmpty() ? QFileInfo(archivePath).fileName() : shownAs;
    ReaderParts parts;
    parts.file = std::fopen(QFile::encodeName(archivePath).constData(), "rb");
    if (parts.file) parts.stream = lha_input_stream_from_FILE(parts.file);
    if (parts.stream) parts.reader = lha_reader_new(parts.stream);
    if (!parts.reader) return failed(QStringLiteral("%1 を開けません。").arg(shown));
    const QString unreadable = QStringLiteral("%1 は書庫として読み込めません。").arg(shown);

    LHAFileHeader* header = nullptr;
    bool anyMember = false;
    QString unknownMethod;
    while ((header = lha_reader_next_file(parts.reader)) != nullptr) {
        anyMember = true;
        if (isPlainMember(header, memberName)) break;
        if (!canDecode(header)) unknownMethod = QString::fromLatin1(header->compress_method);
    }
    // No member at all is no archive. One holding members packed in a way the library does
    // not know may hold the member too, under a name it cannot read: it is unreadable, not
    // without the member.
    if (!anyMember) return failed(unreadable);
    if (header == nullptr && !unknownMethod.isEmpty())
        return failed(unreadable +
                      QStringLiteral("（圧縮方式 %1 は展開できません）").arg(unknownMethod));
    if (header == nullptr)
        return failed(QStringLiteral("書庫に %1 がありません。").arg(memberName));
    const QString method = QString::fromLatin1(header->compress_method);
    if (!canDecode(header))
        return failed(
            unreadable +
            QStringLiteral("（%1 の圧縮方式 %2 は展開できません）").arg(memberName, method));
    const QString damaged = QStringLiteral("書庫が壊れています（%1）。").arg(memberName);
    const qint64 length = qint64(header->length);
    if (qint64(header->compressed_length) > QFileInfo(archivePath).size()) return failed(damaged);
    // Without the room for it, the member is only checked: a whole one is a lack of room, not
    // a damaged archive.
    if (maxBytes >= 0 && length > maxBytes) {
        if (decode(parts.reader, header, nullptr) != Decoded::Whole) return failed(damaged);
        ArchiveResult result =
            failed(QStringLiteral("%1 を展開する空きがありません（%2 バイト必要です）。")
                       .arg(memberName, QLocale::c().toString(length)));
        result.noRoom = true;
        result.needed = length;
        return result;
    }

    QSaveFile out(target);
    errno = 0;
    if (!out.open(QIODevice::WriteOnly)) return notWritten(out, target, length);
    const Decoded decoded = decode(parts.reader, header, &out);
    if (decoded == Decoded::NotWritten) return notWritten(out, target, length);
    if (decoded == Decoded::Damaged) return failed(damaged);
    errno = 0;
    if (!out.commit()) return notWritten(out, target, length);
    const QLocale c = QLocale::c();
    return {true, QStringLiteral("%1  %2 バイト → %3 バイト  %4")
                      .arg(QString::fromUtf8(header->filename),
                           c.toString(qulonglong(header->compressed_length)),
                           c.toString(qulonglong(header->length)), method)};
}

}  // namespace rivo::archive
