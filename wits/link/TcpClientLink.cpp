/*
 * Keeps a TCP connection to one host and port: connectNow() starts an attempt. Losses go through
 * lost(), which emits down() and arms the single-shot retry_ with backoff_'s next wait, and its
 * timeout calls connectNow() again. A connection resets the backoff and emits up(). stopping_ is
 * set by stop() and by an unresolvable host and cleared by start(); while it is set, connectNow()
 * and lost() do nothing.
 */
#include "wits/link/TcpClientLink.h"

#include <QSignalBlocker>

namespace zel {

TcpClientLink::TcpClientLink(QString host, quint16 port)
    : host_(std::move(host)), port_(port), socket_(this) {
    retry_.setSingleShot(true);
    retry_.setParent(this);
    connect(&retry_, &QTimer::timeout, this, &TcpClientLink::connectNow);
    connect(&socket_, &QTcpSocket::connected, this, [this] {
        up_ = everUp_ = true;
        backoff_.reset();
        socket_.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        emit up(QStringLiteral("connected to %1:%2").arg(host_).arg(port_));
    });
    connect(&socket_, &QTcpSocket::readyRead, this, [this] { emit received(socket_.readAll()); });
    connect(&socket_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) {
        // Before any connection has worked, a name that does not resolve ends retrying with
        // failed(). Once the link has been up, the same error is retried like any other loss.
        if (e == QAbstractSocket::HostNotFoundError && !everUp_) {
            stopping_ = true;
            emit failed(QStringLiteral("cannot find the host %1").arg(host_));
            return;
        }
        lost(socket_.errorString());
    });
    connect(&socket_, &QTcpSocket::disconnected, this,
            [this] { lost(QStringLiteral("closed by the other end")); });
}

void TcpClientLink::start() {
    stopping_ = false;
    connectNow();
}

void TcpClientLink::connectNow() {
    if (stopping_)
        return;
    {
        QSignalBlocker quiet(&socket_); // the old socket's end is no new loss
        socket_.abort();
    }
    socket_.connectToHost(host_, port_);
}

void TcpClientLink::lost(const QString& reason) {
    // One loss can bring both an error and disconnected(). While retry_ runs, the second one is
    // ignored, so backoff_ advances once per loss and only one down() is emitted.
    if (stopping_ || retry_.isActive())
        return;
    if (socket_.bytesAvailable() > 0)
        emit received(socket_.readAll());
    const bool wasUp = up_;
    up_ = false;
    // The wait is in milliseconds, so the first wait of 1000 reads as "trying again in 1 s".
    const int wait = backoff_.next();
    emit down(QStringLiteral("%1 %2:%3 (%4); trying again in %5 s")
                  .arg(wasUp ? QStringLiteral("link lost to") : QStringLiteral("cannot connect to"), host_)
                  .arg(port_)
                  .arg(reason)
                  .arg(wait / 1000));
    retry_.start(wait);
}

void TcpClientLink::stop() {
    stopping_ = true;
    retry_.stop();
    if (socket_.state() == QAbstractSocket::ConnectedState) {
        socket_.flush();
        socket_.disconnectFromHost();
        if (socket_.state() != QAbstractSocket::UnconnectedState)
            socket_.waitForDisconnected(2000);
    }
    socket_.abort();
    up_ = false;
}

bool TcpClientLink::send(const QByteArray& bytes) {
    if (!up_)
        return false;
    // Any result other than the full size, such as -1, counts as failure.
    return socket_.write(bytes) == bytes.size();
}

} // namespace zel
