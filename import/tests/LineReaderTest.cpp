/*
 * Checks LineReader, which pulls bytes from a ByteSource and hands out one line per next call as a
 * string_view without its line end. LF, CR and CRLF each end a line. A line is whole even when it
 * spans buffer refills. Reading stops with an error at an overlong line or one holding a NUL byte.
 * TrickleSource feeds one byte per read so that every case also runs with each byte on a read
 * boundary.
 */
#include "import/LineReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zel {
namespace {

// Copies each view into a string before the next call, then stops when next returns false.
std::vector<std::string> allLines(LineReader& in) {
    std::vector<std::string> lines;
    std::string_view l;
    while (in.next(l))
        lines.emplace_back(l);
    return lines;
}

// A final line end adds no empty line after it. "\r\n" alone is one empty line, and empty input
// gives none.
TEST(LineReader, SplitsOnEveryKindOfLineEnd) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r\nc\n", {"a", "b", "c"}},
        {"a\n\nb\n", {"a", "", "b"}},
        {"", {}},
        {"\r\n", {""}},
    };
    for (const Case& c : cases) {
        MemorySource src(c.bytes);
        LineReader in(src);
        EXPECT_EQ(allLines(in), c.lines) << c.bytes;
        EXPECT_TRUE(in.error().ok());
        // consumed counts every byte taken, line ends included.
        EXPECT_EQ(in.consumed(), c.bytes.size());
    }
}

// A source that hands out one byte per read, so every line end falls on a buffer boundary.
class TrickleSource : public ByteSource {
  public:
    explicit TrickleSource(std::string s) : s_(std::move(s)) {}
    // Ignores the size asked for: it gives at most one byte, and 0 once all are out, which ends
    // the input.
    std::size_t read(char* into, std::size_t) override {
        if (pos_ == s_.size())
            return 0;
        *into = s_[pos_++];
        return 1;
    }
    std::optional<std::uint64_t> length() const override { return s_.size(); }

  private:
    std::string s_;
    std::size_t pos_ = 0;
};

// The CR and LF of each CRLF come in separate reads, yet they must end one line, not two;
// lineNumber is 3 after three lines.
TEST(LineReader, CrLfSplitAcrossReadsIsOneLineEnd) {
    TrickleSource src("one\r\ntwo\rthree\r\n");
    LineReader in(src);
    EXPECT_EQ(allLines(in), (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(in.lineNumber(), 3);
}

TEST(LineReader, LinesLongerThanTheBufferAreWhole) {
    std::string big(700000, 'x');
    std::string bytes = "a\n" + big + "\nb";
    MemorySource src(bytes);
    LineReader in(src);
    EXPECT_EQ(allLines(in), (std::vector<std::string>{"a", big, "b"}));
}

// On either error, the lines before the bad one are returned and nothing from it onward. The
// message names the line number and the limit passed to the constructor.
TEST(LineReader, RefusesOverlongLinesAndBinaryData) {
    {
        std::string bytes = "ok\n" + std::string(5000, '1') + "\nmore\n";
        MemorySource src(bytes);
        LineReader in(src, 4096);
        EXPECT_EQ(allLines(in), std::vector<std::string>{"ok"});
        EXPECT_NE(in.error().message().find("Line 2 is longer than 4096"), std::string::npos)
            << in.error().message();
    }
    {
        // The explicit length 8 keeps the embedded NUL, which a plain C-string constructor would
        // cut off at.
        std::string bytes("a\nb\0c\nd\n", 8);
        MemorySource src(bytes);
        LineReader in(src);
        EXPECT_EQ(allLines(in), std::vector<std::string>{"a"});
        EXPECT_NE(in.error().message().find("Line 2 holds NUL bytes: the file is binary or UTF-16 text"),
                  std::string::npos);
    }
}

// A line end or a NUL byte at every position of lines longer than the sixteen bytes looked at
// at once, and across refills of the buffer.
TEST(LineReader, FindsLineEndsAndNulBytesAtEveryPosition) {
    const std::string line(40, 'x');
    // Every split point is tried: at 0 the first part is empty and must still come back as an
    // empty line.
    for (std::size_t at = 0; at < line.size(); ++at) {
        for (const char* end : {"\n", "\r", "\r\n"}) {
            std::string a = line.substr(0, at), b = line.substr(at);
            std::string bytes = "first\n" + a + end + b + "\n";
            MemorySource src(bytes);
            LineReader in(src);
            EXPECT_EQ(allLines(in), (std::vector<std::string>{"first", a, b})) << at;
            TrickleSource slow(bytes);
            LineReader inSlow(slow);
            EXPECT_EQ(allLines(inSlow), (std::vector<std::string>{"first", a, b})) << at;
        }
        std::string bad = line;
        bad[at] = '\0';
        // The second input has no final line end, so a NUL must also be caught in a last,
        // unterminated line.
        for (const std::string& bytes : {"first\n" + bad + "\nlast\n", "first\n" + bad}) {
            MemorySource src(bytes);
            LineReader in(src);
            EXPECT_EQ(allLines(in), std::vector<std::string>{"first"}) << at;
            EXPECT_EQ(in.error().message(), "Line 2 holds NUL bytes: the file is binary or UTF-16 text")
                << at;
        }
    }
}

// After "1" is read, the "\n" of the blank line is still unread, so the reader is not yet
// exhausted.
TEST(LineReader, ExhaustedOnlyWhenNoByteIsLeft) {
    MemorySource src("1\n\n");
    LineReader in(src);
    std::string_view l;
    ASSERT_TRUE(in.next(l));
    EXPECT_FALSE(in.exhausted()); // the blank line is still there
    ASSERT_TRUE(in.next(l));
    EXPECT_TRUE(in.exhausted());
}

} // namespace
} // namespace zel
