/*
 * Checks that LZH archives made by the writer come back byte for byte through the reader, and that
 * archives it cannot unpack whole are refused without touching the disk. Inputs are generated from
 * fixed seeds or taken from fixture archives, and a system lha command gives a second opinion
 * where one is installed. Each test works in its own temporary directory. Many of them end by
 * listing that directory, so a stray scratch file or half-written target fails the test just as a
 * wrong result does.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <random>

#include "platform/archive/crc16.h"
#include "platform/archive/lhaheader.h"
#include "platform/archive/lhareader.h"
#include "platform/archive/lhawriter.h"
#include "support/filesizelimit.h"

using namespace rivo::archive;

namespace {

// RIVO_LZH_FIXTURES must be a plain string literal without a trailing slash, since it is joined to
// "/" at compile time.
QString fixture(const char* name) {
    return QStringLiteral(RIVO_LZH_FIXTURES "/") + QString::fromLatin1(name);
}

// A file that cannot be opened reads as empty, the same as a file of no bytes, so callers check
// the result's ok as well.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE needs a void function and leaves only this helper: the calling test is marked failed
// but runs on.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The standard fixes the output of mt19937, so a seed gives the same bytes on every run. Each draw
// keeps its low eight bits, which leaves nothing for the packer to shorten.
QByteArray randomBytes(int size, unsigned seed) {
    std::mt19937 gen(seed);
    QByteArray out(size, Qt::Uninitialized);
    for (auto& c : out) c = char(gen());
    return out;
}

// Text-like bytes: words drawn at random from a small vocabulary, with runs of zeros as in
// database pages, so packing finds matches near and far and fills many blocks.
QByteArray pageLikeBytes(int size, unsigned seed) {
    static const char* words[] = {"顧客元帳",   "請求先名",   "rivo ", "0001234 ",   "yen ", "\n",
                                  "商品マスタ", "ABCDEFGHIJ", "\t",    "2024/01/31 "};
    std::mt19937 gen(seed);
    QByteArray out;
    while (out.size() < size) {
        // About one round in fifty adds up to 2999 zeros, and one in seven adds a raw byte that
        // breaks up the matches.
        if (gen() % 50 == 0) out.append(QByteArray(int(gen() % 3000), '\0'));
        out.append(words[gen() % std::size(words)]);
        if (gen() % 7 == 0) out.append(char(gen()));
    }
    // The last round can overshoot. The cut gives the exact size, which the cases one byte either
    // side of 1,440,000 rely on; it may split a UTF-8 character, which does no harm to test bytes.
    out.truncate(size);
    return out;
}

// Adding 16 to the window bits makes zlib expect a gzip header and trailer. The whole input is
// handed over at once, so a truncated stream ends the loop with an error instead of waiting for
// more, and anything but a proper stream end returns an empty array.
QByteArray gunzip(const QByteArray& gz) {
    z_stream z{};
    inflateInit2(&z, 16 + MAX_WBITS);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gz.constData()));
    z.avail_in = uInt(gz.size());
    QByteArray out;
    char buf[4096];
    int rc = Z_OK;
    while (rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buf);
        z.avail_out = sizeof buf;
        rc = inflate(&z, Z_NO_FLUSH);
        out.append(buf, int(sizeof buf - z.avail_out));
    }
    inflateEnd(&z);
    return rc == Z_STREAM_END ? out : QByteArray();
}

// Every file below `root`, as paths relative to it.
QStringList filesUnder(const QString& root) {
    QStringList files;
    // System brings in broken symbolic links and Hidden the dot files, so odd leftovers show up in
    // the list too.
    QDirIterator it(root, QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) files.append(QDir(root).relativeFilePath(it.next()));
    // The iterator promises no order, and the callers compare whole lists.
    files.sort();
    return files;
}

// GoogleTest builds a new fixture object for each test, so no two tests share files, and the
// directory goes when the object does.
class ArchiveTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

}  // namespace

// One input and the method that the writer's summary must name for it: "-lh0-" for data kept as it
// is, "-lh5-" for packed data.
struct RoundTrip {
    const char* what;
    QByteArray data;
    const char* method;
};

TEST_F(ArchiveTest, ours_come_back_byte_exact_through_liblhasa_and_the_lha_command) {
    const QString lha = QStandardPaths::findExecutable(QStringLiteral("lha"));
    // The sizes 1,439,999, 1,440,000 and 1,440,001 straddle a limit by one byte. Empty, one-byte
    // and random inputs gain nothing from packing and must be stored.
    const RoundTrip cases[] = {
        {"empty", {}, "-lh0-"},
        {"one byte", "x", "-lh0-"},
        {"a disk less one", pageLikeBytes(1'439'999, 1), "-lh5-"},
        {"a disk", pageLikeBytes(1'440'000, 2), "-lh5-"},
        {"a disk and one", pageLikeBytes(1'440'001, 3), "-lh5-"},
        {"random", randomBytes(300'000, 4), "-lh0-"},
        {"repetitive", QByteArray(2'000'000, 'a') + QByteArray(70'000, '\0'), "-lh5-"},
        {"short repeats", QByteArray("abcabcabcabcabcabcabc"), "-lh5-"},
        // Later blocks hold one code only, which the block stores without a tree.
        {"long zero run", QByteArray(10'000'000, '\0') + "end", "-lh5-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeAll(path("in.bin"), c.data);
        const ArchiveResult made =
            LhaWriter::create(path("in.bin"), QStringLiteral("rivodata2K.mdb"), path("a.lzh"));
        ASSERT_TRUE(made.ok) << made.summary.toStdString();
        EXPECT_TRUE(made.summary.contains(QLatin1String(c.method))) << made.summary.toStdString();

        // Asked for in capitals though stored as rivodata2K.mdb: the reader's match ignores case.
        const ArchiveResult back =
            LhaReader::extract(path("a.lzh"), QStringLiteral("RIVODATA2K.MDB"), path("out.bin"));
        ASSERT_TRUE(back.ok) << back.summary.toStdString();
        EXPECT_TRUE(readAll(path("out.bin")) == c.data);

        if (lha.isEmpty()) continue;
        // A fresh directory for each case keeps a file unpacked for an earlier one from passing as
        // this one's. Here the name is checked in the case it was stored in.
        QTemporaryDir x;
        QProcess run;
        run.setWorkingDirectory(x.path());
        run.start(lha, {QStringLiteral("xq"), path("a.lzh")});
        ASSERT_TRUE(run.waitForFinished(60000));
        EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
        EXPECT_TRUE(readAll(x.filePath(QStringLiteral("rivodata2K.mdb"))) == c.data);
    }
}

// The reference text comes from a stored member, so it does not depend on the lh5 decoder under
// test: the member is a gzip file, which zlib then unpacks. The size check also catches gunzip's
// empty result on failure.
TEST_F(ArchiveTest, archives_of_other_tools_give_the_bytes_the_stored_copy_unpacks_to) {
    ASSERT_TRUE(
        LhaReader::extract(fixture("lha255e_lh0.lzh"), QStringLiteral("gpl-2.gz"), path("gpl-2.gz"))
            .ok);
    const QByteArray expected = gunzip(readAll(path("gpl-2.gz")));
    ASSERT_EQ(expected.size(), 18092);
    for (const char* name : {"lha255e_lh5.lzh", "unlha32_h2_lhx.lzh"}) {
        SCOPED_TRACE(name);
        const ArchiveResult r =
            LhaReader::extract(fixture(name), QStringLiteral("GPL-2"), path("gpl-2"));
        ASSERT_TRUE(r.ok) << r.summary.toStdString();
        EXPECT_TRUE(readAll(path("gpl-2")) == expected);
    }
}

// An archive of `data` as our writer makes it, with the header's sizes then set to claims of
// its own (0: as made). The data and its CRC stay right.
QByteArray archiveClaiming(const QString& dir, const QByteArray& data, uint32_t packed,
                           uint32_t original) {
    const QString in = dir + QStringLiteral("/claim.in");
    const QString out = dir + QStringLiteral("/claim.lzh");
    writeAll(in, data);
    EXPECT_TRUE(LhaWriter::create(in, QStringLiteral("rivodata2K.mdb"), out).ok);
    const QByteArray made = readAll(out);
    // Both scratch files must go, because the caller later expects its directory to hold the
    // claiming archive alone.
    QFile::remove(in);
    QFile::remove(out);
    LhaHeader header;
    header.name = "rivodata2K.mdb";
    // The method name stands at offset 2 of an LZH header, five characters long. Copying it keeps
    // the new header true to how the writer treated the data.
    header.method = made.mid(2, 5);
    // Measured before the sizes and CRC are set, which works only while those fields have a fixed
    // width and the name matches the one given to the writer.
    const qint64 headerSize = header.bytes().size();
    // What follows the header is the packed data and one closing byte, so the true packed size is
    // the file less the header less 1. That closing byte is carried over by the mid() below.
    header.packedSize = packed ? packed : uint32_t(made.size() - headerSize - 1);
    header.originalSize = original ? original : uint32_t(data.size());
    header.dataCrc =
        Crc16::of(reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size()));
    return header.bytes() + made.mid(headerSize);
}

// A size the data cannot bear out is reported as a damaged archive, whereas an honest size that
// exceeds the room is reported as noRoom. The first claim is 1 GiB against a room of 1 MiB, though
// the real 300,000 bytes would fit.
TEST_F(ArchiveTest, a_member_stated_larger_than_the_room_or_the_archive_is_refused_unwritten) {
    const QByteArray zeros(300'000, '\0');
    const struct {
        const char* what;
        QByteArray archive;
        qint64 room;
    } cases[] = {
        // A few kilobytes that claim a gigabyte: the decoder would write on into the room.
        {"stated beyond the room", archiveClaiming(m_dir.path(), zeros, 0, 1u << 30), 1 << 20},
        {"packed size of 4 GB", archiveClaiming(m_dir.path(), zeros, 0xFFFFFFFFu, 0), -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeAll(path("claim.lzh"), c.archive);
        const ArchiveResult r = LhaReader::extract(
            path("claim.lzh"), QStringLiteral("rivodata2K.mdb"), path("target"), c.room);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.summary, QStringLiteral("書庫が壊れています（rivodata2K.mdb）。"));
        // Neither the target nor a scratch file may remain beside the archive.
        EXPECT_EQ(filesUnder(m_dir.path()), QStringList{QStringLiteral("claim.lzh")});
    }
    // The same data with its true sizes comes out within the same room.
    writeAll(path("claim.lzh"), archiveClaiming(m_dir.path(), zeros, 0, 0));
    const ArchiveResult r = LhaReader::extract(path("claim.lzh"), QStringLiteral("rivodata2K.mdb"),
                                               path("target"), 1 << 20);
    ASSERT_TRUE(r.ok) << r.summary.toStdString();
    EXPECT_EQ(readAll(path("target")), zeros);

    // Whole but wider than the room: a lack of room, with the size it wants, and unwritten.
    const ArchiveResult full = LhaReader::extract(
        path("claim.lzh"), QStringLiteral("rivodata2K.mdb"), path("full"), zeros.size() - 1);
    EXPECT_FALSE(full.ok);
    EXPECT_TRUE(full.noRoom);
    EXPECT_EQ(full.needed, zeros.size());
    EXPECT_FALSE(QFile::exists(path("full")));
}

// A disk that fills while an archive is made or unpacked is told as such, and nothing is left.
TEST_F(ArchiveTest, a_write_that_finds_no_room_says_so_and_leaves_nothing) {
    const QString member = QStringLiteral("rivodata2K.mdb");
    // Random bytes do not shrink, so both the archive and the unpacked file need about 300,000
    // bytes and run into the limit of 65,536.
    writeAll(path("in.bin"), randomBytes(300'000, 9));
    ASSERT_TRUE(LhaWriter::create(path("in.bin"), member, path("a.lzh")).ok);
    ArchiveResult made;
    ArchiveResult back;
    {
        // The limit object lives only inside these braces. The good archive is made before it, and
        // the results are declared outside so that they can be checked after it.
        rivo::test::FileSizeLimit full(64 * 1024);
        made = LhaWriter::create(path("in.bin"), member, path("b.lzh"));
        back = LhaReader::extract(path("a.lzh"), member, path("out.bin"));
    }
    EXPECT_FALSE(made.ok);
    EXPECT_TRUE(made.noRoom);
    EXPECT_FALSE(back.ok);
    EXPECT_TRUE(back.noRoom);
    EXPECT_EQ(filesUnder(m_dir.path()),
              (QStringList{QStringLiteral("a.lzh"), QStringLiteral("in.bin")}));
}

TEST_F(ArchiveTest, a_file_that_is_no_archive_or_of_methods_not_known_is_called_unreadable) {
    writeAll(path("text.lzh"), QByteArray("これは書庫ではありません\n").repeated(50));
    const struct {
        QString archive;
        const char* member;
    } cases[] = {
        {path("text.lzh"), "rivodata2K.mdb"},
        {fixture("unlha32_lh2.lzh"), "rivodata2K.mdb"},
        {fixture("unlha32_lh3.lzh"), "license.mit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.archive.toStdString());
        const ArchiveResult r =
            LhaReader::extract(c.archive, QString::fromLatin1(c.member), path("target"));
        EXPECT_FALSE(r.ok);
        // Only this part of the message is compared, which leaves the text around it free.
        EXPECT_TRUE(r.summary.contains(QStringLiteral("は書庫として読み込めません。")))
            << r.summary.toStdString();
    }
}

TEST_F(ArchiveTest, the_writers_summary_shows_a_japanese_member_name_as_written) {
    writeAll(path("in.bin"), "abc");
    const ArchiveResult made =
        LhaWriter::create(path("in.bin"), QStringLiteral("売上データ.mdb"), path("a.lzh"));
    ASSERT_TRUE(made.ok);
    // The name is followed by two spaces and the size of the input, 3 bytes for "abc".
    EXPECT_TRUE(made.summary.startsWith(QStringLiteral("売上データ.mdb  3 バイト")))
        << made.summary.toStdString();
}

TEST_F(ArchiveTest, a_member_that_cannot_come_out_whole_is_an_error_and_the_target_stays) {
    const struct {
        const char* archive;
        const char* member;
    } cases[] = {
        {"regression_truncated.lzh", "gpl-2"},  // the library reads on without complaint
        {"unlha32_lh2.lzh", "license.mit"},     // methods the library cannot decode
        {"unlha32_lh3.lzh", "license.mit"},
        {"lha255e_lh5.lzh", "rivodata2K.mdb"},  // no such member
        {"no such archive.lzh", "gpl-2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.archive);
        // The target is filled anew for each case, so a failed extraction that emptied or replaced
        // it would show, as would a scratch file left beside it.
        writeAll(path("target"), "current data");
        const ArchiveResult r =
            LhaReader::extract(fixture(c.archive), QString::fromLatin1(c.member), path("target"));
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.summary.isEmpty());
        EXPECT_EQ(readAll(path("target")), QByteArray("current data"));
        EXPECT_EQ(filesUnder(m_dir.path()), QStringList{QStringLiteral("target")});
    }
}

TEST_F(ArchiveTest, only_the_plain_member_asked_for_is_written_and_only_to_the_target) {
    const QString absolute = QStringLiteral("/tmp/absolute_path.txt");
    // The machine may already have a file of this name, so its absence at the end proves something
    // only if it was absent at the start.
    const bool absoluteWasThere = QFile::exists(absolute);
    const struct {
        const char* archive;
        const char* member;
        bool found;
    } cases[] = {
        {"regression_multiple.lzh", "FILE2-1.TXT", true},
        {"regression_abspath.lzh", "absolute_path.txt", false},
        // The library drops the ".." parts; the data still goes to the target alone.
        {"regression_dotdot.lzh", "evil1.txt", true},
        {"regression_dotdot.lzh", "evil2.txt", true},
        {"regression_symlink1.lzh", "foo.txt", true},  // the file, not the link
        {"regression_symlink2.lzh", "passwd", false},
        {"regression_symlink3.lzh", "passwd", false},
        {"regression_symlink3.lzh", "etc", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.archive) + " " + c.member);
        QTemporaryDir root;
        // The target sits one level below the listed root, so a member that climbed out through
        // ".." into the parent would appear in the list.
        QDir(root.path()).mkdir(QStringLiteral("data"));
        const QString target = root.filePath(QStringLiteral("data/out"));
        const ArchiveResult r =
            LhaReader::extract(fixture(c.archive), QString::fromLatin1(c.member), target);
        EXPECT_EQ(r.ok, c.found) << r.summary.toStdString();
        const QStringList expected =
            c.found ? QStringList{QStringLiteral("data/out")} : QStringList{};
        EXPECT_EQ(filesUnder(root.path()), expected);
        if (c.found) {
            // The target must be a regular file, since a link could carry later writes elsewhere.
            EXPECT_FALSE(QFileInfo(target).isSymLink());
        }
    }
    if (!absoluteWasThere) {
        EXPECT_FALSE(QFile::exists(absolute));
    }
}
