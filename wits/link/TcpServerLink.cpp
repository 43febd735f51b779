/*
 * Listens on one address and port and serves a single connection, current_. accept() takes each
 * pending connection and retires any current one: its unread bytes are emitted first, then it is
 * aborted and deleted later. It then wires the new socket's readyRead and disconnected to
 * received() and down(). Both handlers compare their socket with current_, so a replaced socket
 * reports nothing more. stop() closes the listener and then closes the current connection
 * gracefully.
 */
#include "wits/link/TcpServerLink.h"

namespace zel {

TcpServerLink::TcpServerLink(QString host, quint16 port)
    : host_(std::move(host)), port_(port), server_(this) {
    connect(&server_, &QTcpServer::newConnection, this, &TcpServerLink::accept);
}

QString TcpServerLink::peerOf(const QTcpSocket* s) const {
    return QStringLiteral("%1:%2").arg(s->peerAddress().toString()).arg(s->peerPort());
}

void TcpServerLink::start() {
    // An empty host listens on every address. A host that does not parse as an address gives a
    // null QHostAddress, which failed() reports, since retrying cannot mend it.
    QHostAddress address = host_.isEmpty() ? QHostAddress(QHostAddress::Any) : QHostAddress(host_);
    if (!host_.isEmpty() && address.isNull()) {
        emit failed(QStringLiteral("%1 is not an address of this machine to listen on").arg(host_));
        return;
    }
    if (!server_.listen(address, port_)) {
        emit failed(QStringLiteral("cannot listen on %1:%2: %3")
                        .arg(host_.isEmpty() ? QStringLiteral("port") : host_)
                        .arg(port_)
                        .arg(server_.errorString()));
        return;
    }
    // With port 0 the system picks the port; serverPort() gives the chosen one, so the note
    // carries the real port.
    emit note(QStringLiteral("listening on %1:%2")
                  .arg(host_.isEmpty() ? QStringLiteral("0.0.0.0") : server_.serverAddress().toString())
                  .arg(server_.serverPort()));
}

void TcpServerLink::accept() {
    while (server_.hasPendingConnections()) {
        QTcpSocket* s = server_.nextPendingConnection();
        if (current_) {
            QTcpSocket* old = current_;
            current_ = nullptr;
            // Detaching the handlers attached below keeps abort() from reaching them.
            old->disconnect(this);
            if (old->bytesAvailable() > 0)
                emit received(old->readAll());
            old->abort();
            old->deleteLater();
            emit down(QStringLiteral("the connection from %1 was replaced by a new one").arg(peerOf(old)));
        }
        current_ = s;
        s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(s, &QTcpSocket::readyRead, this, [this, s] {
            if (s == current_)
                emit received(s->readAll());
        });
        connect(s, &QTcpSocket::disconnected, this, [this, s] {
            if (s != current_)
                return;
            if (s->bytesAvailable() > 0)
                emit received(s->readAll());
            current_ = nullptr;
            s->deleteLater();
            emit down(QStringLiteral("%1 disconnected; waiting for a unit to connect").arg(peerOf(s)));
        });
        emit up(QStringLiteral("connected from %1").arg(peerOf(s)));
    }
}

void TcpServerLink::stop() {
    server_.close();
    if (QTcpSocket* s = current_) {
        current_ = nullptr;
        // The handlers are detached first, so the graceful close during stop() emits no down().
        s->disconnect(this);
        s->flush();
        s->disconnectFromHost();
        if (s->state() != QAbstractSocket::UnconnectedState)
            s->waitForDisconnected(2000);
        s->deleteLater();
    }
}

bool TcpServerLink::send(const QByteArray& bytes) {
    if (!current_)
        return false;
    return current_->write(bytes) == bytes.size();
}

} // namespace zel
