/*
 * Cuts each read at CR or LF and hands every whole line to line(), which keeps the frame state
 * from "&&" to "!!"; a line cut by the end of a read waits in carry_ until its end comes. A line
 * past kMaxLine is never held whole: the reader drops what it has, skips to the line's end and
 * counts it once through overlongLine.
 */
#include "wits/WitsReader.h"

namespace zel {
namespace {

bool isLineEnd(char c) {
    return c == '\n' || c == '\r';
}

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

} // namespace

void WitsReader::feed(std::string_view bytes, const FrameHandler& onFrame) {
    std::size_t pos = 0;
    const std::size_t n = bytes.size();
    while (pos < n) {
        std::size_t end = pos;
        while (end < n && !isLineEnd(bytes[end]))
            ++end;
        const std::string_view piece = bytes.substr(pos, end - pos);
        // No line end is left in this read. For example, 200 bytes carried plus 60 more passes
        // 256, so the carry is dropped and the rest of the line is skipped.
        if (end == n) { // the line goes on in the next read
            if (!overlong_ && carry_.size() + piece.size() > kMaxLine) {
                overlong_ = true;
                carry_.clear();
            }
            if (!overlong_)
                carry_.append(piece);
            return;
        }
        // A line that grew past the limit is counted once, here at its end, and its last piece is
        // ignored.
        if (overlong_) {
            overlong_ = false;
            overlongLine();
        } else if (!carry_.empty()) {
            carry_.append(piece);
            if (carry_.size() > kMaxLine)
                overlongLine();
            else
                line(carry_, onFrame);
            carry_.clear();
        } else if (piece.size() > kMaxLine) {
            overlongLine();
        } else {
            line(piece, onFrame);
        }
        pos = end + 1;
    }
}

void WitsReader::reset() {
    carry_.clear();
    overlong_ = false;
    if (inFrame_)
        ++counts_.framesDropped;
    inFrame_ = false;
    frameLines_ = 0;
    frame_.readings.clear();
}

void WitsReader::overlongLine() {
    if (inFrame_)
        ++counts_.garbledLines;
    else
        ++counts_.noiseLines;
}

void WitsReader::line(std::string_view text, const FrameHandler& onFrame) {
    text = trimBlanks(text);
    if (text.empty())
        return; // blank lines, and the LF of a CR LF
    if (text == "&&") {
        // A second "&&" before "!!" drops the open frame and begins a new one.
        if (inFrame_)
            ++counts_.framesDropped;
        inFrame_ = true;
        frameLines_ = 0;
        frame_.readings.clear();
        return;
    }
    if (!inFrame_) {
        ++counts_.noiseLines;
        return;
    }
    if (text == "!!") {
        inFrame_ = false;
        ++counts_.frames;
        onFrame(frame_);
        frame_.readings.clear();
        return;
    }
    // The markers are not counted. Once over the limit the frame is dropped, and its later lines
    // count as noise until the next "&&".
    if (++frameLines_ > kMaxFrameLines) {
        ++counts_.framesDropped;
        inFrame_ = false;
        frame_.readings.clear();
        return;
    }
    WitsReading r;
    if (parseWitsLine(text, r) == WitsLineKind::Garbled)
        ++counts_.garbledLines;
    else
        frame_.readings.push_back(r);
}

} // namespace zel
