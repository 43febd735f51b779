/*
 * Gives tests plain TCP over the loopback address. TcpConnection owns one socket descriptor; -1
 * means not open. A move hands the descriptor over and leaves the source not open, and destruction
 * closes it. TcpListener binds port 0 so the system picks a free port, then reads that port back.
 */
#include "platform/testing/LoopbackTcp.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zel::testing {
namespace {

sockaddr_in loopback(std::uint16_t port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port);
    return a;
}

bool readable(int fd, int timeoutMs) {
    pollfd p{fd, POLLIN, 0};
    // A closed connection (fd below 0) reports not readable at once, without calling poll or
    // waiting.
    return fd >= 0 && ::poll(&p, 1, timeoutMs) > 0;
}

} // namespace

TcpConnection::~TcpConnection() {
    close();
}

TcpConnection& TcpConnection::operator=(TcpConnection&& other) noexcept {
    // Without this check, a self-move would close the descriptor it is about to keep.
    if (this != &other) {
        close();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

TcpConnection TcpConnection::connectTo(std::uint16_t port, bool noDelay) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return TcpConnection();
    sockaddr_in a = loopback(port);
    // On failure the socket is closed here, so a refused connection leaks no descriptor.
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        return TcpConnection();
    }
    if (noDelay) {
        int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    }
    return TcpConnection(fd);
}

bool TcpConnection::waitReadable(int timeoutMs) const {
    return readable(fd_, timeoutMs);
}

long TcpConnection::read(char* into, std::size_t n) {
    for (;;) {
        const ssize_t got = ::read(fd_, into, n);
        // A read interrupted by a signal is retried. Any other error returns -1 to the caller.
        if (got < 0 && errno == EINTR)
            continue;
        return static_cast<long>(got);
    }
}

bool TcpConnection::writeAll(const char* data, std::size_t n) {
    while (n > 0) {
        // MSG_NOSIGNAL makes a vanished peer an error (false) instead of a SIGPIPE that would end
        // the test process.
        const ssize_t w = ::send(fd_, data, n, MSG_NOSIGNAL);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // send may take only part of the bytes; the loop continues from where it stopped.
        data += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

void TcpConnection::close() {
    if (fd_ >= 0)
        ::close(fd_);
    // Setting -1 makes close repeatable and the destructor's close harmless after a move or an
    // earlier close.
    fd_ = -1;
}

TcpListener::TcpListener() {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0)
        return;
    sockaddr_in a = loopback(0);
    socklen_t len = sizeof a;
    // On any failure port_ stays 0; the socket stays open until the destructor.
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd_, 4) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
        return;
    // Port 0 was bound, so getsockname gives the port the system actually assigned.
    port_ = ntohs(a.sin_port);
}

TcpListener::~TcpListener() {
    if (fd_ >= 0)
        ::close(fd_);
}

bool TcpListener::waitForConnection(int timeoutMs) const {
    return readable(fd_, timeoutMs);
}

TcpConnection TcpListener::accept() {
    // A failed accept4 returns -1, which gives a connection that is not open.
    return TcpConnection(::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC));
}

} // namespace zel::testing
