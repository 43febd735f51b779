/*
 * Parses the dialog's text into the fields of a LinkTarget and describes a target in words. Each
 * parser writes to out only on success; otherwise it returns invalidArgument quoting the text.
 * parseInt does the number checks for ports and speeds.
 */
#include "wits/LinkTarget.h"

#include <charconv>

namespace zel {
namespace {

// Accepts only text that from_chars reads in full as a decimal between min and max, both included:
// "80x", " 80", "+80" and the empty string all fail.
bool parseInt(std::string_view s, long min, long max, long& out) {
    long v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || v < min || v > max)
        return false;
    out = v;
    return true;
}

} // namespace

std::string LinkTarget::describe() const {
    switch (kind) {
    case LinkKind::TcpClient:
        return host + ":" + std::to_string(port);
    case LinkKind::TcpServer:
        return (host.empty() ? "port " : host + ":") + std::to_string(port);
    case LinkKind::Serial:
        break;
    }
    // Serial reaches here past the switch; for example /dev/ttyS0 at 19200 baud with even parity
    // gives "/dev/ttyS0 at 19200 baud 8E1".
    const char p = parity == Parity::Even ? 'E' : parity == Parity::Odd ? 'O' : 'N';
    return device + " at " + std::to_string(baud) + " baud 8" + p + "1";
}

Status parseTcpAddress(std::string_view text, LinkTarget& out) {
    // The last colon splits host from port, so "::1:5000" gives host "::1". ":5000" fails for its
    // empty host, and "host:" fails for its empty port.
    const std::size_t colon = text.rfind(':');
    long port = 0;
    if (colon == std::string_view::npos || colon == 0 || !parseInt(text.substr(colon + 1), 1, 65535, port))
        return Status::invalidArgument("\"" + std::string(text) +
                                       "\" is not HOST:PORT with a port from 1 to 65535");
    out.kind = LinkKind::TcpClient;
    out.host = std::string(text.substr(0, colon));
    out.port = static_cast<std::uint16_t>(port);
    return Status::success();
}

// Without a colon the whole text is the port and the host stays empty. With a colon the host must
// not be empty, so "5000" passes and ":5000" fails. Port 0 is accepted here, unlike in
// parseTcpAddress.
Status parseListenAddress(std::string_view text, LinkTarget& out) {
    const std::size_t colon = text.rfind(':');
    std::string_view host = colon == std::string_view::npos ? std::string_view() : text.substr(0, colon);
    std::string_view portText = colon == std::string_view::npos ? text : text.substr(colon + 1);
    long port = 0;
    if ((colon != std::string_view::npos && host.empty()) || !parseInt(portText, 0, 65535, port))
        return Status::invalidArgument("\"" + std::string(text) +
                                       "\" is not PORT or HOST:PORT with a port from 0 to 65535");
    out.kind = LinkKind::TcpServer;
    out.host = std::string(host);
    out.port = static_cast<std::uint16_t>(port);
    return Status::success();
}

Status parseBaud(std::string_view text, int& out) {
    long v = 0;
    if (!parseInt(text, 50, 4000000, v))
        return Status::invalidArgument("\"" + std::string(text) +
                                       "\" is not a speed from 50 to 4000000 baud");
    out = static_cast<int>(v);
    return Status::success();
}

// Only the exact lowercase words match; "Even" or " even" fails and leaves out as it was.
Status parseParity(std::string_view text, Parity& out) {
    if (text == "none")
        out = Parity::None;
    else if (text == "even")
        out = Parity::Even;
    else if (text == "odd")
        out = Parity::Odd;
    else
        return Status::invalidArgument("\"" + std::string(text) + "\" is not none, even or odd");
    return Status::success();
}

} // namespace zel
