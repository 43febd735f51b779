// The transports and the feed's thread on real TCP connections over 127.0.0.1, against a
// scripted unit played by the test.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>

#include "wits/FrameText.h"
#include "wits/link/LiveFeed.h"
#include "wits/link/TcpClientLink.h"
#include "wits/tests/LiveFixture.h"

namespace zel {
namespace {

QCoreApplication& app() {
    static int argc = 1;
    static char name[] = "wits_link_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* instance =
        QCoreApplication::instance() ? QCoreApplication::instance() : new QCoreApplication(argc, argv);
    return *instance;
}

// Lets the event loop run until the condition holds or timeoutMs has passed.
bool runUntil(const std::function<bool()>& done, int timeoutMs) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

QByteArray frame(double depth, double gas) {
    std::string s;
    appendWitsFrame(s, {{108, depth}, {140, gas}});
    return QByteArray::fromStdString(s);
}

class Link : public ::testing::Test {
  protected:
    void SetUp() override { app(); }
};

TEST_F(Link, AClientWaitsLongerAfterEveryRefusalAndConnectsAgainAfterALoss) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    const quint16 port = server.serverPort();
    TcpClientLink link(QStringLiteral("127.0.0.1"), port);
    std::vector<QString> downs;
    int ups = 0;
    QObject::connect(&link, &WitsLink::up, [&] { ++ups; });
    QObject::connect(&link, &WitsLink::down, [&](const QString& d) { downs.push_back(d); });
    QByteArray got;
    QObject::connect(&link, &WitsLink::received, [&](const QByteArray& b) { got += b; });
    link.start();
    ASSERT_TRUE(runUntil([&] { return server.hasPendingConnections() && ups == 1; }, 5000));
    QTcpSocket* unit = server.nextPendingConnection();
    unit->write("&&\r\n0108");
    unit->flush();
    ASSERT_TRUE(runUntil([&] { return got.size() == 8; }, 5000));

    // The unit drops the link: the client tries again a second later.
    QElapsedTimer t;
    t.start();
    unit->abort();
    ASSERT_TRUE(runUntil([&] { return downs.size() == 1; }, 5000));
    EXPECT_TRUE(downs[0].startsWith("link lost to 127.0.0.1:")) << downs[0].toStdString();
    EXPECT_TRUE(downs[0].endsWith("trying again in 1 s")) << downs[0].toStdString();
    ASSERT_TRUE(runUntil([&] { return ups == 2; }, 5000));
    EXPECT_GE(t.elapsed(), 900);
    delete server.nextPendingConnection();

    // Nobody listens any more: refusals are retried after 1 s, then 2 s.
    server.close();
    link.stop();
    downs.clear();
    link.start();
    ASSERT_TRUE(runUntil([&] { return downs.size() == 2; }, 8000));
    EXPECT_TRUE(downs[0].startsWith("cannot connect to 127.0.0.1:")) << downs[0].toStdString();
    EXPECT_TRUE(downs[0].endsWith("trying again in 1 s"));
    EXPECT_TRUE(downs[1].endsWith("trying again in 2 s")) << downs[1].toStdString();
    link.stop();
}

// A unit at the other end of a feed: the test's server when the feed connects to the unit, a
// connection the test makes when the feed listens.
class ScriptedUnit {
  public:
    explicit ScriptedUnit(LinkKind feedKind) : feedKind_(feedKind) {
        if (feedKind_ == LinkKind::TcpClient) {
            server_.listen(QHostAddress::LocalHost, 0);
            target_.kind = LinkKind::TcpClient;
            target_.host = "127.0.0.1";
            target_.port = server_.serverPort();
        } else {
            target_.kind = LinkKind::TcpServer;
            target_.host = "127.0.0.1";
            target_.port = 0;
        }
    }
    const LinkTarget& target() const { return target_; }
    // The feed listening: the port it chose, from its note.
    void feedSays(const QString& note) {
        const int colon = note.lastIndexOf(':');
        if (note.startsWith("listening on") && colon > 0)
            feedPort_ = note.mid(colon + 1).toUShort();
    }
    // Waits for (or makes) the next connection with the feed.
    bool connect(int timeoutMs) {
        if (feedKind_ == LinkKind::TcpClient) {
            if (!runUntil([&] { return server_.hasPendingConnections(); }, timeoutMs))
                return false;
            socket_.reset(server_.nextPendingConnection());
            return true;
        }
        if (!runUntil([&] { return feedPort_ != 0; }, timeoutMs))
            return false;
        socket_ = std::make_unique<QTcpSocket>();
        socket_->connectToHost(QHostAddress::LocalHost, feedPort_);
        return socket_->waitForConnected(timeoutMs);
    }
    void send(const QByteArray& bytes) {
        socket_->write(bytes);
        socket_->flush();
        socket_->waitForBytesWritten(1000);
    }
    // Drops the link once the bytes sent so far have arrived.
    void drop() {
        socket_->disconnectFromHost();
        if (socket_->state() != QAbstractSocket::UnconnectedState)
            socket_->waitForDisconnected(1000);
        socket_.reset();
    }

  private:
    LinkKind feedKind_;
    LinkTarget target_;
    QTcpServer server_;
    quint16 feedPort_ = 0;
    std::unique_ptr<QTcpSocket> socket_;
};

struct RunningFeed {
    RunningFeed(const testing::LiveWell& well, WitsMap map, ScriptedUnit& unit)
        : writer(well.session, std::move(map), localFileSystem(), clock), feed(unit.target(), writer, clock) {
        EXPECT_TRUE(writer.open());
        // Queued to this thread (the feed's signals come from its own).
        QObject::connect(&feed, &LiveFeed::linkNote, &feed, [&unit](const QString& n) { unit.feedSays(n); });
        QObject::connect(&feed, &LiveFeed::linkDown, &feed, [this] { ++downs; });
        feed.start();
    }
    bool framesArrived(std::uint64_t n) {
        return runUntil([&] { return feed.status().reader.frames >= n; }, 10000);
    }
    SteadyClock clock;
    LiveWriter writer;
    LiveFeed feed;
    int downs = 0;
};

WitsMap meanGas() {
    WitsMap m;
    m.curves = {{140, ".GAS", Combine::Mean}};
    return m;
}

// Two readings a sample, combined by their mean: a reading lost or taken twice moves the mean.
TEST_F(Link, ADroppedLinkLosesNothingAndDoublesNothing) {
    for (LinkKind kind : {LinkKind::TcpClient, LinkKind::TcpServer}) {
        SCOPED_TRACE(kind == LinkKind::TcpClient ? "the feed connects" : "the feed listens");
        testing::LiveWell well;
        ScriptedUnit unit(kind);
        RunningFeed f(well, meanGas(), unit);
        ASSERT_TRUE(unit.connect(5000));
        unit.send(frame(1010.02, 10) + frame(1010.04, 20) + frame(1010.12, 30));
        const QByteArray cut = frame(1010.14, 50);
        unit.send(cut.left(cut.size() / 2)); // the link goes down in the middle of a frame
        ASSERT_TRUE(f.framesArrived(3));
        unit.drop();
        ASSERT_TRUE(runUntil([&] { return f.downs >= 1; }, 5000));
        ASSERT_TRUE(unit.connect(5000)); // the feed's client comes back after a second
        // The unit resends the last frame it finished, then the one that was cut, and goes on.
        unit.send(frame(1010.12, 30) + cut + frame(1010.22, 60) + frame(1010.24, 80));
        ASSERT_TRUE(f.framesArrived(7));
        ASSERT_TRUE(f.feed.stop());
        EXPECT_EQ(well.samples(".GAS", 100, 4), (std::vector<float>{15, 40, 70, kNoSample}));
        const FeedStatus s = f.feed.status();
        EXPECT_EQ(s.repeats, 1u);
        EXPECT_EQ(s.reader.framesDropped, 1u);
        EXPECT_EQ(s.readings.written, 6u);
    }
}

TEST_F(Link, DepthGoingBackAndGarbledLinesOverALiveLink) {
    testing::LiveWell well;
    ScriptedUnit unit(LinkKind::TcpServer);
    WitsMap map = meanGas();
    map.curves.push_back({113, ".ROP", Combine::Last});
    RunningFeed f(well, map, unit);
    ASSERT_TRUE(unit.connect(5000));
    QByteArray stream = frame(1020, 5) + frame(1021, 6) +
                        "noise from the unit's start-up\r\n"
                        "&&\r\n01081020.5\r\n0140 99\r\n0113 2\r\n!!\r\n" // pulled back up: kept out
                        "&&\r\n\x01garbled\r\n01081021.5\r\n0140 abc\r\n0113 3\r\n!!\r\n"
                        "&&\r\n01081022\r\n0140 8\r\n"; // cut short by the next frame
    stream += frame(1023, 9);
    // One byte at a time: the feed sees the frames in as many pieces as the link delivers.
    for (char c : stream)
        unit.send(QByteArray(1, c));
    ASSERT_TRUE(f.framesArrived(5));
    ASSERT_TRUE(f.feed.stop());
    std::vector<float> gas = well.samples(".GAS", 200, 31), rop = well.samples(".ROP", 200, 31);
    std::vector<float> wantGas(31, kNoSample), wantRop(31, kNoSample);
    wantGas[0] = 5;
    wantGas[10] = 6;
    wantGas[30] = 9;
    wantRop[5] = 2;
    wantRop[15] = 3;
    EXPECT_EQ(gas, wantGas);
    EXPECT_EQ(rop, wantRop);
    const FeedStatus s = f.feed.status();
    EXPECT_EQ(s.readings.kept, 1u);
    EXPECT_EQ(s.reader.garbledLines, 1u);
    EXPECT_EQ(s.readings.notNumber, 1u);
    EXPECT_EQ(s.reader.framesDropped, 1u);
    EXPECT_EQ(s.reader.noiseLines, 1u);
    EXPECT_EQ(s.linesSkipped(), 2u);
    EXPECT_DOUBLE_EQ(s.lastDepth.value(), 1023);
}

// A clock the test moves while the feed's thread reads it.
class SteppedClock final : public MonotonicClock {
  public:
    std::int64_t nowMs() const override { return now_; }
    void advance(std::int64_t ms) { now_ += ms; }

  private:
    std::atomic<std::int64_t> now_{0};
};

// The status is made again every second, so frames per minute fall when the unit falls silent.
TEST_F(Link, FramesPerMinuteFallWhenTheUnitFallsSilent) {
    testing::LiveWell well;
    ScriptedUnit unit(LinkKind::TcpServer);
    SteppedClock clock;
    LiveWriter writer(well.session, meanGas(), localFileSystem(), clock);
    ASSERT_TRUE(writer.open());
    LiveFeed feed(unit.target(), writer, clock);
    QObject::connect(&feed, &LiveFeed::linkNote, &feed, [&unit](const QString& n) { unit.feedSays(n); });
    feed.start();
    ASSERT_TRUE(unit.connect(5000));
    unit.send(frame(1010, 1) + frame(1011, 2) + frame(1012, 3));
    ASSERT_TRUE(runUntil([&] { return feed.status().framesPerMinute == 3; }, 5000));
    clock.advance(61000);
    EXPECT_TRUE(runUntil([&] { return feed.status().framesPerMinute == 0; }, 3000));
    EXPECT_TRUE(feed.stop());
}

TEST_F(Link, AFeedThatCannotListenSaysWhy) {
    QTcpServer taken;
    ASSERT_TRUE(taken.listen(QHostAddress::LocalHost, 0));
    testing::LiveWell well;
    LinkTarget target;
    target.kind = LinkKind::TcpServer;
    target.host = "127.0.0.1";
    target.port = taken.serverPort();
    SteadyClock clock;
    LiveWriter writer(well.session, meanGas(), localFileSystem(), clock);
    ASSERT_TRUE(writer.open());
    LiveFeed feed(target, writer, clock);
    QString failure;
    QObject::connect(&feed, &LiveFeed::failed, &feed, [&](const QString& m) { failure = m; });
    feed.start();
    ASSERT_TRUE(runUntil([&] { return !failure.isEmpty(); }, 5000));
    EXPECT_TRUE(failure.startsWith(QStringLiteral("cannot listen on 127.0.0.1:%1").arg(target.port)))
        << failure.toStdString();
    EXPECT_TRUE(feed.stop());
}

} // namespace
} // namespace zel
