#pragma once

#include <QString>

namespace rivo::disk {

// The account the program runs as, from the password database (USER is often unset: a
// desktop entry, a service, root's shell), with the number where it has no entry.
QString AccountName();

// One holder per folder: an advisory lock on a file in the folder itself, so every program
// that reaches the folder sees it, whatever path, user, temporary folder or machine it comes
// by. The lock goes with the process (a crash frees it); the file stays only while held.
//
// The lock file is only ever used through a name the holder opened itself: it is opened
// without following a link and must be a plain file with one name; anything else at that
// name, or a file this account may not open, is refused and left exactly as it is (never
// unlinked, truncated or written). Since anyone who may write the folder may also delete or
// replace the lock file, the holder also locks a byte range of the shop's own file (guard):
// a second program is refused while the holder runs even when the lock file is gone.
class FolderLock {
public:
    enum class State {
        Taken,
        Held,        // another holds it: holder() says who
        Foreign,     // something that is no lock file stands at its name (a link, a folder, a
                     // FIFO, a file with a second name): left as it is
        Denied,      // the lock file may not be opened by this account: owner() says whose
        NoRoom,      // the folder has no room (no free byte or inode) for the lock file
        Unavailable  // the folder cannot be written, or its file system has no locks
    };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock of `folder`, which must exist, and guards `guarded` when it is given and
    // there. Never waits. Anything but Taken leaves the folder as it found it.
    [[nodiscard]] State take(const QString& folder, const QString& guarded = {});
    // Locks a byte range of `file` (the shop's own file, which SQLite never locks there) for
    // as long as the lock is held, moving the guard from the file guarded before. False only
    // when another program guards it; a file that is missing or cannot be opened for writing
    // guards nothing (nothing can write it either).
    [[nodiscard]] bool guard(const QString& file);
    // Lets go; the lock file is removed while still held, so no later start locks a file
    // that is no longer there, and only when the name still is the file this holder locked.
    void release();
    [[nodiscard]] bool held() const { return m_fd >= 0; }
    // Whether the lock file is still in place under its name; a holder whose file was
    // deleted, renamed or replaced puts a new one there when it can (renew).
    [[nodiscard]] bool intact() const;
    // After intact() said no: takes a new lock file under the name, so that the next start is
    // told who holds the shop. False when another program holds the new one.
    [[nodiscard]] bool renew();
    // Held: who holds it, as the holder wrote when it took the lock; empty fields when it
    // could not be read.
    struct Holder {
        QString program;
        QString process;
        QString user;
        QString computer;
    };
    const Holder& holder() const { return m_holder; }
    // Denied: the account that owns the lock file; Foreign: what stands at its name.
    const QString& owner() const { return m_owner; }
    const QString& foreignKind() const { return m_foreign; }

    static QString fileName();

private:
    int m_fd = -1;
    int m_guardFd = -1;
    QString m_path;
    Holder m_holder;
    QString m_owner;
    QString m_foreign;
};

}  // namespace rivo::disk
