#include "core/templatecopy.h"

#include <QFile>
#include <QFileInfo>

#include "platform/db/fileplace.h"

namespace rivo::core {

bool CopyTemplate(const QString& templatePath, const QString& path) {
    if (!QFileInfo(templatePath).isFile() || QFileInfo::exists(path)) return false;
    const QString scratch = path + QStringLiteral(".new");
    // The template is read-only; the shop's copy is its owner's to write.
    const bool ok = db::RemoveFile(scratch) && QFile::copy(templatePath, scratch) &&
                    QFile::setPermissions(scratch, QFile::ReadOwner | QFile::WriteOwner) &&
                    QFileInfo(scratch).size() == QFileInfo(templatePath).size() &&
                    db::SyncFile(scratch) && !QFileInfo::exists(path) &&
                    db::RenameOver(scratch, path);
    if (!ok) (void)db::RemoveFile(scratch);  // removed again by the next try
    return ok;
}

}  // namespace rivo::core
