#include "wits/link/WitsLink.h"

#include "wits/link/SerialLink.h"
#include "wits/link/TcpClientLink.h"
#include "wits/link/TcpServerLink.h"

namespace zel {

std::unique_ptr<WitsLink> makeWitsLink(const LinkSpec& spec) {
    switch (spec.kind) {
    case LinkKind::TcpClient:
        return std::make_unique<TcpClientLink>(QString::fromStdString(spec.host), spec.port);
    case LinkKind::TcpServer:
        return std::make_unique<TcpServerLink>(QString::fromStdString(spec.host), spec.port);
    case LinkKind::Serial:
        break;
    }
    return std::make_unique<SerialLink>(QString::fromStdString(spec.device), spec.baud, spec.parity);
}

} // namespace zel
