// Time for intervals and time-outs: milliseconds that only move forward, from an arbitrary start.
// Behind an interface so that whatever runs "at least once a second" is tested to the millisecond.
#pragma once

#include <chrono>
#include <cstdint>

namespace zel {

class MonotonicClock {
  public:
    virtual ~MonotonicClock() = default;
    virtual std::int64_t nowMs() const = 0;
};

class SteadyClock final : public MonotonicClock {
  public:
    std::int64_t nowMs() const override {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
};

// A clock moved by hand, for tests.
class ManualClock final : public MonotonicClock {
  public:
    std::int64_t nowMs() const override { return now_; }
    void advance(std::int64_t ms) { now_ += ms; }
    void set(std::int64_t ms) { now_ = ms; }

  private:
    std::int64_t now_ = 0;
};

} // namespace zel
