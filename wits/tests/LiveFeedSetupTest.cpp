// The live feed dialog's state: which transport's fields are checked and with which message, the
// map it loads, and the text kept in the installation's settings.
#include "wits/LiveFeedSetup.h"

#include <fstream>
#include <gtest/gtest.h>

#include "wellstore/tests/WellFixture.h"
#include "wits/FeedStatusText.h"

namespace zel {
namespace {

TEST(LiveFeedSetup, ChecksOnlyTheChosenTransport) {
    struct Case {
        LinkKind transport;
        const char* tcp;
        const char* listen;
        const char* device;
        const char* baud;
        const char* error; // a part of the message; null when the setup is valid
        const char* link;  // LinkTarget::describe() of a valid setup
    };
    const Case cases[] = {
        {LinkKind::TcpClient, "127.0.0.1:5000", "", "", "x", nullptr, "127.0.0.1:5000"},
        {LinkKind::TcpClient, " 10.0.0.7:7000 ", "", "", "", nullptr, "10.0.0.7:7000"},
        {LinkKind::TcpClient, "", "5000", "/dev/ttyS0", "9600", "Enter the address of the mud-logging unit",
         ""},
        {LinkKind::TcpClient, "10.0.0.7", "", "", "", "is not HOST:PORT", ""},
        {LinkKind::TcpServer, "", "5000", "", "", nullptr, "port 5000"},
        {LinkKind::TcpServer, "", "127.0.0.1:0", "", "", nullptr, "127.0.0.1:0"},
        {LinkKind::TcpServer, "127.0.0.1:5000", "", "", "", "Enter the port to listen on", ""},
        {LinkKind::TcpServer, "", "70000", "", "", "is not PORT or HOST:PORT", ""},
        {LinkKind::Serial, "", "", "/dev/ttyUSB0", "19200", nullptr, "/dev/ttyUSB0 at 19200 baud 8E1"},
        {LinkKind::Serial, "", "", "", "9600", "Enter the serial device", ""},
        {LinkKind::Serial, "", "", "/dev/ttyS0", "fast", "is not a speed", ""},
    };
    for (const Case& c : cases) {
        LiveFeedSetup s;
        s.transport = c.transport;
        s.tcpAddress = c.tcp;
        s.listenAddress = c.listen;
        s.device = c.device;
        s.baud = c.baud;
        // Parity is even for every case, which is why the valid serial setup describes itself as
        // 8E1.
        s.parity = Parity::Even;
        LinkTarget target;
        Status st = s.check(target);
        if (c.error) {
            EXPECT_FALSE(st) << c.tcp << c.listen << c.device;
            // Only a fragment of the message is matched, so the wording around it can change
            // without breaking the case.
            EXPECT_NE(st.message().find(c.error), std::string::npos) << st.message();
        } else {
            ASSERT_TRUE(st) << st.message();
            EXPECT_EQ(target.kind, c.transport);
            EXPECT_EQ(target.describe(), c.link);
        }
    }
}

// With no map file named, loadMap yields the default map, compared through the text formatWitsMap
// gives.
TEST(LiveFeedSetup, LoadsTheNamedMapOrTheDefaultOne) {
    testing::TempDir dir;
    LiveFeedSetup s;
    WitsMap map;
    ASSERT_TRUE(s.loadMap(map));
    EXPECT_EQ(formatWitsMap(map), formatWitsMap(defaultWitsMap()));

    s.mapFile = (dir.path() / "unit.map").string();
    // The stream is a temporary, so it is closed and flushed at the end of this statement, before
    // loadMap reads the file.
    std::ofstream(s.mapFile) << "depth=0110\n0113=.ROP mean\n";
    ASSERT_TRUE(s.loadMap(map));
    EXPECT_EQ(map.depthCode, 110);
    ASSERT_EQ(map.curves.size(), 1u);
    EXPECT_EQ(map.curves[0].extension, ".ROP");

    // Opening truncates, so the file now holds only this line; loadMap refuses it, as it refuses a
    // path that does not exist.
    std::ofstream(s.mapFile) << "0113=ROP\n";
    EXPECT_FALSE(s.loadMap(map));
    s.mapFile = (dir.path() / "missing.map").string();
    EXPECT_FALSE(s.loadMap(map));
}

TEST(LiveFeedSetup, SettingsTextRoundTripsAndToleratesDamage) {
    LiveFeedSetup s;
    s.transport = LinkKind::Serial;
    s.tcpAddress = "10.0.0.7:7000";
    s.listenAddress = "6000";
    s.device = "/dev/ttyUSB1";
    s.baud = "19200";
    s.parity = Parity::Odd;
    s.mapFile = "/home/geo/unit=7.map"; // an "=" in a value stays in the value
    // The settings text is parsed back and written out again; identical text means every field
    // survived, including a value with an "=" in it.
    const LiveFeedSetup back = LiveFeedSetup::fromText(s.toText());
    EXPECT_EQ(back.toText(), s.toText());
    EXPECT_EQ(back.mapFile, s.mapFile);
    EXPECT_EQ(back.parity, Parity::Odd);

    // An unknown transport and parity fall back to TcpClient and None, and the line without "=" is
    // ignored. Baud is still read, and absent keys keep the values of a fresh LiveFeedSetup.
    const LiveFeedSetup damaged =
        LiveFeedSetup::fromText("transport=pigeon\nparity=mark\nnoise\nbaud=4800\n");
    EXPECT_EQ(damaged.transport, LinkKind::TcpClient);
    EXPECT_EQ(damaged.parity, Parity::None);
    EXPECT_EQ(damaged.baud, "4800");
    EXPECT_EQ(damaged.device, LiveFeedSetup{}.device);
}

TEST(FeedStatusText, NamesLinkDepthRateAndSkippedLines) {
    // A fresh status has no depth, shown as "-", and zero rates and counts.
    FeedStatus s;
    s.link = "listening on 127.0.0.1:5000";
    EXPECT_EQ(feedStatusText(s),
              "Live feed: listening on 127.0.0.1:5000 | depth - | 0 frames/min | 0 lines skipped");
    s.link = "connected to 10.0.0.7:7000";
    s.lastDepth = 1234.5;
    s.framesPerMinute = 58;
    // The skipped count is the reader's garbled lines plus the readings that were not numbers: 2 +
    // 1 = 3.
    s.reader.garbledLines = 2;
    s.readings.notNumber = 1;
    EXPECT_EQ(feedStatusText(s),
              "Live feed: connected to 10.0.0.7:7000 | depth 1234.5 | 58 frames/min | 3 lines skipped");
}

} // namespace
} // namespace zel
