// A helper program started without a shell, spoken to by lines on its standard input and
// answering by lines on its standard output.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

#include "platform/Status.h"

namespace zel {

class ChildProcess {
  public:
    ChildProcess() = default;
    // Closes the helper's input and waits a few seconds for it to end, then kills it.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Starts argv[0] (a path, not looked up) with the arguments as they are. Its error stream
    // goes where ours goes.
    Status start(const std::vector<std::string>& argv);
    bool running() const { return pid_ > 0; }
    // Writes one line (a line feed is added).
    Status writeLine(const std::string& line);
    // Reads one line without its line feed; IOError when the helper ended or timeoutMs passed.
    Status readLine(std::string& line, int timeoutMs);
    // Closes the helper's input and waits up to timeoutMs for it to end; kills it after that.
    // Returns its exit status, or -1 when it was killed or never started.
    int finish(int timeoutMs);

  private:
    pid_t pid_ = -1;
    int in_ = -1;  // our end of the helper's standard input
    int out_ = -1; // our end of the helper's standard output
    std::string buffer_;
};

} // namespace zel
