// Progress of long work: the GUI shows the hourglass pointer, a bar and a status text;
// command-line tools and tests pass nothing or a recorder.
#pragma once

#include <string>

namespace zel {

class ProgressSink {
  public:
    virtual ~ProgressSink() = default;
    virtual void busy(bool on) = 0; // hourglass pointer
    virtual void progress(long value, long maximum) = 0;
    virtual void status(const std::string& text) = 0;
    // Lets the window repaint during long work; true when the user asked to stop.
    virtual bool keepResponsive() { return false; }
};

// Shows the hourglass for the lifetime of the object; a null sink is allowed.
class BusyScope {
  public:
    explicit BusyScope(ProgressSink* sink) : sink_(sink) {
        if (sink_)
            sink_->busy(true);
    }
    ~BusyScope() {
        if (sink_)
            sink_->busy(false);
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

  private:
    ProgressSink* sink_;
};

} // namespace zel
