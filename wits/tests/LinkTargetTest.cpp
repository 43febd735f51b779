/*
 * Checks the parsing of link targets and the retry backoff. TCP client addresses need HOST:PORT
 * with a port from 1 to 65535. Listen addresses take a bare port or HOST:PORT and allow port 0.
 * Serial baud and parity text is parsed or refused, and describe() formats the serial settings.
 */
#include "wits/LinkTarget.h"

#include <gtest/gtest.h>

#include "wits/Backoff.h"

namespace zel {
namespace {

TEST(LinkTarget, Addresses) {
    struct Case {
        bool listen;
        const char* text;
        bool ok;
        const char* host;
        int port;
    };
    const Case cases[] = {
        {false, "127.0.0.1:5000", true, "127.0.0.1", 5000},
        {false, "mudlogger.rig:65535", true, "mudlogger.rig", 65535},
        {false, "::1:7000", true, "::1", 7000},
        {false, "127.0.0.1", false, "", 0},
        {false, ":5000", false, "", 0},
        {false, "host:0", false, "", 0},
        {false, "host:65536", false, "", 0},
        {false, "host:50x", false, "", 0},
        {true, "5000", true, "", 5000},
        {true, "0", true, "", 0},
        {true, "127.0.0.1:0", true, "127.0.0.1", 0},
        {true, ":5000", false, "", 0},
        {true, "port", false, "", 0},
        {true, "-1", false, "", 0},
    };
    for (const Case& c : cases) {
        LinkTarget target;
        Status s = c.listen ? parseListenAddress(c.text, target) : parseTcpAddress(c.text, target);
        ASSERT_EQ(s.ok(), c.ok) << c.text;
        if (!c.ok) {
            // Every error message must quote the text that was refused.
            EXPECT_NE(s.message().find(c.text), std::string::npos) << s.message();
            continue;
        }
        EXPECT_EQ(target.kind, c.listen ? LinkKind::TcpServer : LinkKind::TcpClient);
        EXPECT_EQ(target.host, c.host);
        EXPECT_EQ(target.port, c.port);
    }
}

TEST(LinkTarget, SerialSettings) {
    int baud = 0;
    EXPECT_TRUE(parseBaud("19200", baud));
    EXPECT_EQ(baud, 19200);
    for (const char* bad : {"", "9600.5", "49", "4000001", "fast"})
        EXPECT_FALSE(parseBaud(bad, baud)) << bad;
    Parity p = Parity::None;
    EXPECT_TRUE(parseParity("even", p));
    EXPECT_EQ(p, Parity::Even);
    EXPECT_FALSE(parseParity("mark", p));
    LinkTarget target;
    target.kind = LinkKind::Serial;
    target.device = "/dev/ttyUSB0";
    // A target that sets only the device shows 9600 baud and no parity, as 8N1.
    EXPECT_EQ(target.describe(), "/dev/ttyUSB0 at 9600 baud 8N1"); // the defaults
    target.parity = Parity::Odd;
    target.baud = 19200;
    EXPECT_EQ(target.describe(), "/dev/ttyUSB0 at 19200 baud 8O1");
}

TEST(Backoff, DoublesFromOneSecondToThirtyAndStartsOverOnceLinked) {
    Backoff b;
    std::vector<int> waits;
    for (int i = 0; i < 7; ++i)
        waits.push_back(b.next());
    // Each wait doubles from 1000 ms and stops at 30000 ms, so 16000 is followed by 30000, not
    // 32000.
    EXPECT_EQ(waits, (std::vector<int>{1000, 2000, 4000, 8000, 16000, 30000, 30000}));
    b.reset();
    EXPECT_EQ(b.next(), 1000);
}

} // namespace
} // namespace zel
