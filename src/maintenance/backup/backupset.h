#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace rivo::maintenance {

// The floppy backup set: the archive, cut into disk-sized pieces when it does not fit one
// disk, and the control file on the first disk that says how many disks there are. File
// names on a disk and in the data folder compare without regard to letter case.
inline constexpr qint64 FddPieceSize = 1'440'000;
inline constexpr char16_t kSetDataFileName[] = u"rivodata2K.mdb";
inline constexpr char16_t kSetArchiveName[] = u"rivodata2K.lzh";
inline constexpr char16_t kSetControlName[] = u"ormanctl";

// Shows a progress text on the screen's floppy label; an empty text hides the label.
using FddMessage = std::function<void(const QString& text)>;

// Disks needed for an archive of `archiveSize` bytes (at least one).
int DiskCount(qint64 archiveSize);
// "rivod" + the disk number with at least three digits.
QString PieceName(int disk);
// "RivoFddNum = " + the count.
QByteArray ControlText(int disks);
// The disk count of a control file's first bytes; nullopt when it holds no count above 0.
std::optional<int> ParseControlText(const QByteArray& text);
// True for the names a set is made of: the control file, the archive and the pieces.
[[nodiscard]] bool IsSetFileName(const QString& name);
// The file in `folder` called `name` in any letter case; empty when there is none.
QString FindInFolder(const QString& folder, const QString& name);

}  // namespace rivo::maintenance
