#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace rivo::shell {

// The running program's door for a later start of the same user: the first start listens on a
// local socket; a later start knocks on it, so the first brings its window forward, and the
// later one ends. What keeps a shop to one program is the data folder's lock
// (disk::FolderLock); this only brings the holder forward where it can.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString& key, QObject* parent = nullptr);

    // True when a running instance took the knock.
    [[nodiscard]] bool activateRunning();
    // Starts listening for later starts; false when the socket cannot be taken.
    [[nodiscard]] bool listen();
    // After a failed listen(): another start that came at the same moment serves the socket
    // and has been asked to come forward, so this one ends.
    [[nodiscard]] bool anotherServes() const { return m_anotherServes; }

Q_SIGNALS:
    void activationRequested();

private:
    QString m_key;
    QLocalServer* m_server = nullptr;
    bool m_anotherServes = false;
};

}  // namespace rivo::shell
