#pragma once

#include <QString>
#include <QStringList>

namespace rivo::core {

class Context;

// The name a data file is kept under while another is put in its place (restore, copy-back):
// the data file's path + ".old".
QString SetAsidePath(const QString& dataDbPath);
// The scratch files in the data folder that a restore unpacks and a copy-back copies into
// before the data file is replaced.
inline constexpr char16_t kRestoreScratchName[] = u"rivodata2K.restore";
inline constexpr char16_t kIncomingScratchName[] = u"rivodata2K.incoming";
QStringList IncomingScratchNames();

// Before a missing data or work file is made, or a shop moved in: journals of that name go out
// of the way (SetAsideOrphanJournals), and the operator hears of each. False when one could
// not be moved: nothing may then be put under that name.
[[nodiscard]] bool SetAsideJournalsOfMissingFiles(Context& ctx);

// Opens the data and work files at the start of a run, with the data folder's lock held
// (LockDataFolder), and only a file that can be trusted:
// 0. Scratch of the program's own steps goes (SweepScratch). A shop still in the old data
//    folder beside the program moves over (TakeOverOldLayout).
// 1. No data file but a set-aside one (a replace that an older build cut short): it is put
//    back, and the operator is told.
// 2. No data file but an unpacked or copied restore file, or the note of a move that took the
//    shop elsewhere: nothing is made; the operator is told what was found (where the shop
//    went) and what to do, and the run stops.
// 3. Journals of a data or work file that is missing are set aside (SetAsideOrphanJournals),
//    and the operator is told of each; the missing file is then made new, as an installer
//    would.
// 4. The data file is judged before anything writes to it (JudgeDataFile, quick form, its
//    journal included) and must be writable; only then are both files opened for writing.
//    A refusal names the file and what to do, stops the run, and leaves the data file and
//    its journals byte for byte as they were (a connection that opened is closed without
//    folding its journal in). A step that lacks room says so, never that the
//    file is damaged.
// True when both connections are open on a usable data file. On false both are closed and
// no screen may open.
[[nodiscard]] bool OpenDataFilesAtStart(Context& ctx);

}  // namespace rivo::core
