// Splits a WITS level 0 byte stream into frames, whatever pieces the transport delivers: a frame
// split across reads, several frames in one read, lines ended by CR LF, LF or a lone CR, blank
// lines, and noise between frames. A frame is the lines from a line "&&" to a line "!!".
// Nothing the stream holds stops the reader; what it skips is counted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "wits/WitsLine.h"

namespace zel {

struct WitsFrame {
    std::vector<WitsReading> readings; // in the order of the frame's lines
};

struct WitsReaderCounts {
    std::uint64_t frames = 0;        // complete frames handed on
    std::uint64_t framesDropped = 0; // frames without "!!" (another "&&" came, or far too long)
    std::uint64_t garbledLines = 0;  // lines inside a frame without a code
    std::uint64_t noiseLines = 0;    // lines outside any frame, "!!" without "&&" among them
};

class WitsReader {
  public:
    // Longest line kept; a longer one is garbled (inside a frame) or noise, and is passed over
    // up to its end without being held.
    static constexpr std::size_t kMaxLine = 256;
    // A frame of more lines is dropped: a unit's frames hold a few dozen.
    static constexpr std::size_t kMaxFrameLines = 2048;

    using FrameHandler = std::function<void(const WitsFrame&)>;

    // Reads the bytes and hands each frame completed by them to onFrame; the frame is valid
    // during the call only.
    void feed(std::string_view bytes, const FrameHandler& onFrame);
    // Forgets a partial line and frame, as when the link is lost: the bytes of the next
    // connection never complete a frame begun on the last.
    void reset();

    const WitsReaderCounts& counts() const { return counts_; }
    bool inFrame() const { return inFrame_; }

  private:
    void line(std::string_view text, const FrameHandler& onFrame);
    void overlongLine();

    std::string carry_;     // the start of a line cut by the end of a read
    bool overlong_ = false; // passing over the rest of a line longer than kMaxLine
    bool inFrame_ = false;
    std::size_t frameLines_ = 0;
    WitsFrame frame_;
    WitsReaderCounts counts_;
};

} // namespace zel
