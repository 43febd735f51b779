/*
 * Starts a program with posix_spawn and, unless it is quiet, reads its output and error on a
 * background thread into two strings under one mutex. waitForLine polls those strings. wait polls
 * waitpid against a deadline and kills the program once that passes. The destructor kills a
 * program still running, then joins the reader and closes the pipes. status_ stays -2 until the
 * program has been reaped, and signal and the destructor check it, so a reaped process number is
 * never signalled.
 */
#include "platform/testing/TestProcess.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace zel::testing {
namespace {

using Clock = std::chrono::steady_clock;

// Standard input always comes from /dev/null, and a negative descriptor sends that stream to
// /dev/null too. Returns -1 when the program cannot be started.
pid_t spawn(const std::vector<std::string>& argv, int outFd, int errFd) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // O_CLOEXEC keeps this descriptor out of the child except through the dup2 onto 1 or 2, which
    // clears the flag on the copy.
    const int devnull = outFd < 0 || errFd < 0 ? ::open("/dev/null", O_WRONLY | O_CLOEXEC) : -1;
    posix_spawn_file_actions_adddup2(&actions, outFd >= 0 ? outFd : devnull, 1);
    posix_spawn_file_actions_adddup2(&actions, errFd >= 0 ? errFd : devnull, 2);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, args.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    if (devnull >= 0)
        ::close(devnull);
    return pid;
}

} // namespace

Process::Process(const std::vector<std::string>& argv, bool quiet) {
    if (quiet) {
        pid_ = spawn(argv, -1, -1);
        return;
    }
    int out[2], err[2];
    // O_CLOEXEC keeps the read ends, and the write ends apart from their copies on 1 and 2, from
    // leaking into the child.
    if (::pipe2(out, O_CLOEXEC) != 0)
        return;
    if (::pipe2(err, O_CLOEXEC) != 0) {
        ::close(out[0]);
        ::close(out[1]);
        return;
    }
    // The parent then closes its write ends. Without that, the reader would never see end-of-file
    // after the program exits, and gather would never return.
    pid_ = spawn(argv, out[1], err[1]);
    ::close(out[1]);
    ::close(err[1]);
    outFd_ = out[0];
    errFd_ = err[0];
    // If spawning failed, no write end remains, so the reads end at once and the thread finishes.
    reader_ = std::thread([this] { gather(); });
}

Process::~Process() {
    // Kills only a program not yet reaped, and reaps it so no zombie is left. Joining the reader
    // comes after, once the program's exit has closed the pipes.
    if (pid_ > 0 && status_ == -2) {
        ::kill(static_cast<pid_t>(pid_), SIGKILL);
        ::waitpid(static_cast<pid_t>(pid_), nullptr, 0);
    }
    if (reader_.joinable())
        reader_.join();
    if (outFd_ >= 0)
        ::close(outFd_);
    if (errFd_ >= 0)
        ::close(errFd_);
}

// Reads both pipes until the program has closed them.
void Process::gather() {
    bool outOpen = true, errOpen = true;
    char buf[8192];
    while (outOpen || errOpen) {
        // A negative fd makes poll skip that entry, so a closed stream is no longer watched. The
        // 200 ms timeout only loops again.
        pollfd fds[2] = {{outOpen ? outFd_ : -1, POLLIN, 0}, {errOpen ? errFd_ : -1, POLLIN, 0}};
        if (::poll(fds, 2, 200) <= 0)
            continue;
        for (int i = 0; i < 2; ++i) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const ssize_t n = ::read(fds[i].fd, buf, sizeof buf);
            // 0 means end-of-file, and an error ends the stream as well.
            if (n <= 0) {
                (i == 0 ? outOpen : errOpen) = false;
                continue;
            }
            // The lock is held only for the append, never during poll or read.
            std::lock_guard lock(mutex_);
            (i == 0 ? out_ : err_).append(buf, static_cast<std::size_t>(n));
        }
    }
}

// Takes the first match, and only a complete line counts: a match with no newline after it waits
// for the newline or the deadline. For example, with "a\nready 5\n" and part "ready", it returns
// "ready 5".
std::optional<std::string> Process::waitForLine(const std::string& part, int timeoutMs, Stream stream) {
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            const std::string& text = stream == Out ? out_ : err_;
            std::size_t at = text.find(part);
            if (at != std::string::npos) {
                std::size_t start = text.rfind('\n', at);
                start = start == std::string::npos ? 0 : start + 1;
                std::size_t stop = text.find('\n', at);
                if (stop != std::string::npos)
                    return text.substr(start, stop - start);
            }
        }
        if (Clock::now() >= end)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void Process::signal(int sig) {
    if (pid_ > 0 && status_ == -2)
        ::kill(static_cast<pid_t>(pid_), sig);
}

int Process::wait(int timeoutMs) {
    if (pid_ <= 0)
        return -1;
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    const pid_t pid = static_cast<pid_t>(pid_);
    while (status_ == -2) {
        int st = 0;
        if (::waitpid(pid, &st, WNOHANG) == pid) {
            // For example, exit(3) gives 3 and SIGTERM (15) gives 143.
            status_ = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
            break;
        }
        // Past the deadline the program is killed and reaped, and -1 is returned.
        if (Clock::now() >= end) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            status_ = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Joining the reader means out() and err() hold everything once wait returns.
    if (reader_.joinable())
        reader_.join();
    return status_;
}

std::string Process::out() const {
    std::lock_guard lock(mutex_);
    return out_;
}

std::string Process::err() const {
    std::lock_guard lock(mutex_);
    return err_;
}

// Forks a child that exits at once and reaps it, so right afterwards no running process has that
// number.
long endedProcessId() {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return static_cast<long>(child);
}

} // namespace zel::testing
