// Publishing, republishing and pulling a 100,000-step well with eight curves against a MariaDB
// server, run by hand through bench/office/run-bench.sh (which starts a private server):
//   office_bench URL WORKDIR [repetitions]
// Each repetition uses a database of its own (bench_1, bench_2, ...): a first publish of the whole
// well, a republish after 100 steps changed, and a pull into an empty folder, checked byte for
// byte. Prints the median of each as "publish WALL CLIENT SERVER" (seconds of wall time, of this
// process's CPU and of the server's CPU when ZEL_BENCH_SERVER_PID names it), likewise "republish"
// and "pull"; the well stays in WORKDIR/BIGWELL for the script's comparison with the SQL export.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "bench/limits/Goals.h"
#include "demo/DemoWell.h"
#include "office/Publish.h"
#include "office/Pull.h"
#include "office/mariadb/MariaDbStore.h"
#include "platform/testing/ResourceUse.h"
#include "wellstore/DepthRecord.h"
#include "wellstore/WellPaths.h"

namespace fs = std::filesystem;
using namespace zel;

namespace {

double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Wall time and the CPU time of this process and of the server (when its pid is known): on a
// machine shared with other work the CPU times say what the work costs, the wall time how long
// it took there.
struct Measure {
    std::string serverPid;
    std::chrono::steady_clock::time_point wall;
    double client = 0, server = 0;
    void start() {
        wall = std::chrono::steady_clock::now();
        client = zel::testing::cpuSeconds("self");
        server = serverPid.empty() ? 0 : zel::testing::cpuSeconds(serverPid);
    }
    std::array<double, 3> stop() const {
        return {seconds(std::chrono::steady_clock::now() - wall), zel::testing::cpuSeconds("self") - client,
                serverPid.empty() ? 0 : zel::testing::cpuSeconds(serverPid) - server};
    }
};

bool sameFolder(const fs::path& a, const fs::path& b) {
    std::vector<fs::path> fa, fb;
    for (const auto& e : fs::recursive_directory_iterator(a))
        fa.push_back(fs::relative(e.path(), a));
    for (const auto& e : fs::recursive_directory_iterator(b))
        fb.push_back(fs::relative(e.path(), b));
    std::sort(fa.begin(), fa.end());
    std::sort(fb.begin(), fb.end());
    if (fa != fb)
        return false;
    for (const fs::path& p : fa) {
        if (fs::is_directory(a / p))
            continue;
        std::ifstream x(a / p, std::ios::binary), y(b / p, std::ios::binary);
        if (!std::equal(std::istreambuf_iterator<char>(x), {}, std::istreambuf_iterator<char>(y), {}))
            return false;
    }
    return true;
}

// Gives 100 steps spread over the well another upper lithology, as an editing session would.
Status change100Steps(const fs::path& well, int round) {
    const WellPaths p = wellPathsFor(well);
    for (int i = 0; i < 100; ++i) {
        const std::int64_t record = 1 + (static_cast<std::int64_t>(i) * 997 + round * 13) % 100000;
        std::vector<DepthRecord> r;
        if (Status s = readDepthRecords(p.data, record, 1, r); !s)
            return s;
        r[0].LithUpper = static_cast<std::uint8_t>(r[0].LithUpper % 30 + 1);
        if (Status s = writeDepthRecords(p.data, record, r); !s)
            return s;
    }
    return Status::success();
}

int fail(const Status& s) {
    std::fprintf(stderr, "office_bench: %s\n", s.message().c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: office_bench URL WORKDIR [repetitions]\n");
        return 2;
    }
    office::mariadb::ConnectOptions options;
    if (Status s = office::parseOfficeUrl(argv[1], options.address); !s)
        return fail(s);
    const fs::path work = argv[2];
    const int repetitions = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
    const fs::path well = work / "BIGWELL";
    fs::remove_all(work);
    if (Status s = writeDemoWell(well, {100000, 8}); !s)
        return fail(s);

    Measure m;
    if (const char* pid = std::getenv("ZEL_BENCH_SERVER_PID"))
        m.serverPid = pid;
    std::array<std::vector<double>, 3> publish, republish, pull; // wall, client CPU, server CPU
    auto keep = [](std::array<std::vector<double>, 3>& into, const std::array<double, 3>& t) {
        for (std::size_t i = 0; i < 3; ++i)
            into[i].push_back(t[i]);
    };
    std::size_t sent = 0;
    // ZEL_BENCH_STEPS_PER_TRANSACTION tries another transaction size than the program's.
    office::PublishOptions publishOptions;
    if (const char* n = std::getenv("ZEL_BENCH_STEPS_PER_TRANSACTION"))
        publishOptions.limits.steps = static_cast<std::size_t>(std::max(1, std::atoi(n)));
    for (int r = 1; r <= repetitions; ++r) {
        options.address.database = "bench_" + std::to_string(r);
        office::SchemaOutcome schema;
        if (Status s = office::mariadb::initializeServer(options, schema); !s)
            return fail(s);
        std::unique_ptr<office::mariadb::MariaDbStore> store;
        if (Status s = office::mariadb::MariaDbStore::connect(options, store); !s)
            return fail(s);
        office::PublishReport report;
        auto publishNow = [&]() -> Status {
            office::WellParts parts;
            if (Status s = office::readWellForPublish(well, parts); !s)
                return s;
            return office::publishWell(*store, parts, "bench", publishOptions, nullptr, report);
        };

        m.start();
        if (Status s = publishNow(); !s)
            return fail(s);
        keep(publish, m.stop());

        if (Status s = change100Steps(well, r); !s)
            return fail(s);
        m.start();
        if (Status s = publishNow(); !s)
            return fail(s);
        keep(republish, m.stop());
        sent = report.stepsWritten;

        const fs::path into = work / ("pulled_" + std::to_string(r));
        office::PullReport pulled;
        m.start();
        if (Status s = office::pullWell(localFileSystem(), *store, report.key, into, {}, nullptr, pulled); !s)
            return fail(s);
        keep(pull, m.stop());
        if (!sameFolder(well, pulled.folder)) {
            std::fprintf(stderr, "office_bench: the pulled well differs from the published one\n");
            return 1;
        }
        fs::remove_all(into);
    }
    std::printf("steps 100000 curves 8 repetitions %d republished-steps %zu steps-per-transaction %zu\n",
                repetitions, sent, publishOptions.limits.steps);
    for (const auto& [name, t] : {std::pair{"publish", &publish}, {"republish", &republish}, {"pull", &pull}})
        std::printf("%s %.3f %.3f %.3f\n", name, zel::bench::median((*t)[0]), zel::bench::median((*t)[1]),
                    zel::bench::median((*t)[2]));
    return 0;
}
