#include "wits/WitsReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zel {
namespace {

// Frames as text, "code=value;code=value", for comparing whole streams at once.
std::string show(const WitsFrame& f) {
    std::string s;
    for (const WitsReading& r : f.readings) {
        if (!s.empty())
            s += ";";
        s += std::to_string(r.code) + "=" + (r.isNumber ? std::to_string(r.value) : std::string("?"));
    }
    return s;
}

struct Collected {
    std::vector<std::string> frames;
    WitsReaderCounts counts;
};

Collected readInPieces(std::string_view bytes, const std::vector<std::size_t>& cuts) {
    WitsReader reader;
    Collected out;
    std::size_t from = 0;
    auto onFrame = [&](const WitsFrame& f) { out.frames.push_back(show(f)); };
    for (std::size_t cut : cuts) {
        reader.feed(bytes.substr(from, cut - from), onFrame);
        from = cut;
    }
    reader.feed(bytes.substr(from), onFrame);
    out.counts = reader.counts();
    return out;
}

// Two good frames with CR LF, one with LF and blank lines, noise between them, an "!!" without
// "&&", a frame cut short by the next "&&", a garbled line and a lone-CR frame.
const std::string kStream = "boot banner\r\n"
                            "&&\r\n01081000.5\r\n011312.5\r\n!!\r\n"
                            "!!\r\n"
                            "&&\n\n0108 1001\n\n0140 40\n!!\n"
                            "line noise \x7f\x01\r\n"
                            "&&\r\n01081002\r\n0113 9\r\n" // no "!!": dropped at the next "&&"
                            "&&\r\n01081003\r\n#garbage\r\n01400.25\r\n!!\r\n"
                            "&&\r0108 1004\r!!\r";

TEST(WitsReader, SplitsAStreamIntoFramesAndCountsWhatItSkips) {
    Collected c = readInPieces(kStream, {});
    const std::vector<std::string> want = {
        "108=1000.500000;113=12.500000",
        "108=1001.000000;140=40.000000",
        "108=1003.000000;140=0.250000",
        "108=1004.000000",
    };
    EXPECT_EQ(c.frames, want);
    EXPECT_EQ(c.counts.frames, 4u);
    EXPECT_EQ(c.counts.framesDropped, 1u);
    EXPECT_EQ(c.counts.garbledLines, 1u);
    EXPECT_EQ(c.counts.noiseLines, 3u); // the banner, the stray "!!", the noise line
}

TEST(WitsReader, TheSameFramesWhereverTheStreamIsCut) {
    const Collected whole = readInPieces(kStream, {});
    for (std::size_t cut = 1; cut < kStream.size(); ++cut) {
        Collected c = readInPieces(kStream, {cut});
        ASSERT_EQ(c.frames, whole.frames) << "cut at byte " << cut;
        ASSERT_EQ(c.counts.framesDropped, whole.counts.framesDropped) << cut;
        ASSERT_EQ(c.counts.garbledLines, whole.counts.garbledLines) << cut;
        ASSERT_EQ(c.counts.noiseLines, whole.counts.noiseLines) << cut;
    }
    std::vector<std::size_t> everyByte;
    for (std::size_t i = 1; i < kStream.size(); ++i)
        everyByte.push_back(i);
    Collected bytewise = readInPieces(kStream, everyByte);
    EXPECT_EQ(bytewise.frames, whole.frames);
    EXPECT_EQ(bytewise.counts.noiseLines, whole.counts.noiseLines);
}

TEST(WitsReader, LongLinesAreSkippedWithoutBeingHeld) {
    // A line longer than the limit inside a frame is one garbled line; the frame goes on.
    const std::string longValue = "0108" + std::string(WitsReader::kMaxLine * 4, '7');
    Collected c = readInPieces("&&\r\n" + longValue + "\r\n0140 5\r\n!!\r\n", {3, 100, 600});
    ASSERT_EQ(c.frames.size(), 1u);
    EXPECT_EQ(c.frames[0], "140=5.000000");
    EXPECT_EQ(c.counts.garbledLines, 1u);

    // Noise without any line end, read in small pieces, is passed over and a frame after it read.
    WitsReader reader;
    int frames = 0;
    for (int i = 0; i < 10000; ++i)
        reader.feed(std::string(64, 'x'), [&](const WitsFrame&) { ++frames; });
    reader.feed("\n&&\n01081\n!!\n", [&](const WitsFrame&) { ++frames; });
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(reader.counts().noiseLines, 1u);
}

TEST(WitsReader, AFrameOfTooManyLinesIsDropped) {
    std::string s = "&&\n";
    for (std::size_t i = 0; i <= WitsReader::kMaxFrameLines; ++i)
        s += "01401\n";
    s += "!!\n&&\n01082\n!!\n";
    Collected c = readInPieces(s, {});
    EXPECT_EQ(c.frames, std::vector<std::string>{"108=2.000000"});
    EXPECT_EQ(c.counts.framesDropped, 1u);
}

TEST(WitsReader, ResetForgetsAPartialFrame) {
    WitsReader reader;
    std::vector<std::string> frames;
    auto onFrame = [&](const WitsFrame& f) { frames.push_back(show(f)); };
    reader.feed("&&\r\n01081000\r\n0113 1", onFrame);
    reader.reset(); // the link was lost: what came so far must not join what comes next
    reader.feed("2\r\n!!\r\n&&\r\n01081001\r\n!!\r\n", onFrame);
    EXPECT_EQ(frames, std::vector<std::string>{"108=1001.000000"});
    EXPECT_EQ(reader.counts().framesDropped, 1u);
    EXPECT_EQ(reader.counts().noiseLines, 2u); // "2" and the "!!" after it
}

} // namespace
} // namespace zel
