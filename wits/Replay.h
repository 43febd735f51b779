// What the sender replays as WITS frames: the rows of a LAS file or the demo well's curves, each
// row a depth with the values of the curves the map sends. A row becomes one frame: the depth
// under the map's depth code, then each value under the code that feeds its curve.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/Status.h"
#include "wits/FrameText.h"
#include "wits/WitsMap.h"

namespace zel {

struct ReplayRow {
    double depth = 0;
    WitsValues values; // code, value; the depth is not among them
};

class ReplaySource {
  public:
    virtual ~ReplaySource() = default;
    // The next row; false at the end and on a read error (status() tells which).
    virtual bool next(ReplayRow& row) = 0;
    virtual Status status() const { return Status::success(); }
    // The curves sent, as "GAS as 0140, ROP as 0113".
    virtual std::string description() const = 0;
};

// The rows of the LAS file's log set (its default data set), indexed by its first curve. A
// curve is sent when its mnemonic is the extension of a curve of the map without the dot, in
// any case (GAS for .GAS); values equal to the file's NULL and values that are not numbers are
// left out of their frame, and rows whose depth is not a number are not sent. Refused when the
// file is not a LAS file or no curve of it is sent.
Status openLasReplay(const std::filesystem::path& file, const WitsMap& map,
                     std::unique_ptr<ReplaySource>& out);

// The demo well's curves, sample by sample from its top: ten rows a depth step. A curve is sent
// when the map feeds its extension; -999.25 samples are left out.
Status openDemoReplay(const WitsMap& map, std::unique_ptr<ReplaySource>& out);

// Frame text of a row.
void appendReplayFrame(std::string& out, const WitsMap& map, const ReplayRow& row);

} // namespace zel
