/*
 * Serial link over QSerialPort. start checks that the device exists; openNow then sets 8 data
 * bits, one stop bit, no flow control and the given speed and parity, and opens the port. A failed
 * open, or an error that ends the port's use, goes through lost. lost hands on any bytes still
 * buffered, closes the port and arms the retry timer with a backoff delay. A successful open
 * resets the backoff, and stopping_ keeps the retry from reopening after stop.
 */
#include "wits/link/SerialLink.h"

#include <QFileInfo>

namespace zel {

SerialLink::SerialLink(QString device, int baud, Parity parity)
    : device_(std::move(device)), baud_(baud), parity_(parity), port_(this) {
    retry_.setSingleShot(true);
    // The timer and the port are children of the link, so they move with it to another thread.
    retry_.setParent(this);
    connect(&retry_, &QTimer::timeout, this, &SerialLink::openNow);
    connect(&port_, &QSerialPort::readyRead, this, [this] { emit received(port_.readAll()); });
    connect(&port_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
        // Only errors that end the port's use; a timeout or a framing error leaves it open.
        if (e == QSerialPort::ResourceError || e == QSerialPort::DeviceNotFoundError ||
            e == QSerialPort::PermissionError || e == QSerialPort::ReadError || e == QSerialPort::WriteError)
            if (port_.isOpen())
                lost(port_.errorString());
    });
}

void SerialLink::start() {
    stopping_ = false;
    // A device that does not exist fails at once and is never retried; one that exists but will
    // not open goes through lost and is retried.
    if (!QFileInfo::exists(device_)) {
        emit failed(QStringLiteral("there is no serial device %1").arg(device_));
        return;
    }
    openNow();
}

void SerialLink::openNow() {
    if (stopping_)
        return;
    port_.setPortName(device_);
    port_.setBaudRate(baud_);
    port_.setDataBits(QSerialPort::Data8);
    port_.setParity(parity_ == Parity::Even  ? QSerialPort::EvenParity
                    : parity_ == Parity::Odd ? QSerialPort::OddParity
                                             : QSerialPort::NoParity);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    if (!port_.open(QIODevice::ReadWrite)) {
        lost(port_.errorString());
        return;
    }
    backoff_.reset();
    const char p = parity_ == Parity::Even ? 'E' : parity_ == Parity::Odd ? 'O' : 'N';
    // For example: "... open at 9600 baud 8E1".
    emit up(QStringLiteral("%1 open at %2 baud 8%3%4").arg(device_).arg(baud_).arg(QLatin1Char(p)).arg(1));
}

void SerialLink::lost(const QString& reason) {
    // A pending retry means the loss is already handled, so several errors from one loss give one
    // down signal and one retry.
    if (stopping_ || retry_.isActive())
        return;
    const bool wasOpen = port_.isOpen();
    if (wasOpen) {
        if (port_.bytesAvailable() > 0)
            emit received(port_.readAll());
        port_.close();
    }
    // The wait is shown in whole seconds: 2500 ms shows as 2 s.
    const int wait = backoff_.next();
    emit down(QStringLiteral("%1 %2 (%3); trying again in %4 s")
                  .arg(wasOpen ? QStringLiteral("lost the serial port") : QStringLiteral("cannot open"),
                       device_, reason)
                  .arg(wait / 1000));
    retry_.start(wait);
}

void SerialLink::stop() {
    stopping_ = true;
    retry_.stop();
    if (port_.isOpen()) {
        port_.flush();
        // Each wait lasts up to 2 s; the loop ends when nothing is left to write or a wait times
        // out.
        while (port_.bytesToWrite() > 0 && port_.waitForBytesWritten(2000)) {
        }
        port_.close();
    }
}

bool SerialLink::send(const QByteArray& bytes) {
    if (!port_.isOpen())
        return false;
    // A partial write also returns false.
    return port_.write(bytes) == bytes.size();
}

} // namespace zel
