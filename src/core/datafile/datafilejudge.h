#pragma once

#include <QString>

#include "core/datafile/datafilecheck.h"

namespace rivo::core {

// Judges the data file at `path`, which no connection has open, without writing to it or to
// its journals: CheckDataFile on a read-only connection that sees the file as it lies.
// A journal SQLite would replay into it (a "-wal" with frames, a hot "-journal") is part of
// the file, so then the check runs whole on a scratch copy of the file and its journals in a
// "rivo-check-" folder beside it, where the journal is replayed; when that fails and the file alone
// passes, the verdict is ForeignJournal: the journal is another file's or broken, and must
// not be replayed. NoRoom, naming the file's folder, when the scratch copy does not fit.
[[nodiscard]] DataFileVerdict JudgeDataFile(const QString& path, bool full);

}  // namespace rivo::core
