// The transports of a live feed, on Qt Core, Qt Network and Qt Serial Port: a TCP connection
// to a unit (made again after a loss, waiting 1 s, 2 s, 4 s ... up to 30 s between attempts),
// a TCP port that a unit connects to, and a serial port. A link lives on one thread and reports
// through its signals; the feed and the sender stand on this interface.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

#include "wits/LinkTarget.h"

namespace zel {

class WitsLink : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

    // Starts connecting, listening or opening. What retrying cannot mend (a host name that
    // does not resolve, an address that cannot be listened on, a device that does not exist)
    // is reported by failed().
    virtual void start() = 0;
    // Ends the link, handing over the bytes still to be sent first.
    virtual void stop() = 0;
    // Sends the bytes when the link is up; false when it is not.
    virtual bool send(const QByteArray& bytes) = 0;
    virtual bool isUp() const = 0;
    // Bytes given to send() that the system has not taken yet.
    virtual qint64 unsent() const = 0;

  signals:
    void received(const QByteArray& bytes);
    // The link is up (connected, a unit connected, the port open), in words.
    void up(const QString& description);
    // The link was lost or could not be made; the text says what is done about it.
    void down(const QString& description);
    // Anything else worth showing, such as the address a server listens on.
    void note(const QString& description);
    void failed(const QString& message);
};

std::unique_ptr<WitsLink> makeWitsLink(const LinkTarget& target);

} // namespace zel
