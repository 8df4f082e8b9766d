#include "core/datafile/scratchsweep.h"

#include <QDir>
#include <QFile>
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

// Files the steps write under names of their own: the archive being written and the
// restore's joined pieces.
QStringList scratchFiles() {
    return {QStringLiteral("rivodata2K.lzh.part"), QStringLiteral("rivodata2K.joined")};
}

// The backup set's names, in the backup's own scratch folder only.
bool isSetName(const QString& name) {
    static const QRegularExpression set(
        QStringLiteral("^(rivodata2K\\.lzh(\\.part)?|ormanctl|rivod\\d{3,})$"),
        QRegularExpression::CaseInsensitiveOption);
    return set.match(name).hasMatch();
}

// Scratch that only a missing data file could still need.
QStringList beforeDataFile(const AppPaths& paths) {
    QStringList names = IncomingScratchNames();
    names << QFileInfo(SetAsidePath(paths.DataDbPath)).fileName();
    return names;
}

// A link goes as a link; a folder goes with what is in it, never through a link inside it.
void removeTree(const QString& path) {
    const QFileInfo entry(path);
    if (entry.isSymLink() || !entry.isDir()) {
        (void)db::RemoveFile(path);
        return;
    }
    const QDir dir(path);
    for (const QFileInfo& inside :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        removeTree(inside.filePath());
    (void)QDir().rmdir(path);
}

// Only the set's files go; the folder goes when nothing else is in it.
void sweepBackupFolder(const QString& folder) {
    const QFileInfo entry(folder);
    if (entry.isSymLink() || !entry.isDir()) {
        if (entry.isSymLink()) (void)db::RemoveFile(folder);
        return;
    }
    const QDir dir(folder);
    for (const QString& name :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QFileInfo file(dir.filePath(name));
        if (isSetName(name) && (file.isSymLink() || !file.isDir()))
            (void)db::RemoveFile(file.filePath());
    }
    (void)QDir().rmdir(folder);
}

}  // namespace

QString MakeBackupScratchFolder(const AppPaths& paths) {
    const QString folder = paths.DataFolder + QString::fromUtf16(kBackupScratchFolder);
    const QFileInfo entry(folder);
    if ((entry.isSymLink() || (entry.exists() && !entry.isDir())) && !db::RemoveFile(folder))
        return {};
    if (!QFileInfo(folder).isDir() && !QDir().mkdir(folder)) return {};
    return folder + u'/';
}

void SweepScratch(const AppPaths& paths) {
    const QString folder = paths.DataFolder;
    QStringList databases = scratchDatabases();
    if (QFileInfo(paths.DataDbPath).isFile()) databases << beforeDataFile(paths);
    // Each goes as far as it can; one that stays is removed again at the next start, and the
    // step that makes it removes it first. A link of such a name goes as a link.
    for (const QString& name : databases) {
        (void)db::RemoveWithJournal(folder + name);
        // A copy written whole in one statement (a snapshot) keeps a rollback journal.
        (void)db::RemoveFile(folder + name + QStringLiteral("-journal"));
    }
    for (const QString& name : scratchFiles()) (void)db::RemoveFile(folder + name);
    sweepBackupFolder(folder + QString::fromUtf16(kBackupScratchFolder));
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("rivo-check-*")},
                                             QDir::AllEntries | QDir::Hidden | QDir::System))
        removeTree(folder + name);
}

}  // namespace rivo::core
