// A TCP port that a unit connects to. One unit is served at a time: a new connection replaces
// the current one, as a unit that lost its link connects again before the old connection has
// timed out.
#pragma once

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include "wits/link/WitsLink.h"

namespace zel {

class TcpServerLink final : public WitsLink {
    Q_OBJECT
  public:
    TcpServerLink(QString host, quint16 port);
    void start() override;
    void stop() override;
    bool send(const QByteArray& bytes) override;
    bool isUp() const override { return current_ != nullptr; }
    qint64 unsent() const override { return current_ ? current_->bytesToWrite() : 0; }

  private:
    void accept();
    QString peerOf(const QTcpSocket* s) const;

    QString host_;
    quint16 port_;
    QTcpServer server_;
    QPointer<QTcpSocket> current_;
};

} // namespace zel
