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
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_key)) {
        // A socket left by a run that crashed; nobody answered on it, so take it over.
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
