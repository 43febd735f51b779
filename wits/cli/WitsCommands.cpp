/*
 * Runs the two WITS commands without a window. wits-receive loads the map, locks and opens the
 * well, opens a LiveWriter, then runs a LiveFeed inside a Qt event loop, printing one line per
 * frame and a summary once the loop ends. wits-send opens a replay from a LAS file or the demo,
 * sends it over a WitsLink through a WitsSender and prints how many frames went out. Both leave
 * the loop on SIGINT or SIGTERM through a flag polled by a timer. Signals from the feed or the
 * link are shown on the console or on standard output.
 */
#include "wits/cli/WitsCommands.h"

#include <QCoreApplication>
#include <QTimer>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <optional>
#include <system_error>

#include "platform/Console.h"
#include "wellstore/OpenWell.h"
#include "wellstore/WellLock.h"
#include "wits/Replay.h"
#include "wits/link/LiveFeed.h"
#include "wits/link/WitsLink.h"
#include "wits/link/WitsSender.h"

namespace zel {
namespace {

// The handler only sets this flag, since a volatile sig_atomic_t is what a signal handler may
// write; the event loop's timer reads it.
volatile std::sig_atomic_t gStop = 0;

void onSignal(int) {
    gStop = 1;
}

// Ends the event loop on SIGINT or SIGTERM, or once the clock reaches the end when one is given;
// checked ten times a second.
void stopOnSignals(QCoreApplication& app, const MonotonicClock& clock,
                   std::optional<std::int64_t> endMs = {}) {
    // Cleared first, so a signal caught before this command began does not end its loop at once.
    gStop = 0;
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    // The timer is parented to the application, so it is deleted with it. The lambda holds clock
    // by reference, so the clock must outlive the event loop.
    auto* poll = new QTimer(&app);
    QObject::connect(poll, &QTimer::timeout, &app, [&app, &clock, endMs] {
        if (gStop || (endMs && clock.nowMs() >= *endMs))
            app.quit();
    });
    poll->start(100);
}

std::unique_ptr<QCoreApplication> coreApplication() {
    // QCoreApplication keeps references to argc and argv for its whole life, so they have static
    // storage; the only argument is the program name.
    static int argc = 1;
    static char name[] = "zelcli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QCoreApplication>(argc, argv);
}

// The shortest decimal that reads back as the same number: depths and values as the unit sent them.
std::string number(double v) {
    char b[32];
    // std::to_chars with no format gives the shortest round-trip form: 0.1 gives "0.1" and 1234.5
    // gives "1234.5". 32 bytes hold any double.
    auto r = std::to_chars(b, b + sizeof b, v);
    return std::string(b, r.ptr);
}

// Options shared by both commands: the transport and the map.
struct LinkOptions {
    std::optional<LinkTarget> link;
    std::optional<std::string> map;
    std::optional<std::string> baud, parity;
};

// The transport and the map as the command line gave them; error is set when an address is wrong.
void takeLinkOptions(const ParsedArgs& args, LinkOptions& o, std::string& error) {
    if (args.has("--map"))
        o.map = args.text("--map");
    if (args.has("--baud"))
        o.baud = args.text("--baud");
    if (args.has("--parity"))
        o.parity = args.text("--parity");
    // When several transports are given, each overwrites o.link, so the last in the order tcp,
    // listen, serial is used. An address error stays set even if a later option parses.
    for (const char* a : {"--tcp", "--listen", "--serial"}) {
        if (!args.has(a))
            continue;
        const std::string v = args.text(a);
        LinkTarget target;
        Status s;
        if (std::string(a) == "--tcp") {
            s = parseTcpAddress(v, target);
        } else if (std::string(a) == "--listen") {
            s = parseListenAddress(v, target);
        } else {
            target.kind = LinkKind::Serial;
            target.device = v;
        }
        if (!s)
            error = std::string(a) + ": " + s.message();
        o.link = target;
    }
}

// After every option has been read: one transport, and speed and parity only for a serial port.
bool finishLinkOptions(LinkOptions& o, std::string& error) {
    if (!o.link) {
        error = "give one of --tcp, --listen and --serial";
        return false;
    }
    // With both --baud and --parity on a link that is not serial, the message names --baud.
    if ((o.baud || o.parity) && o.link->kind != LinkKind::Serial) {
        error = std::string(o.baud ? "--baud" : "--parity") + " goes with --serial only";
        return false;
    }
    if (o.baud)
        if (Status s = parseBaud(*o.baud, o.link->baud); !s) {
            error = "--baud: " + s.message();
            return false;
        }
    if (o.parity)
        if (Status s = parseParity(*o.parity, o.link->parity); !s) {
            error = "--parity: " + s.message();
            return false;
        }
    return true;
}

Status loadMap(const std::optional<std::string>& file, WitsMap& map) {
    // Without --map the built-in map is used, not an empty one.
    if (!file) {
        map = defaultWitsMap();
        return Status::success();
    }
    return readWitsMapFile(*file, map);
}

struct ReceiveOptions {
    std::string wellDir;
    LinkOptions link;
    std::optional<double> forSeconds;
};

bool parseReceiveOptions(const ParsedArgs& args, ReceiveOptions& o, std::string& error) {
    o.wellDir = args.positional(0);
    o.forSeconds = args.number("--for");
    takeLinkOptions(args, o.link, error);
    // finishLinkOptions runs only when no address was wrong, so the first error found is the one
    // reported.
    return error.empty() && finishLinkOptions(o.link, error);
}

// One line per frame: its depth and the values of the map's codes, then what was skipped.
std::string describeFrame(const WitsMap& map, const WitsFrame& frame, const FrameOutcome& outcome) {
    // For example: "depth 1234.5 (the last received): .ROP 12.3 .GAS ? (skipped: 2 outside the
    // well)". Readings whose code feeds no curve are left out, and a reading that is not a number
    // shows as "?".
    std::string line = outcome.depth ? "depth " + number(*outcome.depth) : std::string("no depth");
    if (outcome.depth && !outcome.depthFromFrame)
        line += " (the last received)";
    line += ":";
    for (const WitsReading& r : frame.readings)
        if (const CurveFeed* c = map.find(r.code))
            line += " " + c->extension + " " + (r.isNumber ? number(r.value) : std::string("?"));
    const ReadingCounts& n = outcome.counts;
    std::string skipped;
    // Only counts above zero are listed, joined by commas.
    auto add = [&](std::uint64_t count, const char* what) {
        if (count)
            skipped += (skipped.empty() ? "" : ", ") + std::to_string(count) + " " + what;
    };
    add(n.kept, "kept as written");
    add(n.edited, "edited by the user");
    add(n.outside, "outside the well");
    add(n.noDepth, "without a depth");
    add(n.notNumber, "not a number");
    add(n.noCurve, "without a curve in the well");
    if (!skipped.empty())
        line += " (skipped: " + skipped + ")";
    return line;
}

void printSummary(const FeedStatus& s) {
    const ReadingCounts& r = s.readings;
    // The casts make every count match %llu whatever type std::uint64_t is. stdout is flushed so
    // the summary shows at once through a pipe.
    std::printf("frames %llu, repeats %llu, dropped %llu\n", static_cast<unsigned long long>(s.reader.frames),
                static_cast<unsigned long long>(s.repeats),
                static_cast<unsigned long long>(s.reader.framesDropped));
    std::printf("readings written %llu, kept %llu, edited %llu, outside %llu, without depth %llu\n",
                static_cast<unsigned long long>(r.written), static_cast<unsigned long long>(r.kept),
                static_cast<unsigned long long>(r.edited), static_cast<unsigned long long>(r.outside),
                static_cast<unsigned long long>(r.noDepth));
    std::printf("lines skipped %llu (garbled %llu, not a number %llu), codes not in the map %llu, "
                "curves not in the well %llu, noise lines %llu\n",
                static_cast<unsigned long long>(s.linesSkipped()),
                static_cast<unsigned long long>(s.reader.garbledLines),
                static_cast<unsigned long long>(r.notNumber), static_cast<unsigned long long>(r.unmapped),
                static_cast<unsigned long long>(r.noCurve),
                static_cast<unsigned long long>(s.reader.noiseLines));
    if (s.lastDepth)
        std::printf("last depth %s\n", number(*s.lastDepth).c_str());
    std::fflush(stdout);
}

struct SendOptions {
    std::optional<std::string> las;
    bool demo = false;
    LinkOptions link;
    double rate = 1;
};

bool parseSendOptions(const ParsedArgs& args, SendOptions& o, std::string& error) {
    o.demo = args.has("--demo");
    if (args.has("--las"))
        o.las = args.text("--las");
    // Without --rate, one frame a second is sent.
    o.rate = args.number("--rate").value_or(o.rate);
    takeLinkOptions(args, o.link, error);
    return error.empty() && finishLinkOptions(o.link, error);
}

} // namespace

int runWitsReceiveCommand(const std::filesystem::path&, const ParsedArgs& args) {
    constexpr const char* kCommand = "wits-receive";
    ReceiveOptions o;
    std::string error;
    if (!parseReceiveOptions(args, o, error))
        return usageError(kCommand, error);

    WitsMap map;
    // The map is loaded before the lock and the well, so a bad map file fails without touching the
    // well.
    if (Status s = loadMap(o.link.map, map); !s)
        return fail(kCommand, s.message());
    std::error_code ec;
    const std::filesystem::path dir = std::filesystem::absolute(o.wellDir, ec);
    WellLock lock;
    // The lock is taken before the well is opened and is held, as a local, until the command
    // returns.
    if (Status s = WellLock::exclusive(dir, lock); !s)
        return fail(kCommand, s.message());
    WellSession well;
    if (Status s = openWellFolder(dir, well); !s)
        return fail(kCommand, s.message());

    SteadyClock clock;
    LiveWriter writer(well, map, localFileSystem(), clock);
    std::vector<std::string> notes;
    if (Status s = writer.open(&notes); !s)
        return fail(kCommand, s.message());
    ConsoleGateway console(kCommand);
    for (const std::string& n : notes)
        console.message(n);

    auto app = coreApplication();
    LiveFeed feed(*o.link.link, writer, clock);
    // This observer runs on the feed's thread, not the main one, and reads map by reference.
    feed.setFrameObserver([&map](const WitsFrame& f, const FrameOutcome& outcome) {
        std::printf("%s\n", describeFrame(map, f, outcome).c_str());
        std::fflush(stdout);
    });
    std::optional<std::string> failure;
    // These connections use the application as context, so the lambdas run on the main thread when
    // the event loop delivers the feed's queued signals.
    QObject::connect(&feed, &LiveFeed::linkNote, app.get(), [](const QString& d) {
        std::printf("%s\n", d.toStdString().c_str());
        std::fflush(stdout);
    });
    QObject::connect(&feed, &LiveFeed::linkUp, app.get(),
                     [&console](const QString& d) { console.message(d.toStdString()); });
    QObject::connect(&feed, &LiveFeed::linkDown, app.get(),
                     [&console](const QString& d) { console.message(d.toStdString()); });
    QObject::connect(&feed, &LiveFeed::writeFailed, app.get(),
                     [&console](const QString& m) { console.message(m.toStdString()); });
    // A failed link ends the loop with code 1. The message is kept and reported after the summary.
    QObject::connect(&feed, &LiveFeed::failed, app.get(), [&](const QString& m) {
        failure = m.toStdString();
        app->exit(1);
    });
    std::optional<std::int64_t> endMs;
    if (o.forSeconds)
        endMs = clock.nowMs() + static_cast<std::int64_t>(*o.forSeconds * 1000);
    stopOnSignals(*app, clock, endMs);
    feed.start();
    app->exec();
    // Stopping after the loop ends the link and the thread and finishes the writer. The summary is
    // printed whatever the outcome, and a link failure is reported ahead of a failed finish.
    const Status finished = feed.stop();
    printSummary(feed.status());
    if (failure)
        return fail(kCommand, *failure);
    if (!finished)
        return fail(kCommand, finished.message());
    return 0;
}

int runWitsSendCommand(const std::filesystem::path&, const ParsedArgs& args) {
    constexpr const char* kCommand = "wits-send";
    SendOptions o;
    std::string error;
    if (!parseSendOptions(args, o, error))
        return usageError(kCommand, error);

    WitsMap map;
    if (Status s = loadMap(o.link.map, map); !s)
        return fail(kCommand, s.message());
    std::unique_ptr<ReplaySource> source;
    // --demo takes precedence when both --demo and --las are given.
    if (Status s = o.demo ? openDemoReplay(map, source) : openLasReplay(*o.las, map, source); !s)
        return fail(kCommand, s.message());
    ConsoleGateway console(kCommand);
    console.message("sending " + source->description());

    auto app = coreApplication();
    SteadyClock clock;
    std::unique_ptr<WitsLink> link = makeWitsLink(*o.link.link);
    // sender is declared after link and source, so it is destroyed before them.
    WitsSender sender(*link, *source, map, o.rate, clock);
    std::optional<std::string> failure;
    Status replay;
    QObject::connect(link.get(), &WitsLink::note, app.get(), [](const QString& d) {
        std::printf("%s\n", d.toStdString().c_str());
        std::fflush(stdout);
    });
    QObject::connect(link.get(), &WitsLink::up, app.get(),
                     [&console](const QString& d) { console.message(d.toStdString()); });
    QObject::connect(link.get(), &WitsLink::down, app.get(),
                     [&console](const QString& d) { console.message(d.toStdString()); });
    QObject::connect(link.get(), &WitsLink::failed, app.get(), [&](const QString& m) {
        failure = m.toStdString();
        app->exit(1);
    });
    // The end of the replay ends the loop and keeps its status in replay. A link failure instead
    // exits with 1 and returns before the link is stopped or anything is printed.
    QObject::connect(&sender, &WitsSender::finished, app.get(), [&](const Status& s) {
        replay = s;
        app->quit();
    });
    stopOnSignals(*app, clock);
    sender.start();
    app->exec();
    if (failure)
        return fail(kCommand, *failure);
    // For example: "sent 120 frames from depth 1000 to 1119.5, 3 sent again after a lost link".
    link->stop();
    std::printf("sent %llu frames", static_cast<unsigned long long>(sender.framesSent()));
    if (sender.firstDepth())
        std::printf(" from depth %s to %s", number(*sender.firstDepth()).c_str(),
                    number(*sender.lastDepth()).c_str());
    std::printf(", %llu sent again after a lost link\n",
                static_cast<unsigned long long>(sender.framesResent()));
    std::fflush(stdout);
    // The replay's own failure is reported only after the counts are printed.
    if (!replay)
        return fail(kCommand, replay.message());
    return 0;
}

} // namespace zel
