// Start-up of the window program to the first painted log: `zel --open WELL` with the demo well,
// from the start of the process to the moment the log picture has been painted with the well in
// it (the program reports that on stderr when ZEL_FIRST_PAINT_EXIT is set, and quits).
// Needs a display: run it under Xvfb, e.g.  xvfb-run -a build/bench/startup_bench [RUNS]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "bench/limits/Goals.h"
#include "demo/DemoWell.h"
#include "platform/testing/TempFolder.h"

namespace {

// Milliseconds from starting the program with `home` as its program folder to its "first paint" line;
// negative when it failed.
double startOnce(const QString& program, const std::filesystem::path& home,
                 const std::filesystem::path& well) {
    QProcess zel;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ZEL_FIRST_PAINT_EXIT", "1");
    zel.setProcessEnvironment(env);
    zel.setReadChannel(QProcess::StandardError); // waitForReadyRead() waits on this channel
    QElapsedTimer clock;
    clock.start();
    zel.start(program, {"--home", QString::fromStdString(home.string()), "--open",
                        QString::fromStdString(well.string())});
    QByteArray err;
    while (!err.contains("first paint\n")) {
        if (!zel.waitForReadyRead(20000)) {
            std::fprintf(stderr, "startup_bench: no first paint (%s); stderr:\n%s\n",
                         zel.errorString().toLocal8Bit().constData(), err.constData());
            zel.kill();
            zel.waitForFinished();
            return -1;
        }
        err += zel.readAllStandardError();
    }
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    zel.waitForFinished(20000);
    return ms;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "startup_bench: needs a display (run it under xvfb-run -a)\n");
        return 1;
    }
    const auto dir = zel::testing::makeTempFolder("zel-startup-bench-");
    zel::writeDemoWell(dir / "DEMO", {2000, 4});
    const QString program =
        QString::fromStdString((std::filesystem::path(ZEL_BINARY_DIR) / "bin" / "zel").string());
    // A program folder of its own: the data files beside the built program, and the PDF writer
    // as the chosen printer (as on a machine without printers whose user picked it; otherwise
    // the start-up would stop at "Please select a printer").
    const auto home = dir / "home";
    std::filesystem::create_directories(home);
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(ZEL_BINARY_DIR) / "bin"))
        if (entry.is_regular_file() && (entry.status().permissions() & std::filesystem::perms::owner_exec) ==
                                           std::filesystem::perms::none)
            std::filesystem::copy_file(entry.path(), home / entry.path().filename());
    std::FILE* printer = std::fopen((home / "DefaultPrinter.txt").c_str(), "wb");
    std::fputs("PDF file\n", printer);
    std::fclose(printer);
    startOnce(program, home, dir / "DEMO"); // the first run warms the disk cache
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const double ms = startOnce(program, home, dir / "DEMO");
        if (ms < 0)
            return 1;
        times.push_back(ms);
    }
    std::filesystem::remove_all(dir);
    zel::bench::reportGoal(
        "startup_ms", "start-up to the first painted log (demo well, median of " + std::to_string(runs) + ")",
        zel::bench::median(times), 250, "ms");
    return 0;
}
