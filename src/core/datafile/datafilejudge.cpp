#include "core/datafile/datafilejudge.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/db/database.h"
#include "platform/db/fileplace.h"
#include "platform/disk/wholefile.h"

namespace rivo::core {

namespace {

DataFileVerdict judgeAlone(const QString& path, bool full) {
    db::Database db;
    if (!db.openImmutable(path)) return {};
    return CheckDataFile(db, full);
}

DataFileVerdict noRoom(const QString& folder, qint64 needed) {
    DataFileVerdict verdict;
    verdict.state = DataFileState::NoRoom;
    verdict.folder = folder;
    verdict.needed = needed;
    return verdict;
}

// The file with its journals replayed, judged whole on a copy that is thrown away. The copy
// lies beside the file, in a folder the sweep at start removes should a run end inside it:
// the room asked for is the data folder's, never a temporary folder's that may be missing.
DataFileVerdict judgeWithJournals(const QString& path, const QStringList& journals) {
    const QStringList files = QStringList{path} + journals;
    qint64 needed = 0;
    for (const QString& file : files) needed += QFileInfo(file).size();
    const QString folder = QFileInfo(path).absolutePath();
    QTemporaryDir scratch(folder + QStringLiteral("/rivo-check-XXXXXX"));
    if (!scratch.isValid()) return noRoom(folder, needed);
    const QString copy = scratch.filePath(QFileInfo(path).fileName());
    for (const QString& file : files) {
        const auto written = disk::WriteFileCopy(file, copy + file.mid(path.size()));
        if (written == disk::WriteResult::NoRoom) return noRoom(folder, needed);
        if (written != disk::WriteResult::Written) return {};
    }
    db::Database db;
    if (!db.open(copy))
        return db.lastFailureLackedRoom() ? noRoom(folder, needed) : DataFileVerdict{};
    DataFileVerdict verdict = CheckDataFile(db, true);
    if (verdict.state == DataFileState::NoRoom) verdict = noRoom(folder, needed);
    return verdict;
}

}  // namespace

DataFileVerdict JudgeDataFile(const QString& path, bool full) {
    if (!QFileInfo(path).isFile()) return {};
    const QStringList journals = db::ReplayedJournals(path);
    if (journals.isEmpty()) return judgeAlone(path, full);
    const DataFileVerdict whole = judgeWithJournals(path, journals);
    if (whole.state != DataFileState::Damaged) return whole;
    DataFileVerdict alone = judgeAlone(path, true);
    if (!alone.usable()) return alone;
    alone.state = DataFileState::ForeignJournal;
    alone.journal = journals.first();
    return alone;
}

}  // namespace rivo::core
