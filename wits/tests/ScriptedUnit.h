// A mud-logging unit played by a test: it listens on 127.0.0.1 at a port the system chooses,
// accepts the feed's connection and sends frames from a thread of its own, so that frames arrive
// while the window's thread is busy (a rewrite, a modal window).
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "platform/testing/LoopbackTcp.h"

namespace zel::testing {

class ScriptedUnit {
  public:
    ScriptedUnit();
    ~ScriptedUnit();
    ScriptedUnit(const ScriptedUnit&) = delete;
    ScriptedUnit& operator=(const ScriptedUnit&) = delete;

    int port() const { return listener_.port(); }
    // Accepts the connection (the first time) and sends each text, one every intervalMs; returns
    // at once. A play waits for the one before it.
    void play(std::vector<std::string> texts, int intervalMs = 0);
    // Waits for the last play to end; false when it failed (no connection within 10 s, a send
    // failed).
    bool finish();
    // Plays have sent everything given so far.
    bool idle() const { return !busy_; }
    // Waits up to timeoutMs for the feed to close the connection.
    bool closedByFeed(int timeoutMs);

  private:
    TcpListener listener_;
    TcpConnection conn_;
    std::thread thread_;
    std::atomic<bool> busy_{false};
    std::atomic<bool> ok_{true};
};

} // namespace zel::testing
