// A serial port (RS-232, or a USB adapter), 8 data bits, 1 stop bit, no flow control, at the
// given speed and parity. A port that fails while in use (an adapter pulled out) is opened
// again, waiting 1 s, 2 s, 4 s ... up to 30 s between attempts.
#pragma once

#include <QSerialPort>
#include <QTimer>

#include "wits/Backoff.h"
#include "wits/link/WitsLink.h"

namespace zel {

class SerialLink final : public WitsLink {
    Q_OBJECT
  public:
    SerialLink(QString device, int baud, Parity parity);
    void start() override;
    void stop() override;
    bool send(const QByteArray& bytes) override;
    bool isUp() const override { return port_.isOpen(); }
    qint64 unsent() const override { return port_.bytesToWrite(); }

  private:
    void openNow();
    void lost(const QString& reason);

    QString device_;
    int baud_;
    Parity parity_;
    QSerialPort port_;
    QTimer retry_;
    Backoff backoff_;
    bool stopping_ = false;
};

} // namespace zel
