// Programs started by the transport tests, their output gathered as it comes (so that a chatty
// program never blocks on a full pipe) and every wait bounded: a test that goes wrong fails, it
// never hangs.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace zel::testing {

class Process {
  public:
    enum Stream { Out, Err };

    // Starts argv[0] (a path) with its standard output and error read by us.
    explicit Process(const std::vector<std::string>& argv);
    // Kills the program if it still runs.
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // The first line of the stream from `from` on that contains `part`, within timeoutMs.
    std::optional<std::string> waitForLine(const std::string& part, int timeoutMs, Stream stream = Out);
    // Sends a signal (SIGTERM ends wits-receive as Ctrl+C does).
    void signal(int sig);
    // Waits up to timeoutMs for the end; the exit status, or -1 after killing it.
    int wait(int timeoutMs);
    std::string out() const;
    std::string err() const;

  private:
    void gather();

    pid_t pid_ = -1;
    int outFd_ = -1, errFd_ = -1;
    mutable std::mutex mutex_;
    std::string out_, err_;
    std::thread reader_;
    int status_ = -2; // -2 running
};

// A pair of connected pseudo-terminals made by socat, as a null-modem cable between two serial
// ports; ended with the object.
class SerialPair {
  public:
    explicit SerialPair(const std::string& dir);
    ~SerialPair();
    bool ready() const { return ready_; }
    std::string a, b; // the two device paths

  private:
    pid_t pid_ = -1;
    bool ready_ = false;
};

} // namespace zel::testing
