// TCP on 127.0.0.1 for tests and benchmarks that stand in for the program's peer: a listener on a
// port the system picks, and connections whose reads wait only as long as they are told.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zel::testing {

class TcpConnection {
  public:
    TcpConnection() = default;
    ~TcpConnection();
    TcpConnection(TcpConnection&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    TcpConnection& operator=(TcpConnection&& other) noexcept;
    TcpConnection(const TcpConnection&) = delete;
    TcpConnection& operator=(const TcpConnection&) = delete;

    // A connection to 127.0.0.1:port; not open when it is refused. noDelay sends small writes at once.
    static TcpConnection connectTo(std::uint16_t port, bool noDelay = false);

    bool open() const { return fd_ >= 0; }
    // Whether bytes (or the end) are there to read within timeoutMs.
    bool waitReadable(int timeoutMs) const;
    // Reads what is there, up to n bytes: 0 at the end, -1 on an error.
    long read(char* into, std::size_t n);
    // Writes all n bytes; false when the connection refuses them.
    bool writeAll(const char* data, std::size_t n);
    void close();

  private:
    friend class TcpListener;
    explicit TcpConnection(int fd) : fd_(fd) {}
    int fd_ = -1;
};

class TcpListener {
  public:
    // Listens on 127.0.0.1 at a free port; port() is 0 when it cannot.
    TcpListener();
    ~TcpListener();
    TcpListener(const TcpListener&) = delete;
    TcpListener& operator=(const TcpListener&) = delete;

    std::uint16_t port() const { return port_; }
    // Whether a connection waits to be accepted within timeoutMs.
    bool waitForConnection(int timeoutMs) const;
    TcpConnection accept();

  private:
    int fd_ = -1;
    std::uint16_t port_ = 0;
};

} // namespace zel::testing
