/*
 * Carries a command's messages, questions and input prompts to the error stream, each through one
 * line writer that adds the "zelcli" prefix. A question gets the answer set in advance or else a
 * refusal, and an input prompt reads standard input only when that was enabled. Progress is
 * redrawn in place with a carriage return, only when the whole percentage changes, and its line is
 * closed with a newline when the work completes or the object is destroyed. The exit helpers
 * return 1 for failed work and 2 for a wrong command line.
 */
#include "platform/Console.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <termios.h>
#include <unistd.h>

namespace zel {
namespace {

void writeLine(const std::string& command, const std::string& text) {
    if (command.empty())
        std::fprintf(stderr, "zelcli: %s\n", text.c_str());
    else
        std::fprintf(stderr, "zelcli %s: %s\n", command.c_str(), text.c_str());
}

} // namespace

void ConsoleGateway::message(const std::string& text, Icon, const std::string&) {
    ++shown_;
    writeLine(command_, text);
}

Answer ConsoleGateway::ask(const std::string& text, Buttons buttons, Icon, const std::string&) {
    ++shown_;
    writeLine(command_, text);
    // A preset answer takes priority over the buttons, so the refusal below applies only when no
    // answer was set.
    if (answer_)
        return *answer_;
    switch (buttons) {
    case Buttons::Ok:
        return Answer::Ok;
    case Buttons::YesNo:
        return Answer::No;
    case Buttons::YesNoCancel:
    case Buttons::OkCancel:
        return Answer::Cancel;
    }
    return Answer::Cancel;
}

std::optional<std::string> ConsoleGateway::input(const std::string& prompt, const std::string&,
                                                 const std::string&) {
    ++shown_;
    if (!readInput_)
        return std::nullopt;
    std::fprintf(stderr, "%s ", prompt.c_str());
    std::string line;
    if (!std::getline(std::cin, line))
        return std::nullopt;
    // Removes a trailing carriage return, so a line ended by "\r\n" comes back without it.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

std::optional<std::string> ConsoleGateway::inputSecret(const std::string& prompt,
                                                       const std::string& caption) {
    termios saved{};
    // Echo is switched off only when input is enabled and standard input is a terminal whose
    // settings could be read; only then are they restored and a newline written, since the user's
    // Enter was not echoed.
    bool terminal = readInput_ && ::isatty(STDIN_FILENO) && ::tcgetattr(STDIN_FILENO, &saved) == 0;
    if (terminal) {
        termios quiet = saved;
        quiet.c_lflag &= static_cast<tcflag_t>(~ECHO);
        ::tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    std::optional<std::string> line = input(prompt, caption, {});
    if (terminal) {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        std::fprintf(stderr, "\n");
    }
    return line;
}

bool errorStreamIsTerminal() {
    return ::isatty(STDERR_FILENO) != 0;
}

ConsoleProgress::~ConsoleProgress() {
    endLine();
}

void ConsoleProgress::progress(long value, long maximum) {
    if (maximum <= 0)
        return;
    // For example, 150 of 100 clamps to 100 and ends the line, while 45 of 200 gives 22 by integer
    // division.
    const long clamped = value < 0 ? 0 : value > maximum ? maximum : value;
    const int percent = static_cast<int>(clamped * 100 / maximum);
    // shown_ starts at -1, so the first call always writes, even at 0%.
    if (percent != shown_) {
        shown_ = percent;
        std::fprintf(out_, "\rzelcli %s: %d%%", command_.c_str(), percent);
        std::fflush(out_);
    }
    // endLine resets shown_ to -1, so a later call opens a fresh line.
    if (clamped == maximum)
        endLine();
}

void ConsoleProgress::endLine() {
    // When no line was ever written, no newline is added, so an unused progress object prints
    // nothing.
    if (shown_ < 0)
        return;
    std::fprintf(out_, "\n");
    std::fflush(out_);
    shown_ = -1;
}

std::optional<double> numberArgument(const std::string& text) {
    double v = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be consumed: "12x" stops at "x", and empty text is an error.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

int usageError(const std::string& command, const std::string& message) {
    writeLine(command, message);
    return 2;
}

std::unique_ptr<ProgressSink> consoleProgressFor(const std::string& command, bool quiet) {
    if (quiet || !errorStreamIsTerminal())
        return nullptr;
    return std::make_unique<ConsoleProgress>(command);
}

int fail(const std::string& command, const std::string& message) {
    writeLine(command, message);
    return 1;
}

} // namespace zel
