// zelcli wits-send and wits-receive as two processes over real links on 127.0.0.1 (TCP both
// ways, a socat serial pair, a proxy that drops the link), and their refusals.
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <regex>
#include <thread>

#include "demo/DemoWell.h"
#include "platform/testing/LoopbackTcp.h"
#include "session/numbers/Rounding.h"
#include "wellstore/FileIO.h"
#include "wellstore/WellLock.h"
#include "wellstore/WellRules.h"
#include "wits/tests/LiveFixture.h"
#include "wits/tests/Processes.h"

namespace zel {
namespace {

using testing::LiveWell;
using testing::Process;

// Runs zelcli from ZELCLI_PATH, with args placed after the program name.
Process zelcli(std::vector<std::string> args) {
    args.insert(args.begin(), ZELCLI_PATH);
    return Process(args);
}

// "listening on 127.0.0.1:PORT" as printed by a command that listens.
std::string listenAddress(Process& p) {
    std::optional<std::string> line = p.waitForLine("listening on ", 10000);
    return line ? line->substr(line->find("on ") + 3) : std::string();
}

// Finds "what N" in the output and returns N; returns ~0ull when the line is absent, so a missing
// count fails any expected value.
std::uint64_t counted(const std::string& out, const std::string& what) {
    std::smatch m;
    if (!std::regex_search(out, m, std::regex(what + " ([0-9]+)")))
        return ~0ull;
    return std::stoull(m[1]);
}

std::filesystem::path writeFile(const std::filesystem::path& p, const std::string& text) {
    EXPECT_TRUE(fileio::writeWhole(p, Bytes(text.begin(), text.end())));
    return p;
}

// A LAS file of `samples` samples from 1010, two rows a sample, GAS the row number: the mean of
// a sample's two rows shows a row lost or taken twice.
std::string lasRows(int samples) {
    std::string s =
        "~Version\nVERS. 2.0 :\nWRAP. NO :\n~Well\nNULL. -999.25 :\n~Curve\nDEPT.M :\nGAS . :\n~A\n";
    for (int i = 0; i < samples; ++i)
        for (int r = 0; r < 2; ++r) {
            char row[64];
            // Sample i lies at 1010 + i*0.1, with its rows 0.02 and 0.04 below it: i = 3 gives
            // 1010.32 with 6 and 1010.34 with 7, mean 6.5.
            std::snprintf(row, sizeof row, "%.2f %d\n", 1010 + i * 0.1 + 0.02 * (r + 1), 2 * i + r);
            s += row;
        }
    return s;
}

void expectMeans(const LiveWell& well, int samples) {
    // Index 100 holds the sample of depth 1010, as the failure message shows; one extra sample is
    // read to check that nothing was written past the last.
    std::vector<float> gas = well.samples(".GAS", 100, static_cast<std::size_t>(samples) + 1);
    for (int i = 0; i < samples; ++i)
        ASSERT_EQ(gas[static_cast<std::size_t>(i)], 2 * i + 0.5f) << "sample of depth " << 1010 + i * 0.1;
    EXPECT_EQ(gas.back(), kNoSample);
}

// Sends code 0140 to .GAS and averages the readings that fall in one sample.
const char* kMeanMap = "0140=.GAS mean\n";

// Waits for the receiver to print the frame of the last depth sent, then ends it as Ctrl+C does.
void endReceiver(Process& receiver, const std::string& lastDepth) {
    // The sender can exit before the receiver has written everything, so the last depth is awaited
    // before the receiver is stopped.
    EXPECT_TRUE(receiver.waitForLine("depth " + lastDepth + ":", 20000)) << receiver.out() << receiver.err();
    receiver.signal(SIGTERM);
    // Exit status 0 after SIGTERM shows that the receiver takes it as an ordinary end.
    ASSERT_EQ(receiver.wait(10000), 0) << receiver.err();
}

TEST(WitsCommands, TheDemoWellSentOverTcpArrivesWholeWhicheverSideListens) {
    testing::TempDir dir;
    ASSERT_TRUE(writeDemoWell(dir.path() / "DEMO"));
    WellSession demo;
    ASSERT_TRUE(openWellFolder(dir.path() / "DEMO", demo));
    std::vector<float> gas, rop;
    // All samples of the demo well, one frame each.
    const std::size_t n = static_cast<std::size_t>(demo.stepSpan() + 1) * kSamplesPerStep;
    ASSERT_TRUE(readCurveSamples(demo.file(".GAS"), 0, n, gas));
    ASSERT_TRUE(readCurveSamples(demo.file(".ROP"), 0, n, rop));

    // Runs once with the receiver accepting the connection and once with the sender accepting it.
    for (bool receiverListens : {true, false}) {
        SCOPED_TRACE(receiverListens ? "wits-receive --listen" : "wits-send --listen");
        testing::SmallWell blank; // the demo well's range, nothing in it
        blank.top = 1000;
        blank.bottom = 4998;
        blank.scale = 600;
        LiveWell well(blank);
        std::unique_ptr<Process> receiver, sender;
        if (receiverListens) {
            receiver = std::make_unique<Process>(std::vector<std::string>{
                ZELCLI_PATH, "wits-receive", well.dir.string(), "--listen", "127.0.0.1:0"});
            const std::string at = listenAddress(*receiver);
            ASSERT_FALSE(at.empty()) << receiver->err();
            sender = std::make_unique<Process>(
                std::vector<std::string>{ZELCLI_PATH, "wits-send", "--demo", "--tcp", at, "--rate", "20000"});
        } else {
            sender = std::make_unique<Process>(std::vector<std::string>{
                ZELCLI_PATH, "wits-send", "--demo", "--listen", "127.0.0.1:0", "--rate", "20000"});
            const std::string at = listenAddress(*sender);
            ASSERT_FALSE(at.empty()) << sender->err();
            receiver = std::make_unique<Process>(
                std::vector<std::string>{ZELCLI_PATH, "wits-receive", well.dir.string(), "--tcp", at});
        }
        // The sender is waited for first: it exits after its last frame, while the receiver runs
        // until it is told to stop.
        ASSERT_EQ(sender->wait(60000), 0) << sender->err();
        EXPECT_NE(sender->out().find("sent 20000 frames from depth 1000 to 4999.8"), std::string::npos)
            << sender->out();
        endReceiver(*receiver, "4999.8");
        const std::string out = receiver->out();
        // One frame per sample; there are no repeats because the link never drops.
        EXPECT_EQ(counted(out, "frames"), 20000u) << out;
        EXPECT_EQ(counted(out, "repeats"), 0u);
        EXPECT_EQ(counted(out, "lines skipped"), 0u);
        // The nine samples of the last step lie below the bottom depth 4998, as in the demo well,
        // and are outside the range a reading may be written in.
        EXPECT_EQ(counted(out, "readings written"), 39982u);
        EXPECT_EQ(counted(out, "outside"), 18u);
        // Every sample as the demo holds it, rounded to hundredths as an import would round it.
        std::vector<float> gotGas = well.all(".GAS"), gotRop = well.all(".ROP");
        ASSERT_EQ(gotGas.size(), n);
        for (std::size_t i = 0; i < n; ++i) {
            // Index n-10 is the last sample inside the range; the nine above it must stay
            // kNoSample.
            const bool inside = i <= n - 10;
            ASSERT_EQ(gotGas[i],
                      inside ? static_cast<float>(roundHundredths(decimalValue(gas[i]))) : kNoSample)
                << i;
            ASSERT_EQ(gotRop[i],
                      inside ? static_cast<float>(roundHundredths(decimalValue(rop[i]))) : kNoSample)
                << i;
        }
        EXPECT_EQ(well.all(".GAMMA"), std::vector<float>(n, kNoSample)); // the default map sends no gamma
    }
}

TEST(WitsCommands, ASerialPairMadeBySocatCarriesTheFeed) {
    LiveWell well;
    // The pair's device paths lie in the well's temp dir; the test stops here when socat is absent
    // or too slow.
    testing::SerialPair pair(well.tmp.path().string());
    ASSERT_TRUE(pair.ready()) << "socat could not make the serial pair";
    const auto las = writeFile(well.tmp.path() / "run.las", lasRows(30));
    const auto map = writeFile(well.tmp.path() / "mean.map", kMeanMap);
    Process receiver = zelcli({"wits-receive", well.dir.string(), "--serial", pair.b, "--baud", "19200",
                               "--parity", "even", "--map", map.string()});
    // The receiver's line on stderr shows that the settings took effect: 8 data bits, even parity,
    // 1 stop bit.
    ASSERT_TRUE(receiver.waitForLine("open at 19200 baud 8E1", 10000, Process::Err)) << receiver.err();
    Process sender = zelcli({"wits-send", "--las", las.string(), "--serial", pair.a, "--baud", "19200",
                             "--parity", "even", "--rate", "200", "--map", map.string()});
    ASSERT_EQ(sender.wait(30000), 0) << sender.err();
    // The last of 30 samples is at 1012.9, and its second row at 1012.94.
    endReceiver(receiver, "1012.94");
    expectMeans(well, 30);
    // Two rows per sample make 60 frames.
    EXPECT_EQ(counted(receiver.out(), "frames"), 60u);
}

// Forwards one connection to the receiver, cutting it after `cut` bytes in the middle of a frame,
// then forwards the sender's next connection whole.
class CuttingProxy {
  public:
    // Listens on a port of its own; the thread starts at once and accepts connections until it has
    // two or is stopped.
    CuttingProxy(std::uint16_t to, std::size_t cut) : to_(to), cut_(cut) {
        thread_ = std::thread([this] { run(); });
    }
    ~CuttingProxy() {
        stop_ = true;
        thread_.join();
    }
    std::uint16_t port() const { return listener_.port(); }
    int connections() const { return connections_; }

  private:
    // Waits in short steps until `ready` says so, or the proxy is stopped.
    template <class Ready> bool until(const Ready& ready) {
        // Calls ready in a loop; ready waits up to 100 itself, so stop_ is seen within one wait.
        while (!stop_)
            if (ready())
                return true;
        return false;
    }
    void run() {
        bool cutDone = false;
        // At most two connections: the first is cut, the second is forwarded whole.
        while (connections_ < 2 && until([&] { return listener_.waitForConnection(100); })) {
            testing::TcpConnection from = listener_.accept();
            // Each accepted connection opens its own connection to the receiver at to_.
            testing::TcpConnection to = testing::TcpConnection::connectTo(to_);
            ++connections_;
            std::size_t forwarded = 0;
            char buf[4096];
            while (until([&] { return from.waitReadable(100); })) {
                const long n = from.read(buf, sizeof buf);
                if (n <= 0)
                    break;
                std::size_t send = static_cast<std::size_t>(n);
                // Only the first connection is cut, on the read that would carry it past cut_:
                // with 512 forwarded, a read of 40 and a cut of 527, 15 bytes are sent.
                const bool cutting = !cutDone && forwarded + send > cut_;
                if (cutting)
                    send = cut_ - forwarded;
                (void)to.writeAll(buf, send);
                forwarded += send;
                if (cutting) {
                    cutDone = true;
                    // After the cut this connection is no longer read, and the proxy goes back to
                    // waiting for the sender's next connection.
                    break;
                }
            }
        }
    }
    testing::TcpListener listener_;
    std::uint16_t to_;
    std::size_t cut_;
    // Set by the destructor; until() checks it between waits, so that run returns and the join can
    // end.
    std::atomic<bool> stop_{false};
    // Atomic because the test's thread reads it while run counts.
    std::atomic<int> connections_{0};
    std::thread thread_;
};

TEST(WitsCommands, ALinkDroppedInTheMiddleOfAFrameLosesNothingAndDoublesNothing) {
    LiveWell well;
    const auto las = writeFile(well.tmp.path() / "run.las", lasRows(20));
    const auto map = writeFile(well.tmp.path() / "mean.map", kMeanMap);
    Process receiver =
        zelcli({"wits-receive", well.dir.string(), "--listen", "127.0.0.1:0", "--map", map.string()});
    const std::string at = listenAddress(receiver);
    ASSERT_FALSE(at.empty()) << receiver.err();
    // Frames are 28 bytes ("&&", depth, gas 0 to 9, "!!"), then 29: 527 bytes end 15 bytes into
    // the 19th.
    CuttingProxy proxy(static_cast<std::uint16_t>(std::stoi(at.substr(at.rfind(':') + 1))), 527);
    Process sender =
        zelcli({"wits-send", "--las", las.string(), "--tcp", "127.0.0.1:" + std::to_string(proxy.port()),
                "--rate", "20", "--map", map.string()});
    ASSERT_EQ(sender.wait(30000), 0) << sender.err();
    // One connection was cut and the sender made a new one.
    EXPECT_EQ(proxy.connections(), 2);
    // The frame that was cut is sent again whole on the new connection.
    EXPECT_NE(sender.out().find("1 sent again after a lost link"), std::string::npos) << sender.out();
    // The last of 20 samples is at 1011.9, and its second row at 1011.94.
    endReceiver(receiver, "1011.94");
    expectMeans(well, 20);
    // The receiver dropped the partial frame once; the means show that the resent frame counted
    // once.
    EXPECT_EQ(counted(receiver.out(), "dropped"), 1u) << receiver.out();
}

TEST(WitsCommands, RefusalsNameWhatIsWrong) {
    LiveWell well;
    const std::string w = well.dir.string();
    const auto badMap = writeFile(well.tmp.path() / "bad.map", "0140=.GAS\n0113 .ROP\n");
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* message;
    };
    // Wrong command lines give status 2, with a message that starts with the command's name; a bad
    // map, file or device gives status 1.
    const std::vector<Case> cases = {
        {{"wits-receive"}, 2, "zelcli wits-receive: missing WELLDIR"},
        {{"wits-receive", w}, 2, "zelcli wits-receive: needs one of --tcp, --listen, --serial"},
        {{"wits-receive", w, "--tcp", "127.0.0.1"}, 2, "--tcp: \"127.0.0.1\" is not HOST:PORT"},
        {{"wits-receive", w, "--listen", "5000", "--tcp", "127.0.0.1:5000"},
         2,
         "--tcp and --listen cannot be used together"},
        {{"wits-receive", w, "--tcp", "127.0.0.1:5000", "--baud", "9600"},
         2,
         "--baud goes with --serial only"},
        {{"wits-receive", w, "--serial", "/dev/null", "--parity", "mark"},
         2,
         "--parity: 'mark' is not one of none, even, odd"},
        {{"wits-receive", w, "--tcp", "127.0.0.1:5000", "--for", "0"},
         2,
         "--for: 0 is outside 0.001\u20131000000000"},
        {{"wits-receive", w, "--tcp", "127.0.0.1:5000", "--map"}, 2, "--map: needs FILE"},
        {{"wits-receive", w, "--tcp", "127.0.0.1:5000", "--fast"}, 2, "unknown option --fast"},
        {{"wits-send", "--tcp", "127.0.0.1:5000"}, 2, "zelcli wits-send: needs one of --las, --demo"},
        {{"wits-send", "--demo", "--las", "x.las", "--tcp", "127.0.0.1:5000"},
         2,
         "--las and --demo cannot be used together"},
        {{"wits-send", "--demo", "--tcp", "127.0.0.1:5000", "--rate", "0"},
         2,
         "--rate: 0 is outside 0.001\u20131000000"},
        {{"wits-receive", w, "--tcp", "127.0.0.1:5000", "--map", badMap.string()}, 1, "bad.map:\n  line 2:"},
        {{"wits-receive", w, "--tcp", "127.0.0.1:5000", "--map", "none.map"}, 1, "The map file none.map"},
        {{"wits-receive", w, "--serial", (well.tmp.path() / "ttyNone").string()},
         1,
         "there is no serial device"},
        {{"wits-send", "--las", (well.tmp.path() / "none.las").string(), "--tcp", "127.0.0.1:5000"},
         1,
         "none.las"},
    };
    for (const Case& c : cases) {
        Process p = zelcli(c.args);
        // The last argument labels the case that failed.
        EXPECT_EQ(p.wait(20000), c.status) << c.args.back() << "\n" << p.err();
        EXPECT_NE(p.err().find(c.message), std::string::npos) << p.err();
        if (c.status == 2) {
            // rfind from position 0 checks that the message starts with "zelcli wits-".
            EXPECT_EQ(p.err().rfind("zelcli wits-", 0), 0u) << p.err();
        }
    }
}

TEST(WitsCommands, TheReceiverTakesTheWellLockAndEndsWhenTold) {
    LiveWell well;
    {
        // The shared lock stands for the window holding the well open; the receiver must refuse at
        // once rather than wait.
        WellLock open = WellLock::shared(well.dir); // the well is open in the window
        ASSERT_TRUE(open.held());
        Process p = zelcli({"wits-receive", well.dir.string(), "--listen", "127.0.0.1:0"});
        EXPECT_EQ(p.wait(20000), 1);
        EXPECT_NE(p.err().find("is open in the program. Close it there first"), std::string::npos) << p.err();
    }
    // --for 0.5 lets the receiver end by itself, with no frames received.
    Process p = zelcli({"wits-receive", well.dir.string(), "--listen", "127.0.0.1:0", "--for", "0.5"});
    // Getting an address shows that the receiver listened before its time ran out.
    ASSERT_TRUE(listenAddress(p).size());
    EXPECT_EQ(p.wait(20000), 0) << p.err();
    EXPECT_EQ(counted(p.out(), "frames"), 0u) << p.out();
    // The default map names curves the small well lacks; the receiver says so and goes on.
    EXPECT_NE(p.err().find("the well has no curve .C1; code 1212 is not written"), std::string::npos)
        << p.err();
}

} // namespace
} // namespace zel
