#include "platform/disk/folderlock.h"

#include <errno.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>

namespace rivo::disk {

namespace {

// Locks that belong to the open file, not the process: a second lock in the same process
// is refused too, and closing another descriptor of the file keeps it.
#ifdef F_OFD_SETLK
constexpr int kSetLock = F_OFD_SETLK;
constexpr int kGetLock = F_OFD_GETLK;
#else
constexpr int kSetLock = F_SETLK;
constexpr int kGetLock = F_GETLK;
#endif

struct flock wholeFile(short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    return lock;
}

bool sameFile(int fd, const QByteArray& path) {
    struct stat open {
    }, named{};
    return ::fstat(fd, &open) == 0 && ::stat(path.constData(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

// One line each: program, process number, user, computer.
FolderLock::Holder readHolder(const QByteArray& path) {
    QFile file(QFile::decodeName(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QStringList lines = QString::fromUtf8(file.read(4096)).split(u'\n');
    return {lines.value(0), lines.value(1), lines.value(2), lines.value(3)};
}

// The account the program runs as: USER is often unset (a desktop entry, a service, root's
// shell), so the password database names it, with the number where it has no entry.
QString userName() {
    const uid_t uid = ::geteuid();
    if (const passwd* entry = ::getpwuid(uid); entry && entry->pw_name && *entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    const QString named = qEnvironmentVariable("USER");
    return named.isEmpty() ? QString::number(uid) : named;
}

QByteArray holderText() {
    return QStringList{QCoreApplication::applicationFilePath(),
                       QString::number(QCoreApplication::applicationPid()), userName(),
                       QSysInfo::machineHostName()}
               .join(u'\n')
               .toUtf8() +
           '\n';
}

// Whether another holds the lock of a file this user may only read.
bool lockedByAnother(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct flock probe = wholeFile(F_WRLCK);
    const bool locked = ::fcntl(fd, kGetLock, &probe) == 0 && probe.l_type != F_UNLCK;
    ::close(fd);
    return locked;
}

}  // namespace

FolderLock::~FolderLock() { release(); }

QString FolderLock::fileName() { return QStringLiteral("Rivo.lock"); }

FolderLock::State FolderLock::take(const QString& folder) {
    release();
    const QString path =
        folder + (folder.endsWith(u'/') ? QString() : QStringLiteral("/")) + fileName();
    const QByteArray name = QFile::encodeName(path);
    // A holder removes the file as it lets go: a lock taken on a file that has just lost its
    // name is no lock, so the name is asked again.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0) {
            const int error = errno;
            if (lockedByAnother(name)) {
                m_holder = readHolder(name);
                return State::Held;
            }
            // Left by another user's program that ended without letting go (a crash): no
            // one holds it, and a new one takes its place.
            if (error == EACCES && ::unlink(name.constData()) == 0) continue;
            return State::Unavailable;
        }
        struct flock lock = wholeFile(F_WRLCK);
        if (::fcntl(fd, kSetLock, &lock) != 0) {
            const int error = errno;
            ::close(fd);
            if (error != EAGAIN && error != EACCES) return State::Unavailable;
            m_holder = readHolder(name);
            return State::Held;
        }
        if (!sameFile(fd, name)) {
            ::close(fd);
            continue;
        }
        const QByteArray text = holderText();
        // Only for the operator's eyes: a lock whose note cannot be written still holds.
        (void)(::ftruncate(fd, 0) == 0 &&
               ::pwrite(fd, text.constData(), size_t(text.size()), 0) == text.size());
        m_fd = fd;
        m_path = path;
        m_holder = {};
        return State::Taken;
    }
    return State::Unavailable;
}

void FolderLock::release() {
    if (m_fd < 0) return;
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
    m_fd = -1;
    m_path.clear();
}

}  // namespace rivo::disk
