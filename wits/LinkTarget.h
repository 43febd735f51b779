// Where a feed's bytes come from or go to: a TCP connection made to a host, a TCP port that a
// unit connects to, or a serial port.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Status.h"

namespace zel {

enum class LinkKind { TcpClient, TcpServer, Serial };
enum class Parity { None, Even, Odd };

struct LinkTarget {
    LinkKind kind = LinkKind::TcpClient;
    std::string
        host; // TcpClient: the host to connect to; TcpServer: the address to listen on (empty: every address)
    std::uint16_t port = 0; // TcpServer: 0 lets the system choose
    std::string device;     // Serial: /dev/ttyS0, /dev/ttyUSB0, ...
    int baud = 9600;        // Serial: 8 data bits, 1 stop bit, no flow control
    Parity parity = Parity::None;

    // In words, for messages: "127.0.0.1:5000", "port 5000", "/dev/ttyS0 at 9600 baud 8N1".
    std::string describe() const;
};

// "HOST:PORT" with a port from 1 to 65535.
Status parseTcpAddress(std::string_view text, LinkTarget& out);
// "PORT" or "HOST:PORT", a port from 0 to 65535 (0: any free port).
Status parseListenAddress(std::string_view text, LinkTarget& out);
// A speed in baud from 50 to 4000000.
Status parseBaud(std::string_view text, int& out);
// "none", "even" or "odd".
Status parseParity(std::string_view text, Parity& out);

} // namespace zel
