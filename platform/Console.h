// The command line's face on the domain, as the windows are the other: one gateway for every
// message and question of a zelcli command, and one way to fail.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "platform/Progress.h"
#include "platform/UserGateway.h"

namespace zel {

// Messages go to the error stream as "zelcli COMMAND: text". A question nobody is there to answer
// is refused (Cancel when offered, else No) unless the command set an answer from its options;
// an input box gives nothing unless the command allows reading a line of standard input.
class ConsoleGateway : public UserGateway {
  public:
    explicit ConsoleGateway(std::string command) : command_(std::move(command)) {}

    // Every question is answered so (for example Yes for --replace).
    void answerQuestionsWith(Answer a) { answer_ = a; }
    // Input boxes read one line of standard input.
    void readInputFromStdin(bool on) { readInput_ = on; }
    // Messages and questions shown so far.
    int shown() const { return shown_; }

    void message(const std::string& text, Icon icon = Icon::None, const std::string& caption = {}) override;
    Answer ask(const std::string& text, Buttons buttons = Buttons::YesNo, Icon icon = Icon::Question,
               const std::string& caption = {}) override;
    std::optional<std::string> input(const std::string& prompt, const std::string& caption = {},
                                     const std::string& initial = {}) override;
    // Reads a line of standard input like input(), without echo when it is a terminal.
    std::optional<std::string> inputSecret(const std::string& prompt,
                                           const std::string& caption = {}) override;

  private:
    std::string command_;
    std::optional<Answer> answer_;
    bool readInput_ = false;
    int shown_ = 0;
};

// Writes "zelcli COMMAND: message" (or "zelcli: message" without a command) to the error stream and
// returns the exit status of a failed command.
int fail(const std::string& command, const std::string& message);

// Writes "zelcli COMMAND: message" to the error stream and returns the exit status of a command
// line that was wrong (2), as against work that failed (1).
int usageError(const std::string& command, const std::string& message);

// A number given on the command line: the whole text is one finite decimal number as
// std::from_chars reads it; nothing otherwise. "nan" and "inf" are refused here, as no option
// means them and every loop over depths would run away on them.
std::optional<double> numberArgument(const std::string& text);

// Whether the error stream is a terminal: progress lines are meant for a person watching, not for
// a file or a pipe.
bool errorStreamIsTerminal();

// Progress of a long zelcli command as one line of the error stream, "zelcli COMMAND: 45%",
// written again in place whenever the whole percentage changes and ended when the work is done
// or the object goes away.
class ConsoleProgress : public ProgressSink {
  public:
    explicit ConsoleProgress(std::string command, std::FILE* out = stderr)
        : command_(std::move(command)), out_(out) {}
    ~ConsoleProgress() override;
    ConsoleProgress(const ConsoleProgress&) = delete;
    ConsoleProgress& operator=(const ConsoleProgress&) = delete;

    void busy(bool) override {}
    void progress(long value, long maximum) override;
    void status(const std::string&) override {}

  private:
    void endLine();

    std::string command_;
    std::FILE* out_;
    int shown_ = -1; // the percentage on the line, -1 when no line is open
};

// The progress line of a command: a ConsoleProgress when the error stream is a terminal and the
// user did not ask for quiet, else nothing (the work then runs without a sink).
std::unique_ptr<ProgressSink> consoleProgressFor(const std::string& command, bool quiet);

} // namespace zel
