#include "platform/shell/singleinstance.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace rivo::shell {

namespace {
constexpr int kWaitMs = 1000;
const QByteArray kKnock = QByteArrayLiteral("raise\n");
}  // namespace

SingleInstance::SingleInstance(const QString& key, QObject* parent) : QObject(parent), m_key(key) {}

bool SingleInstance::activateRunning() {
    QLocalSocket socket;
    socket.connectToServer(m_key);
    if (!socket.waitForConnected(kWaitMs)) return false;
    socket.write(kKnock);
    socket.waitForBytesWritten(kWaitMs);
    // The running instance answers once it has taken the knock.
    socket.waitForReadyRead(kWaitMs);
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::listen() {
    m_server = new QLocalServer(this);
    // No socket options: with them the socket is made aside and renamed into place, which
    // silently replaces one that another start is serving. Without them a taken name fails.
    if (!m_server->listen(m_key)) {
        // Another start may have taken the socket since our knock; only one that nobody
        // answers on is left by a run that crashed, and is taken over.
        if (activateRunning()) {
            m_anotherServes = true;
            return false;
        }
        QLocalServer::removeServer(m_key);
        if (!m_server->listen(m_key)) return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* peer = m_server->nextPendingConnection()) {
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
                if (!peer->readAll().contains('\n')) return;
                Q_EMIT activationRequested();
                peer->write("ok\n");
                peer->flush();
            });
        }
    });
    return true;
}

}  // namespace rivo::shell
