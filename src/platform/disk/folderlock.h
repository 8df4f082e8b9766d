#pragma once

#include <QString>

namespace rivo::disk {

// One holder per folder: an advisory lock on a file in the folder itself, so every program
// that reaches the folder sees it, whatever path, user, temporary folder or machine it comes
// by. The lock goes with the process (a crash frees it); the file stays only while held.
class FolderLock {
public:
    enum class State {
        Taken,
        Held,        // another holds it: holder() says who
        Unavailable  // the lock file could not be made or locked (a folder that cannot be
                     // written, a file system without locks)
    };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock of `folder`, which must exist. Never waits.
    [[nodiscard]] State take(const QString& folder);
    // Lets go; the lock file is removed while still held, so no later start locks a file
    // that is no longer there.
    void release();
    [[nodiscard]] bool held() const { return m_fd >= 0; }
    // Held: who holds it, as the holder wrote when it took the lock; empty fields when it
    // could not be read.
    struct Holder {
        QString program;
        QString process;
        QString user;
        QString computer;
    };
    const Holder& holder() const { return m_holder; }

    static QString fileName();

private:
    int m_fd = -1;
    QString m_path;
    Holder m_holder;
};

}  // namespace rivo::disk
