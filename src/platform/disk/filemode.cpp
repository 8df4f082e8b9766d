#include "platform/disk/filemode.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

namespace rivo::disk {

namespace {

// Read where the system tells it without changing it; otherwise set and put back at once.
mode_t processUmask() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            if (!line.startsWith("Umask:")) continue;
            bool ok = false;
            const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
            if (ok) return mode_t(mask);
        }
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

}  // namespace

bool SetCreationMode(const QString& path) {
    return ::chmod(QFile::encodeName(path).constData(), 0666 & ~processUmask()) == 0;
}

bool TakeModeOf(const QString& from, const QString& to) {
    struct stat st {};
    const QByteArray target = QFile::encodeName(to);
    if (::stat(QFile::encodeName(from).constData(), &st) != 0) return false;
    // Owner and group first: a change of owner may clear the set-id bits the mode then sets.
    if (::chown(target.constData(), st.st_uid, st.st_gid) != 0)
        (void)::chown(target.constData(), uid_t(-1), st.st_gid);
    return ::chmod(target.constData(), st.st_mode & 07777) == 0;
}

}  // namespace rivo::disk
