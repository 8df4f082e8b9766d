#include "core/templatecopy.h"

#include <QFile>
#include <QFileInfo>

#include "platform/db/fileplace.h"

namespace rivo::core {

bool CopyTemplate(const QString& templatePath, const QString& path) {
    if (!QFileInfo(templatePath).isFile() || QFileInfo::exists(path)) return false;
    const QString scratch = path + QStringLiteral(".new");
    (void)db::RemoveFile(scratch);  // one left in place makes the copy below fail
    // The template is read-only; the shop's copy is its owner's to write.
    const bool ok = QFile::copy(templatePath, scratch) &&
                    QFile::setPermissions(scratch, QFile::ReadOwner | QFile::WriteOwner) &&
                    QFileInfo(scratch).size() == QFileInfo(templatePath).size() &&
                    db::SyncFile(scratch) && !QFileInfo::exists(path) &&
                    db::RenameOver(scratch, path);
    if (!ok) (void)db::RemoveFile(scratch);  // the scratch copy is never read
    return ok;
}

}  // namespace rivo::core
