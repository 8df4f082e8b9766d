#include "platform/disk/folderlock.h"

#include <errno.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>

#include "platform/disk/diskroom.h"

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

// The guard's byte of the shop's file: far past any size the file reaches and past the bytes
// SQLite locks (from 0x40000000, a few hundred long), so SQLite's own locks on the file, which
// are the process's and would clash with ours, never meet it.
constexpr off_t kGuardByte = off_t(0x4000000000000000LL);

struct flock lockOf(short type, off_t start = 0, off_t length = 0) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = start;
    lock.l_len = length;
    return lock;
}

bool sameInode(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether `name` (not followed) is the very file open as `fd`.
bool named(int fd, const QByteArray& name) {
    struct stat open {
    }, there{};
    return ::fstat(fd, &open) == 0 && ::lstat(name.constData(), &there) == 0 &&
           sameInode(open, there);
}

QString ownerName(uid_t uid) {
    if (const passwd* entry = ::getpwuid(uid); entry && entry->pw_name && *entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    return QString::number(uid);
}

// What the operator calls a thing that is no plain file with one name.
QString kindOf(const struct stat& st) {
    if (S_ISLNK(st.st_mode)) return QStringLiteral("リンク");
    if (S_ISDIR(st.st_mode)) return QStringLiteral("フォルダ");
    if (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode) || S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        return QStringLiteral("特殊ファイル");
    if (st.st_nlink != 1) return QStringLiteral("ほかの名前を持つファイル");
    return {};
}

// One line each: program, process number, user, computer; read from the file already open,
// never again by its name.
FolderLock::Holder readHolder(int fd) {
    char text[4096];
    const ssize_t got = ::pread(fd, text, sizeof text, 0);
    if (got <= 0) return {};
    const QStringList lines = QString::fromUtf8(text, int(got)).split(u'\n');
    return {lines.value(0), lines.value(1), lines.value(2), lines.value(3)};
}

QByteArray holderText() {
    return QStringList{QCoreApplication::applicationFilePath(),
                       QString::number(QCoreApplication::applicationPid()), AccountName(),
                       QSysInfo::machineHostName()}
               .join(u'\n')
               .toUtf8() +
           '\n';
}

bool lockedByAnother(int fd) {
    struct flock probe = lockOf(F_WRLCK);
    return ::fcntl(fd, kGetLock, &probe) == 0 && probe.l_type != F_UNLCK;
}

constexpr int kOpenFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

}  // namespace

QString AccountName() {
    const uid_t uid = ::geteuid();
    if (const passwd* entry = ::getpwuid(uid); entry && entry->pw_name && *entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    const QString named = qEnvironmentVariable("USER");
    return named.isEmpty() ? QString::number(uid) : named;
}

FolderLock::~FolderLock() { release(); }

QString FolderLock::fileName() { return QStringLiteral("Rivo.lock"); }

FolderLock::State FolderLock::take(const QString& folder, const QString& guarded) {
    release();
    m_holder = {};
    m_owner.clear();
    m_foreign.clear();
    const QString path =
        folder + (folder.endsWith(u'/') ? QString() : QStringLiteral("/")) + fileName();
    const QByteArray name = QFile::encodeName(path);
    // A holder removes the file as it lets go: a lock taken on a file that has just lost its
    // name is no lock, so the name is asked again.
    for (int attempt = 0; attempt < 20; ++attempt) {
        int fd = ::open(name.constData(), O_RDWR | kOpenFlags);
        bool made = false;
        if (fd < 0 && errno == ENOENT) {
            fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | kOpenFlags, 0666);
            made = fd >= 0;
        }
        if (fd < 0) {
            const int error = errno;
            if (error == ENOENT || error == EEXIST) continue;  // came or went meanwhile
            struct stat there {};
            const bool exists = ::lstat(name.constData(), &there) == 0;
            if (error == ELOOP || error == EISDIR || (exists && !kindOf(there).isEmpty())) {
                m_foreign = exists ? kindOf(there) : QStringLiteral("リンク");
                return State::Foreign;
            }
            if (error == EACCES && exists) {
                // A lock this account may only read still tells whether it is held; one it
                // may not even read is never taken for a crashed program's leftover.
                const int probe = ::open(name.constData(), O_RDONLY | kOpenFlags);
                if (probe >= 0) {
                    struct stat st {};
                    const bool plain = ::fstat(probe, &st) == 0 && kindOf(st).isEmpty();
                    const bool locked = plain && lockedByAnother(probe);
                    if (locked) m_holder = readHolder(probe);
                    ::close(probe);
                    if (locked) return State::Held;
                }
                m_owner = ownerName(there.st_uid);
                return State::Denied;
            }
            if (IsNoRoomError(error) || LackedRoom(0, folder, 1)) return State::NoRoom;
            return State::Unavailable;
        }
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !kindOf(st).isEmpty()) {
            m_foreign = kindOf(st);
            ::close(fd);
            return State::Foreign;
        }
        struct flock lock = lockOf(F_WRLCK);
        if (::fcntl(fd, kSetLock, &lock) != 0) {
            const int error = errno;
            if (error == EAGAIN || error == EACCES) m_holder = readHolder(fd);
            ::close(fd);
            return error == EAGAIN || error == EACCES ? State::Held : State::Unavailable;
        }
        if (!named(fd, name)) {
            ::close(fd);
            continue;
        }
        if (!guarded.isEmpty() && !guard(guarded)) {
            // The shop's file is guarded by another program whose lock file is gone: that
            // program is the holder. A lock file made here goes again; one found here stays.
            if (made && named(fd, name)) ::unlink(name.constData());
            ::close(fd);
            return State::Held;
        }
        m_fd = fd;
        m_path = path;
        const QByteArray text = holderText();
        // Only for the operator's eyes: a lock whose note cannot be written still holds.
        (void)(::ftruncate(fd, 0) == 0 &&
               ::pwrite(fd, text.constData(), size_t(text.size()), 0) == text.size());
        return State::Taken;
    }
    return State::Unavailable;
}

bool FolderLock::guard(const QString& file) {
    const QByteArray name = QFile::encodeName(file);
    struct stat there {};
    if (m_guardFd >= 0) {
        struct stat guarded {};
        if (::fstat(m_guardFd, &guarded) == 0 && ::lstat(name.constData(), &there) == 0 &&
            sameInode(guarded, there))
            return true;
    }
    const int fd = ::open(name.constData(), O_RDWR | kOpenFlags);
    if (fd < 0) return true;
    struct stat st {};
    struct flock lock = lockOf(F_WRLCK, kGuardByte, 1);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return true;
    }
    if (::fcntl(fd, kSetLock, &lock) != 0) {
        const int error = errno;
        ::close(fd);
        return error != EAGAIN && error != EACCES;
    }
    // The file guarded before is closed only now; it is no longer the shop's file, so no
    // lock SQLite holds on the shop's file goes with it.
    if (m_guardFd >= 0) ::close(m_guardFd);
    m_guardFd = fd;
    return true;
}

bool FolderLock::intact() const { return m_fd >= 0 && named(m_fd, QFile::encodeName(m_path)); }

bool FolderLock::renew() {
    if (m_fd < 0 || intact()) return true;
    const QString folder = m_path.left(m_path.size() - fileName().size());
    FolderLock fresh;
    const State state = fresh.take(folder);
    if (state == State::Held) return false;
    if (state != State::Taken) return true;  // nothing to put there; the guard still holds
    ::close(m_fd);
    m_fd = fresh.m_fd;
    fresh.m_fd = -1;
    return true;
}

void FolderLock::release() {
    if (m_guardFd >= 0) ::close(m_guardFd);
    m_guardFd = -1;
    if (m_fd < 0) return;
    const QByteArray name = QFile::encodeName(m_path);
    // A name that now stands for another file (another program's lock) is not this one's.
    if (named(m_fd, name)) ::unlink(name.constData());
    ::close(m_fd);
    m_fd = -1;
    m_path.clear();
}

}  // namespace rivo::disk
