// Whether the log view follows the bit while a live feed runs, and where it scrolls to.
//
// The view follows the bit while the bit's step is on screen. When the bit nears the right edge
// (or has left the screen while following), the view scrolls so that the bit sits three quarters
// of the way across. The user has scrolled away when a scroll of the user's own leaves the bit's
// step off screen: following stops, and the view stays where the user put it. A scroll of the
// user's that brings the bit's step back on screen starts following again. Before the first
// depth has arrived there is nothing to leave, and following stays on.
#pragma once

#include <cstdint>
#include <optional>

namespace zel {

class LiveFollow {
  public:
    // A feed starts: the view follows.
    void start() {
        following_ = true;
        bit_.reset();
    }
    bool following() const { return following_; }

    // The bit is at this step (0 for the well's top step). Returns the scroll value the view must
    // take, or nothing when it stays.
    std::optional<std::int64_t> bitAt(std::int64_t bitStep, std::int64_t scroll, int visibleSteps,
                                      std::int64_t scrollMaximum);

    // The user scrolled to this value (not the follower's own scroll).
    void userScrolled(std::int64_t scroll, int visibleSteps);

  private:
    bool following_ = true;
    std::optional<std::int64_t> bit_;
};

} // namespace zel
