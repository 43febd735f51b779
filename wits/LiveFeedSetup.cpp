/*
 * Turns the Live feed dialog's fields into a link, a map and a settings text. check trims only the
 * chosen transport's fields and fills a LinkTarget through the LinkTarget parsers. toText writes
 * every field untrimmed as key=value lines, and fromText reads them back over the defaults,
 * trimming keys and values.
 */
#include "wits/LiveFeedSetup.h"

namespace zel {
namespace {

// These names must match the strings fromText accepts for the transport key.
const char* transportName(LinkKind k) {
    switch (k) {
    case LinkKind::TcpServer:
        return "tcp-server";
    case LinkKind::Serial:
        return "serial";
    case LinkKind::TcpClient:
        break;
    }
    return "tcp-client";
}

const char* parityName(Parity p) {
    return p == Parity::Even ? "even" : p == Parity::Odd ? "odd" : "none";
}

// Strips spaces, tabs and CR from both ends, so lines split from CR LF text come out clean; an
// all-blank string gives an empty one.
std::string trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r");
    return std::string(s.substr(first, last - first + 1));
}

} // namespace

Status LiveFeedSetup::check(LinkTarget& out) const {
    // The result is built in a local target and copied to out only at the end, so out is unchanged
    // after any failure.
    LinkTarget target;
    switch (transport) {
    case LinkKind::TcpClient:
        // An empty field gets its own prompt instead of the parser's format message.
        if (trimmed(tcpAddress).empty())
            return Status::invalidArgument("Enter the address of the mud-logging unit as HOST:PORT");
        if (Status s = parseTcpAddress(trimmed(tcpAddress), target); !s)
            return s;
        break;
    case LinkKind::TcpServer:
        if (trimmed(listenAddress).empty())
            return Status::invalidArgument("Enter the port to listen on");
        if (Status s = parseListenAddress(trimmed(listenAddress), target); !s)
            return s;
        break;
    case LinkKind::Serial:
        // Serial has no parser to set the kind, so it is set here; the parity is taken straight
        // from the field.
        target.kind = LinkKind::Serial;
        target.device = trimmed(device);
        if (target.device.empty())
            return Status::invalidArgument("Enter the serial device, such as /dev/ttyS0");
        if (Status s = parseBaud(trimmed(baud), target.baud); !s)
            return s;
        target.parity = parity;
        break;
    }
    out = target;
    return Status::success();
}

// A blank or spaces-only name selects the default map.
Status LiveFeedSetup::loadMap(WitsMap& out) const {
    const std::string file = trimmed(mapFile);
    if (file.empty()) {
        out = defaultWitsMap();
        return Status::success();
    }
    return readWitsMapFile(file, out);
}

std::string LiveFeedSetup::toText() const {
    std::string t;
    t += std::string("transport=") + transportName(transport) + "\n";
    t += "tcp=" + tcpAddress + "\n";
    t += "listen=" + listenAddress + "\n";
    t += "device=" + device + "\n";
    t += "baud=" + baud + "\n";
    t += std::string("parity=") + parityName(parity) + "\n";
    t += "map=" + mapFile + "\n";
    return t;
}

// Known keys override the defaults and lines without '=' are skipped. A repeated key keeps its
// last value, and only the first '=' splits, so a value may contain '='. An unknown transport
// leaves the current one.
LiveFeedSetup LiveFeedSetup::fromText(std::string_view text) {
    LiveFeedSetup s;
    while (!text.empty()) {
        const auto nl = text.find('\n');
        const std::string_view line = text.substr(0, nl);
        // With no newline left, the rest of the text is the last line.
        text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
        const auto eq = line.find('=');
        if (eq == std::string_view::npos)
            continue;
        const std::string key = trimmed(line.substr(0, eq));
        const std::string value = trimmed(line.substr(eq + 1));
        if (key == "transport") {
            if (value == "tcp-client")
                s.transport = LinkKind::TcpClient;
            else if (value == "tcp-server")
                s.transport = LinkKind::TcpServer;
            else if (value == "serial")
                s.transport = LinkKind::Serial;
        } else if (key == "tcp") {
            s.tcpAddress = value;
        } else if (key == "listen") {
            s.listenAddress = value;
        } else if (key == "device") {
            s.device = value;
        } else if (key == "baud") {
            s.baud = value;
        } else if (key == "parity") {
            parseParity(value, s.parity); // a value that does not fit keeps none
        } else if (key == "map") {
            s.mapFile = value;
        }
    }
    return s;
}

} // namespace zel
