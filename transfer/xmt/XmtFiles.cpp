/*
 * Helpers shared by sending and receiving a transmission. They name the files after the open
 * well's data file and turn a depth interval into a first step and a step count of the well. They
 * also encode the 8-byte header that carries the interval, format depths for user messages, and
 * list, remove or copy the ".xmt" files of the send and receive folders.
 */
#include "transfer/xmt/XmtFiles.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "platform/FileSystem.h"
#include "session/numbers/Rounding.h"
#include "wellstore/FileIO.h"
#include "wellstore/WellRules.h"
#include "wellstore/WellSession.h"

namespace zel {

std::string xmtRoot(const WellSession& session) {
    return session.dataPath.filename().string();
}

XmtInterval xmtInterval(double from, double to, double top, double step) {
    XmtInterval iv;
    iv.from = from;
    iv.to = to;
    // A non-positive step leaves firstStep and steps at zero, so the interval covers no records.
    if (step <= 0)
        return iv;
    iv.firstStep = std::llround((from - top) / step);
    // Half a step of slack lets a to-depth that sits a little off the grid still count. Example:
    // top 1000, step 0.5, from 1010, to 1012 gives firstStep 20 and span 4.5, hence 5 steps: 1010,
    // 1010.5, …, 1012.
    double span = (to + step / 2 - from) / step;
    // A to-depth more than half a step above the from-depth gives a negative span and 0 steps.
    iv.steps = span < 0 ? 0 : static_cast<std::int64_t>(std::floor(span)) + 1;
    return iv;
}

bool intervalInsideWell(double from, double to, double top, double bottom) {
    return from >= top && from < bottom && to > top && to <= bottom;
}

Bytes encodeXmtHeader(float from, float to) {
    // The from-depth is at offset 0 and the to-depth at offset 4. decodeXmtHeader reads the same 8
    // bytes, so callers check the size first.
    Bytes b(xmt::kHeaderSize);
    putF32(b.data(), from);
    putF32(b.data() + 4, to);
    return b;
}

void decodeXmtHeader(const Bytes& b, float& from, float& to) {
    from = getF32(b.data());
    to = getF32(b.data() + 4);
}

std::string messageDepth(double depth) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.7g", decimalValue(static_cast<float>(depth)));
    std::string s = buf;
    // A negative depth gets no leading blank.
    return depth < 0 ? s : " " + s;
}

std::string extendMessage(float from, float to, const std::string& kindWord) {
    // kindWord is inserted with no blanks of its own, so it must carry them on both sides.
    return "please extend database down to " + messageDepth(to) + " or \ncreate a" + kindWord + "from " +
           messageDepth(from) + " to " + messageDepth(to);
}

bool endsWithIgnoringCase(std::string_view name, std::string_view suffix) {
    if (name.size() < suffix.size())
        return false;
    return std::equal(suffix.begin(), suffix.end(), name.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                      [](char a, char b) {
                          // Bytes are cast to unsigned char before tolower, because passing a
                          // negative char to tolower is undefined.
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}

Status listXmtFiles(FileSystem& fs, const std::filesystem::path& dir, std::vector<std::string>& names) {
    names.clear();
    // A missing folder lists nothing rather than failing.
    if (!fs.isDirectory(dir))
        return Status::success();
    std::vector<std::string> all;
    if (Status s = fs.children(dir, all); !s)
        return s;
    for (const std::string& n : all)
        if (endsWithIgnoringCase(n, ".xmt") && fs.isFile(dir / n))
            names.push_back(n);
    // Sorting fixes the order, which the print order of received reports depends on.
    std::sort(names.begin(), names.end());
    return Status::success();
}

Status removeXmtFiles(FileSystem& fs, const std::filesystem::path& dir) {
    std::vector<std::string> names;
    if (Status s = listXmtFiles(fs, dir, names); !s)
        return s;
    // Stops at the first failed removal; files removed before it stay removed.
    for (const std::string& n : names)
        if (Status s = fs.remove(dir / n); !s)
            return s;
    return Status::success();
}

Status copyFileWhole(const std::filesystem::path& from, const std::filesystem::path& to) {
    Bytes b;
    if (Status s = fileio::readWhole(from, b); !s)
        return s;
    return fileio::writeWhole(to, b);
}

} // namespace zel
