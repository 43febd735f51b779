// Programs the transport tests start: their own command line (platform/testing/TestProcess.h) and
// a serial cable made of two pseudo-terminals.
#pragma once

#include <memory>
#include <string>

#include "platform/testing/TestProcess.h"

namespace zel::testing {

// A pair of connected pseudo-terminals made by socat, as a null-modem cable between two serial
// ports; ended with the object.
class SerialPair {
  public:
    explicit SerialPair(const std::string& dir);
    ~SerialPair();
    bool ready() const { return ready_; }
    std::string a, b; // the two device paths

  private:
    std::unique_ptr<Process> socat_;
    bool ready_ = false;
};

} // namespace zel::testing
