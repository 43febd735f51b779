#include "wits/tests/ScriptedUnit.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zel::testing {

ScriptedUnit::ScriptedUnit() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t len = sizeof a;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        ::listen(listener_, 4) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
        return;
    port_ = ntohs(a.sin_port);
}

ScriptedUnit::~ScriptedUnit() {
    finish();
    if (conn_ >= 0)
        ::close(conn_);
    if (listener_ >= 0)
        ::close(listener_);
}

void ScriptedUnit::play(std::vector<std::string> texts, int intervalMs) {
    finish();
    busy_ = true;
    thread_ = std::thread([this, texts = std::move(texts), intervalMs] {
        if (conn_ < 0) {
            pollfd p{listener_, POLLIN, 0};
            if (::poll(&p, 1, 10000) != 1) {
                ok_ = false;
                busy_ = false;
                return;
            }
            conn_ = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        }
        for (const std::string& t : texts) {
            if (conn_ < 0 ||
                ::send(conn_, t.data(), t.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(t.size())) {
                ok_ = false;
                break;
            }
            if (intervalMs > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(intervalMs));
        }
        busy_ = false;
    });
}

bool ScriptedUnit::finish() {
    if (thread_.joinable())
        thread_.join();
    return ok_;
}

bool ScriptedUnit::closedByFeed(int timeoutMs) {
    finish();
    if (conn_ < 0)
        return false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    char buf[256];
    while (std::chrono::steady_clock::now() < end) {
        pollfd p{conn_, POLLIN, 0};
        if (::poll(&p, 1, 50) == 1) {
            const ssize_t n = ::recv(conn_, buf, sizeof buf, 0);
            if (n <= 0)
                return true;
        }
    }
    return false;
}

} // namespace zel::testing
