#include "core/templatecopy.h"

#include <QFile>
#include <QFileInfo>

#include "platform/db/fileplace.h"
#include "platform/disk/filemode.h"

namespace rivo::core {

namespace {
// Qt's own copy flushes the file it writes; a scratch copy is written and left to the system.
bool copyUnsynced(const QString& from, const QString& to) {
    QFile in(from);
    QFile out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    const QByteArray bytes = in.readAll();
    return out.write(bytes) == bytes.size() && out.flush();
}
}  // namespace

bool CopyTemplate(const QString& templatePath, const QString& path, CopySync sync) {
    if (!QFileInfo(templatePath).isFile() || QFileInfo::exists(path)) return false;
    const QString scratch = path + QStringLiteral(".new");
    const bool synced = sync == CopySync::Synced;
    const auto remove = [synced](const QString& file) {
        return synced ? db::RemoveFile(file) : (QFile::remove(file) || !QFileInfo::exists(file));
    };
    // The template is read-only; the shop's copy gets the mode of any file made new here.
    const bool ok =
        remove(scratch) &&
        (synced ? QFile::copy(templatePath, scratch) : copyUnsynced(templatePath, scratch)) &&
        disk::SetCreationMode(scratch) &&
        QFileInfo(scratch).size() == QFileInfo(templatePath).size() &&
        (!synced || db::SyncFile(scratch)) && !QFileInfo::exists(path) &&
        (synced ? db::RenameOver(scratch, path) : QFile::rename(scratch, path));
    if (!ok) (void)remove(scratch);  // removed again by the next try
    return ok;
}

}  // namespace rivo::core
