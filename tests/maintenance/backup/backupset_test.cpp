/*
 * Checks the file-level rules of a backup set: how an archive is cut into pieces, what the control
 * file says and which files count as an earlier set's. PrepareSetFiles works on a folder that
 * already holds the archive and leaves the control file and pieces beside it. The tests use
 * temporary folders and plain bytes, so neither a database nor a real archive is involved.
 */
#include "maintenance/backup/backupset.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "maintenance/backup/diskfiles.h"

using namespace rivo::maintenance;

namespace {

// i * 7 repeats every 256 bytes, and i / 4096 shifts the pattern by one per block: byte 0 is 0 and
// byte 4096 is 1. Pieces joined in the wrong order or at the wrong offset therefore show up.
QByteArray bytes(qint64 size) {
    QByteArray out(int(size), Qt::Uninitialized);
    for (int i = 0; i < out.size(); ++i) out[i] = char(i * 7 + i / 4096);
    return out;
}

// Gives -1 for a missing file, which keeps it apart from an empty one.
qint64 sizeOf(const QString& path) { return QFileInfo::exists(path) ? QFile(path).size() : -1; }

}  // namespace

TEST(BackupSet, an_archive_is_cut_into_disk_sized_pieces_that_join_back_whole) {
    // The sizes sit around the piece limit of 1,440,000 bytes. Exactly that many fit one disk, one
    // byte more needs a second, and 2,880,000 must not produce an empty third. The last case is
    // 12,960,005 bytes: nine full pieces and a tenth of 5 bytes. An empty pieces list means that
    // sizes are not compared one by one.
    const struct {
        qint64 archive;
        int disks;
        QList<qint64> pieces;
    } cases[] = {
        {1'440'000, 1, {}},
        {1'440'001, 2, {1'440'000, 1}},
        {2'500'000, 2, {1'440'000, 1'060'000}},
        {2'880'000, 2, {1'440'000, 1'440'000}},
        {9 * 1'440'000 + 5, 10, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.archive);
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        // An earlier, longer run left a longer control file and a piece of its own.
        QFile old(folder + QStringLiteral("ormanctl"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // These 35 bytes are longer than any new control text, so writing over them without
        // truncating would leave a tail and fail the exact comparison below.
        old.write("RivoFddNum = 11" + QByteArray(20, 'x'));
        old.close();
        QFile oldPiece(folder + QStringLiteral("rivod001"));
        ASSERT_TRUE(oldPiece.open(QIODevice::WriteOnly));
        // Longer than a full piece for the same reason: leftover bytes would spoil both the size
        // and the joined archive.
        oldPiece.write(QByteArray(1'500'000, 'z'));
        oldPiece.close();

        const QByteArray archive = bytes(c.archive);
        QFile a(folder + QStringLiteral("rivodata2K.lzh"));
        ASSERT_TRUE(a.open(QIODevice::WriteOnly));
        a.write(archive);
        a.close();

        ASSERT_EQ(PrepareSetFiles(folder).disks, c.disks);
        QFile control(folder + QStringLiteral("ormanctl"));
        ASSERT_TRUE(control.open(QIODevice::ReadOnly));
        EXPECT_EQ(control.readAll(), "RivoFddNum = " + QByteArray::number(c.disks));
        // A set of one disk uses the archive as it is, so there are no pieces to join.
        if (c.disks == 1) {
            EXPECT_EQ(sizeOf(folder + QStringLiteral("rivod002")), -1);
            continue;
        }
        QByteArray joined;
        for (int k = 1; k <= c.disks; ++k) {
            QFile piece(folder + PieceName(k));
            ASSERT_TRUE(piece.open(QIODevice::ReadOnly)) << k;
            if (k <= c.pieces.size()) {
                EXPECT_EQ(piece.size(), c.pieces[k - 1]) << k;
            }
            joined += piece.readAll();
        }
        // Compared with == inside EXPECT_TRUE so that a failure does not print megabytes of bytes.
        EXPECT_TRUE(joined == archive);
    }
    // The number is padded to three digits, so 10 gives 010 and the names sort in disk order.
    EXPECT_EQ(PieceName(10), QStringLiteral("rivod010"));
    EXPECT_EQ(ControlText(1).size(), 14);
}

// Trailing line ends are tolerated, but a zero, a missing number or a word yields nullopt, so a
// caller never receives a count of 0.
TEST(BackupSet, a_control_file_without_a_count_above_zero_has_none) {
    EXPECT_EQ(ParseControlText("RivoFddNum = 12"), 12);
    EXPECT_EQ(ParseControlText("RivoFddNum = 3\r\n"), 3);
    EXPECT_EQ(ParseControlText("RivoFddNum = 0"), std::nullopt);
    EXPECT_EQ(ParseControlText("RivoFddNum = "), std::nullopt);
    EXPECT_EQ(ParseControlText("RivoFddNum = x"), std::nullopt);
    EXPECT_EQ(ParseControlText(""), std::nullopt);
}

TEST(BackupSet, clearing_a_disk_takes_only_an_earlier_sets_files) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    // Upper and lower case are mixed because set names must match regardless of case.
    // rivodata2K.mdb and rivod1 merely resemble set names: one has another extension, the other
    // lacks the three digits.
    for (const char* name : {"ORMANCTL", "RivoData2K.LZH", "rivod007", "rivod001", "memo.txt",
                             "rivodata2K.mdb", "rivod1"})
        QFile(d.filePath(QString::fromLatin1(name))).open(QIODevice::WriteOnly);
    d.mkdir(QStringLiteral("sub"));
    QFile(d.filePath(QStringLiteral("sub/rivod002"))).open(QIODevice::WriteOnly);

    // The second argument lists files to spare. rivod001 would otherwise go as part of a set, as
    // rivod007 does.
    EXPECT_TRUE(ClearSetFiles(dir.path(), {d.absoluteFilePath(QStringLiteral("rivod001"))}));
    EXPECT_EQ(d.entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("memo.txt"), QStringLiteral("rivod001"),
                           QStringLiteral("rivod1"), QStringLiteral("rivodata2K.mdb")}));
    // Clearing does not descend into subfolders, even for a name that belongs to a set.
    EXPECT_TRUE(QFile::exists(d.filePath(QStringLiteral("sub/rivod002"))));
}
