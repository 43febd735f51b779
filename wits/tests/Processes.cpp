/*
 * Builds a serial cable for tests from two pseudo-terminals linked by socat, and ends socat when
 * the object goes.
 */
#include "wits/tests/Processes.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "platform/ProcessId.h"

namespace zel::testing {

SerialPair::SerialPair(const std::string& dir) {
    // Names unique to this run: the serial layer locks ports by their file names.
    const std::string stem = dir + "/tty" + std::to_string(currentProcessId());
    a = stem + "a";
    b = stem + "b";
    const std::string socat = "/usr/bin/socat";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(socat, ec))
        return;
    socat_ = std::make_unique<Process>(
        std::vector<std::string>{socat, "pty,raw,echo=0,link=" + a, "pty,raw,echo=0,link=" + b}, true);
    // Polls up to 100 times, 50 ms apart (about 5 s), for both links, and stops early once socat
    // is no longer reported started.
    for (int i = 0; i < 100 && socat_->started(); ++i) {
        if (std::filesystem::exists(a, ec) && std::filesystem::exists(b, ec)) {
            ready_ = true;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

SerialPair::~SerialPair() {
    if (socat_) {
        // Asks socat to end, then waits for it so that no process outlives the pair.
        socat_->signal(SIGTERM);
        socat_->wait(5000);
    }
}

} // namespace zel::testing
