/*
 * Builds the link a target names: a TCP client or server from host and port, or a serial link from
 * device, baud and parity. Any kind that is not a TCP kind falls through to serial.
 */
#include "wits/link/WitsLink.h"

#include "wits/link/SerialLink.h"
#include "wits/link/TcpClientLink.h"
#include "wits/link/TcpServerLink.h"

namespace zel {

std::unique_ptr<WitsLink> makeWitsLink(const LinkTarget& target) {
    switch (target.kind) {
    case LinkKind::TcpClient:
        return std::make_unique<TcpClientLink>(QString::fromStdString(target.host), target.port);
    case LinkKind::TcpServer:
        return std::make_unique<TcpServerLink>(QString::fromStdString(target.host), target.port);
    case LinkKind::Serial:
        break;
    }
    return std::make_unique<SerialLink>(QString::fromStdString(target.device), target.baud, target.parity);
}

} // namespace zel
