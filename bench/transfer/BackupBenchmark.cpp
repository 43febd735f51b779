// Editor backup and restore of a 100,000-step well with eight curves, run by hand:
//   build/bench/transfer_bench [repetitions]
// Prints the time of each backup (archive in "send" and its copy) and restore (extraction beside
// the target, move into place), the archive's size, and, when 7z is installed, the size and time
// of "7z a -tzip" with AES-256 on the same folder.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/limits/Goals.h"
#include "demo/DemoWell.h"
#include "platform/MemSettings.h"
#include "platform/testing/ScriptedGateway.h"
#include "transfer/Backup.h"
#include "transfer/Restore.h"
#include "transfer/archive/ZipArchiver.h"
#include "wellstore/OpenWell.h"
#include "wellstore/tests/WellFixture.h"

namespace fs = std::filesystem;

namespace {

double seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Sums the sizes of regular files under dir at any depth; directories and other entries add
// nothing.
std::uint64_t folderBytes(const fs::path& dir) {
    std::uint64_t n = 0;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file())
            n += e.file_size();
    return n;
}

} // namespace

int main(int argc, char** argv) {
    // Defaults to five runs. A non-numeric or non-positive argument still gives one run, which
    // keeps the vectors passed to min_element below from being empty.
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    zel::testing::TempDir tmp;
    const fs::path well = tmp.path() / "wells" / "BIGWELL", home = tmp.path() / "home",
                   usb = tmp.path() / "usb";
    fs::create_directories(home);
    fs::create_directories(usb);
    // The demo well has 100,000 steps and eight curves and is loaded into a session before
    // anything is timed.
    if (zel::Status s = zel::writeDemoWell(well, {100000, 8}); !s) {
        std::fprintf(stderr, "demo well: %s\n", s.message().c_str());
        return 1;
    }
    zel::WellSession session;
    zel::WellPaths paths = zel::wellPathsFor(well);
    session.headerPath = paths.header;
    session.dataPath = paths.data;
    if (zel::Status s = zel::loadWellFiles(session); !s) {
        std::fprintf(stderr, "open: %s\n", s.message().c_str());
        return 1;
    }
    std::printf("well: %s, %.1f MB in its folder\n", well.filename().c_str(), folderBytes(well) / 1e6);

    zel::MemSettings settings;
    // The same archive setting is passed to 7z as its password, so both archives are encrypted
    // with one password.
    settings.archive = "bench-Pass1";
    zel::testing::ScriptedGateway gateway;
    zel::ZipArchiver archiver;
    // The callback always returns the usb folder.
    zel::BackupEnvironment backupEnv{home,   archiver, settings, gateway, nullptr, [&] { return usb; },
                                     nullptr};
    zel::RestoreEnvironment restoreEnv{home, archiver, settings, gateway, nullptr};

    // 7-Zip writing the same folder to an AES-256 ZIP is the reference; it runs between the
    // backups so that both see the same machine.
    const bool haveSevenZip = std::system("command -v 7z >/dev/null 2>&1") == 0;
    const fs::path seven = tmp.path() / "7z.zip";
    // The cd makes 7z archive the folder's contents ('.') with paths relative to the well folder;
    // its output is discarded.
    const std::string sevenZip = "cd '" + well.string() + "' && 7z a -tzip -pbench-Pass1 -mem=AES256 '" +
                                 seven.string() + "' . >/dev/null";
    std::vector<double> backups, restores, sevens;
    std::uint64_t archiveBytes = 0;
    for (int i = 0; i < repetitions; ++i) {
        zel::BackupResult b;
        auto t0 = std::chrono::steady_clock::now();
        zel::Status s = zel::editorBackup(backupEnv, session, b);
        auto t1 = std::chrono::steady_clock::now();
        // A successful status with no copied archive also counts as a failure.
        if (!s || b.copied.empty()) {
            std::fprintf(stderr, "backup: %s\n", s.message().c_str());
            return 1;
        }
        backups.push_back(seconds(t1 - t0));
        // Only the last run's archive size is kept and printed.
        archiveBytes = fs::file_size(b.copied);

        zel::RestoreResult r;
        t0 = std::chrono::steady_clock::now();
        s = zel::RestoreWell(restoreEnv, b.copied, false, r);
        t1 = std::chrono::steady_clock::now();
        if (!s) {
            std::fprintf(stderr, "restore: %s\n", s.message().c_str());
            return 1;
        }
        restores.push_back(seconds(t1 - t0));

        if (haveSevenZip) {
            // 7z a adds to an existing archive, so the previous run's file is removed to time a
            // fresh write.
            fs::remove(seven);
            t0 = std::chrono::steady_clock::now();
            const int rc = std::system(sevenZip.c_str());
            t1 = std::chrono::steady_clock::now();
            if (rc != 0) {
                std::fprintf(stderr, "7z failed\n");
                return 1;
            }
            sevens.push_back(seconds(t1 - t0));
        }
    }
    std::printf("editor backup: median %.3f s, best %.3f s over %d runs\n", zel::bench::median(backups),
                *std::min_element(backups.begin(), backups.end()), repetitions);
    std::printf("restore:       median %.3f s, best %.3f s over %d runs (into a folder that exists after the "
                "first)\n",
                zel::bench::median(restores), *std::min_element(restores.begin(), restores.end()),
                repetitions);
    // Prints the compression level of default-constructed Options rather than reading it from
    // archiver.
    std::printf("archive: %.2f MB (AES-256, deflate level %d)\n", archiveBytes / 1e6,
                zel::ZipArchiver::Options{}.compressionLevel);
    // Without 7z the program ends here, so sevens stays empty and no ratio is reported.
    if (!haveSevenZip) {
        std::printf("7z is not installed: no comparison\n");
        return 0;
    }
    // Size of the archive from the last 7z run.
    std::printf("7z a -tzip -mem=AES256: %.2f MB\n", fs::file_size(seven) / 1e6);
    // Pairs the median editor backup time with the median 7z time for the backup_vs_7zip ratio.
    zel::bench::PairedMedians m{zel::bench::median(backups), zel::bench::median(sevens), true};
    zel::bench::reportRatio("backup_vs_7zip", "editor backup", "7z a -tzip -mem=AES256", m, 1.0);
    return 0;
}
