#include "core/datafile/scratchsweep.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "core/apppaths.h"
#include "core/datafile/datafilestart.h"
#include "platform/db/fileplace.h"

namespace rivo::core {

namespace {

// Scratch databases, each with its journals.
QStringList scratchDatabases() {
    const QString data = QString::fromUtf16(kDataDbName);
    const QString work = QString::fromUtf16(kWorkDbName);
    const QString moving = QStringLiteral(".moving");
    return {QStringLiteral("rivodata2K.snapshot"), QStringLiteral("RivoData2KComp.mdb"),
            QStringLiteral("RivoWork2KComp.mdb"), data + moving, work + moving};
}

// The backup set's files as a backup makes them in the data folder before they go to the
// disks, and the restore's joined pieces; any letter case.
bool isSetScratch(const QString& name) {
    static const QRegularExpression set(
        QStringLiteral("^(rivodata2K\\.lzh(\\.part)?|ormanctl|rivod\\d{3,}|rivodata2K\\.joined)$"),
        QRegularExpression::CaseInsensitiveOption);
    return set.match(name).hasMatch();
}

// Scratch that only a missing data file could still need.
QStringList beforeDataFile(const AppPaths& paths) {
    QStringList names = IncomingScratchNames();
    names << QFileInfo(SetAsidePath(paths.DataDbPath)).fileName();
    return names;
}

}  // namespace

void SweepScratch(const AppPaths& paths) {
    const QString folder = paths.DataFolder;
    QStringList databases = scratchDatabases();
    if (QFileInfo(paths.DataDbPath).isFile()) databases << beforeDataFile(paths);
    // Each goes as far as it can; one that stays is removed again at the next start, and the
    // step that makes it removes it first.
    for (const QString& name : databases) {
        (void)db::RemoveWithJournal(folder + name);
        // A copy written whole in one statement (a snapshot) keeps a rollback journal.
        (void)db::RemoveFile(folder + name + QStringLiteral("-journal"));
    }
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
        if (isSetScratch(name)) (void)db::RemoveFile(folder + name);
    for (const QString& name :
         dir.entryList({QStringLiteral("rivo-check-*")}, QDir::Dirs | QDir::Hidden))
        QDir(folder + name).removeRecursively();
}

}  // namespace rivo::core
