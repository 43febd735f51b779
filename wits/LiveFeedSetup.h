// What the "Live feed" dialog holds, without widgets: the transport (a TCP connection to the
// unit, a TCP port the unit connects to, or a serial port), its address, port or device with the
// speed and parity, and the map file (empty: the default map). The dialog binds its controls to
// these fields; check() says whether a feed can start with them and, if not, why.
//
// The setup is kept between runs in the installation's settings (the unit's link belongs to the
// site, not to a well) as the text toText() writes: one "key=value" line per field.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/Status.h"
#include "wits/LinkTarget.h"
#include "wits/WitsMap.h"

namespace zel {

struct LiveFeedSetup {
    LinkKind transport = LinkKind::TcpClient;
    std::string tcpAddress;             // HOST:PORT of the unit
    std::string listenAddress = "5000"; // PORT or HOST:PORT to listen on
    std::string device = "/dev/ttyS0";  // the serial device
    std::string baud = "9600";          // the serial speed
    Parity parity = Parity::None;
    std::string mapFile; // empty: the default map

    // The link to start, or a message saying what is missing or wrong in the chosen transport's
    // fields (the other transports' fields are not looked at).
    Status check(LinkTarget& out) const;
    // The map file read, or the default map when none is named.
    Status loadMap(WitsMap& out) const;

    std::string toText() const;
    // Reads what toText wrote; unknown keys and values that do not fit keep the defaults, so a
    // damaged or older settings entry never stops the dialog from opening.
    static LiveFeedSetup fromText(std::string_view text);
};

} // namespace zel
