// A TCP connection to a unit, made again whenever it is lost or refused.
#pragma once

#include <QTcpSocket>
#include <QTimer>

#include "wits/Backoff.h"
#include "wits/link/WitsLink.h"

namespace zel {

class TcpClientLink final : public WitsLink {
    Q_OBJECT
  public:
    TcpClientLink(QString host, quint16 port);
    void start() override;
    void stop() override;
    bool send(const QByteArray& bytes) override;
    bool isUp() const override { return up_; }
    qint64 unsent() const override { return socket_.bytesToWrite(); }

  private:
    void connectNow();
    void lost(const QString& reason);

    QString host_;
    quint16 port_;
    QTcpSocket socket_;
    QTimer retry_;
    Backoff backoff_;
    bool up_ = false, everUp_ = false, stopping_ = false;
};

} // namespace zel
