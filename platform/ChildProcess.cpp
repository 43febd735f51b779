/*
 * Runs a helper program through posix_spawn and exchanges newline-ended lines with it. The
 * helper's standard input and output are each tied to a Unix socket pair. start keeps our ends in
 * in_ and out_. writeLine sends on in_, and readLine gathers what arrives on out_ in buffer_ until
 * a line feed shows. finish, which the destructor also runs with 5000 ms, closes in_ so the helper
 * sees the end of its input, waits for it, kills it after the timeout and then closes out_.
 */
#include "platform/ChildProcess.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

// The helper inherits this process's environment unchanged.
extern char** environ;

namespace zel {
namespace {

Status errnoStatus(const std::string& what, int err) {
    return Status::ioError(what + ": " + std::strerror(err));
}

// Sets fd to -1, so a later call, such as finish after an earlier finish, closes nothing twice.
void closeFd(int& fd) {
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

} // namespace

ChildProcess::~ChildProcess() {
    finish(5000);
}

Status ChildProcess::start(const std::vector<std::string>& argv) {
    if (argv.empty())
        return Status::invalidArgument("no program to start");
    // Checking up front gives a not-found message naming the program before any socket is made.
    if (::access(argv[0].c_str(), X_OK) != 0)
        return Status::notFound("cannot run " + argv[0] + ": " + std::strerror(errno));
    // Socket pairs rather than pipes: writes use MSG_NOSIGNAL, so a helper that died does not
    // raise SIGPIPE in the program.
    int in[2], out[2];
    // SOCK_CLOEXEC keeps every end out of the helper except the copies dup2 places on its
    // descriptors 0 and 1, which do not carry the flag.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, in) != 0)
        return errnoStatus("cannot start " + argv[0], errno);
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, out) != 0) {
        int err = errno;
        ::close(in[0]);
        ::close(in[1]);
        return errnoStatus("cannot start " + argv[0], err);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    int rc = ::posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, args.data(), environ);
    // The parent then closes the helper's ends whether the spawn worked or not; while our copy of
    // out[1] stayed open, recv would never see the helper's output end.
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[1]);
    ::close(out[1]);
    if (rc != 0) {
        ::close(in[0]);
        ::close(out[0]);
        // posix_spawn returns its error number rather than setting errno.
        return errnoStatus("cannot start " + argv[0], rc);
    }
    pid_ = pid;
    in_ = in[0];
    out_ = out[0];
    // Text left over from an earlier helper would otherwise be read as this one's answer.
    buffer_.clear();
    return Status::success();
}

Status ChildProcess::writeLine(const std::string& line) {
    if (in_ < 0)
        return Status::ioError("the helper program is not running");
    std::string data = line + "\n";
    std::size_t done = 0;
    while (done < data.size()) {
        // send may take only part of the line; the loop resumes after the bytes sent and retries
        // on EINTR.
        ssize_t n = ::send(in_, data.data() + done, data.size() - done, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errnoStatus("the helper program stopped listening", errno);
        }
        done += static_cast<std::size_t>(n);
    }
    return Status::success();
}

Status ChildProcess::readLine(std::string& line, int timeoutMs) {
    using Clock = std::chrono::steady_clock;
    // One deadline covers the whole call however many chunks arrive, and a line already buffered
    // is returned even when timeoutMs is 0.
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        auto nl = buffer_.find('\n');
        if (nl != std::string::npos) {
            line = buffer_.substr(0, nl);
            buffer_.erase(0, nl + 1);
            return Status::success();
        }
        if (out_ < 0)
            return Status::ioError("the helper program is not running");
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return Status::ioError("the helper program did not answer in time");
        pollfd p{out_, POLLIN, 0};
        int r = ::poll(&p, 1, static_cast<int>(left));
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0)
            return errnoStatus("cannot read from the helper program", errno);
        // A poll that timed out loops back so the deadline check reports it.
        if (r == 0)
            continue;
        char chunk[4096];
        // One chunk may hold several lines; those after the first stay in buffer_ for later calls.
        ssize_t n = ::recv(out_, chunk, sizeof chunk, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errnoStatus("cannot read from the helper program", errno);
        // recv gives 0 once the helper closed its output, usually because it ended.
        if (n == 0)
            return Status::ioError("the helper program ended");
        buffer_.append(chunk, static_cast<std::size_t>(n));
    }
}

int ChildProcess::finish(int timeoutMs) {
    closeFd(in_);
    // Never started or already finished: there is nothing to wait for.
    if (pid_ <= 0) {
        closeFd(out_);
        return -1;
    }
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    pid_t r = 0;
    // Checks every 20 ms until the helper ended or timeoutMs passed; 5000 ms allows about 250
    // checks.
    while ((r = ::waitpid(pid_, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
        ::usleep(20000);
    int result = -1;
    if (r == pid_) {
        // A helper ended by a signal reports -1, the same as one killed here.
        result = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    } else {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status, 0);
    }
    pid_ = -1;
    closeFd(out_);
    return result;
}

} // namespace zel
