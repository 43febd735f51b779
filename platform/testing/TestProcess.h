// Programs started by tests, their output gathered as it comes (so that a chatty program never
// blocks on a full pipe) and every wait bounded: a test that goes wrong fails, it never hangs.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace zel::testing {

class Process {
  public:
    enum Stream { Out, Err };

    // Starts argv[0] (a path) with its standard input empty and its standard output and error
    // read by us (or thrown away, with `quiet`).
    explicit Process(const std::vector<std::string>& argv, bool quiet = false);
    // Kills the program if it still runs.
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool started() const { return pid_ > 0; }
    // The first line of the stream that contains `part`, within timeoutMs.
    std::optional<std::string> waitForLine(const std::string& part, int timeoutMs, Stream stream = Out);
    // Sends a signal (SIGTERM ends a command as Ctrl+C does).
    void signal(int sig);
    // Waits up to timeoutMs for the end; the exit status (128 + the signal when a signal ended
    // it), or -1 after killing it.
    int wait(int timeoutMs);
    std::string out() const;
    std::string err() const;

  private:
    void gather();

    long pid_ = -1;
    int outFd_ = -1, errFd_ = -1;
    mutable std::mutex mutex_;
    std::string out_, err_;
    std::thread reader_;
    int status_ = -2; // -2 running
};

// The number of a process that has ended: one no running process has.
long endedProcessId();

} // namespace zel::testing
