/*
 * Plays a fake unit's sends on one thread at a time: play() joins the previous thread before it
 * starts the next one. The connection is accepted once and kept for later plays. busy_ and ok_ are
 * written by that thread and read by the test's thread.
 */
#include "wits/tests/ScriptedUnit.h"

#include <chrono>

namespace zel::testing {

ScriptedUnit::ScriptedUnit() = default;

ScriptedUnit::~ScriptedUnit() {
    finish();
}

void ScriptedUnit::play(std::vector<std::string> texts, int intervalMs) {
    finish();
    busy_ = true;
    // The texts are moved into the lambda, so the caller's vector may go away at once.
    thread_ = std::thread([this, texts = std::move(texts), intervalMs] {
        if (!conn_.open()) {
            // Only the first play accepts, and waits 10 s for the feed; later plays reuse conn_.
            if (!listener_.waitForConnection(10000)) {
                ok_ = false;
                busy_ = false;
                return;
            }
            conn_ = listener_.accept();
        }
        for (const std::string& t : texts) {
            if (!conn_.open() || !conn_.writeAll(t.data(), t.size())) {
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
    if (!conn_.open())
        return false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    char buf[256];
    // The unit sends nothing here, so a read of zero or less after the socket turns readable means
    // the feed closed it; any data the feed sends is read and dropped.
    while (std::chrono::steady_clock::now() < end)
        if (conn_.waitReadable(50) && conn_.read(buf, sizeof buf) <= 0)
            return true;
    return false;
}

} // namespace zel::testing
