#include "core/datafile/orphanjournals.h"

#include <QFileInfo>

#include "platform/db/fileplace.h"

namespace rivo::core {

namespace {

// The first ".orphan" tag free for every journal of `dbPath` at once, so that the ones set
// aside together keep one tag.
QString freeTag(const QString& dbPath) {
    for (int n = 1;; ++n) {
        const QString tag = n == 1 ? QStringLiteral(".orphan") : QStringLiteral(".orphan%1").arg(n);
        bool free = true;
        for (const QString& suffix :
             {QStringLiteral("-wal"), QStringLiteral("-journal"), QStringLiteral("-shm")})
            free = free && !QFileInfo::exists(dbPath + suffix + tag);
        if (free) return tag;
    }
}

}  // namespace

std::optional<QList<SetAsideJournal>> SetAsideOrphanJournals(const QString& dbPath) {
    if (QFileInfo::exists(dbPath)) return QList<SetAsideJournal>{};
    const QStringList journals = db::ReplayedJournals(dbPath);
    if (journals.isEmpty()) return QList<SetAsideJournal>{};
    const QString tag = freeTag(dbPath);
    QStringList moved = journals;
    // The index goes with its journal; left behind it would only be rebuilt, but it is theirs.
    if (QFileInfo::exists(dbPath + QStringLiteral("-shm")))
        moved << dbPath + QStringLiteral("-shm");
    for (const QString& file : moved)
        if (!db::RenameOver(file, file + tag)) return std::nullopt;
    QList<SetAsideJournal> setAside;
    for (const QString& journal : journals) setAside.append({journal, journal + tag});
    return setAside;
}

}  // namespace rivo::core
