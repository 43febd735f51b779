// The waits between attempts to restore a lost link: 1 s, then twice the last, at most 30 s,
// back to 1 s once a link has been made.
#pragma once

#include <algorithm>

namespace zel {

class Backoff {
  public:
    static constexpr int kFirstMs = 1000;
    static constexpr int kLongestMs = 30000;

    // The wait before the next attempt.
    int next() {
        const int wait = next_;
        next_ = std::min(next_ * 2, kLongestMs);
        return wait;
    }
    void reset() { next_ = kFirstMs; }

  private:
    int next_ = kFirstMs;
};

} // namespace zel
