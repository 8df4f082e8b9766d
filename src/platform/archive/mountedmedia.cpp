/*
 * Resolves a drive text to a folder and probes that folder. Both checks go through folder(), which
 * reads the mount roots anew on each call, so a letter can come to mean another medium when
 * something is mounted or removed.
 */
#include "platform/archive/mountedmedia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <utility>

namespace rivo::archive {

namespace {

QStringList defaultRoots() {
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty()) user = QDir::home().dirName();
    return {QStringLiteral("/media/") + user, QStringLiteral("/run/media/") + user};
}

// "A:", "b:" and the like: the drive letters the screen lists.
int driveIndex(const QString& drive) {
    static const QRegularExpression letter(QStringLiteral("^([A-Ga-g]):\\\\?$"));
    const auto m = letter.match(drive.trimmed());
    if (!m.hasMatch()) return -1;
    // "b:\" gives 1; "H:" fails the pattern, gives -1 and is then treated as a folder name.
    return m.captured(1).toUpper().at(0).unicode() - u'A';
}

}  // namespace

MountedMedia::MountedMedia() : m_roots(defaultRoots()) {}

MountedMedia::MountedMedia(QStringList mountRoots) : m_roots(std::move(mountRoots)) {}

QStringList MountedMedia::mountPoints() const {
    QStringList points;
    for (const auto& root : m_roots) {
        const QDir dir(root);
        // Names are sorted within one root only: with two media under the first root, C: is the
        // first one under the second.
        for (const auto& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
            points.append(dir.filePath(name));
    }
    return points;
}

QString MountedMedia::folder(const QString& drive) const {
    const int index = driveIndex(drive);
    if (index < 0) return drive.trimmed();
    const QStringList points = mountPoints();
    // A letter beyond the mounted media gives the empty text, which goodDrive() refuses.
    return index < points.size() ? points[index] : QString();
}

bool MountedMedia::goodDrive(const QString& drive) {
    const QString path = folder(drive);
    if (path.isEmpty()) return false;
    const QFileInfo info(path);
    return info.isDir() && info.isReadable() && QDir(path).exists();
}

bool MountedMedia::writeTest(const QString& drive) {
    if (!goodDrive(drive)) return false;
    QTemporaryFile scratch(QDir(folder(drive)).filePath(QStringLiteral("rivo-write-test-XXXXXX")));
    if (!scratch.open()) return false;
    // flush() pushes the buffered byte out to the file, so a full or read-only medium shows up
    // here.
    const bool wrote = scratch.write("x", 1) == 1 && scratch.flush();
    scratch.close();
    // remove() comes first so that the scratch file goes even when the write failed.
    return scratch.remove() && wrote;
}

}  // namespace rivo::archive
