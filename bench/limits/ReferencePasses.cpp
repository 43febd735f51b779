/*
 * Gives the benchmarks two baselines for LAS files and a byte comparison. forEachLine reads a file
 * in 4 MiB blocks and hands out each line. fromCharsPass and the FormatPass constructor both walk
 * those lines, using opensData to track whether the current section holds data and isDelimiter to
 * split data lines into fields. fromCharsPass only counts and sums the parsed numbers, while
 * FormatPass records each line as runs of literal bytes and number pieces that writeTo formats
 * back through a buffer of the same size. sameBytes lets the caller check the rewritten file
 * against the one read.
 */
#include "bench/limits/ReferencePasses.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace zel::bench {

namespace {

// Block size for reading and writing: 4 << 20 is 4,194,304 bytes, and no single line may fill it.
constexpr std::size_t kBlock = 4 << 20;

// '\r' counts as a delimiter because forEachLine strips only the '\n', so without it the last
// field of a CRLF line would end with a carriage return.
bool isDelimiter(char c) {
    return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n';
}

// A section line ("~…") says whether the lines after it are data.
bool opensData(std::string_view line) {
    // The second character decides the "~A" case, so "~ASCII" and "~a" open data, while "~Curve"
    // goes on to the search below.
    if (line.size() >= 2 && (line[1] == 'A' || line[1] == 'a'))
        return true;
    // Looks for '_' followed by a D and an A in either case, at a position with at least five
    // characters from it; "~Log_Data" matches at its '_'.
    for (std::size_t i = 0; i + 5 <= line.size(); ++i)
        if ((line[i] == '_') && (line[i + 1] == 'D' || line[i + 1] == 'd') &&
            (line[i + 2] == 'A' || line[i + 2] == 'a'))
            return true;
    return false;
}

// Owns an open C stream: the constructor throws if fopen fails, so the destructor always has a
// stream to close.
struct File {
    std::FILE* f;
    File(const std::filesystem::path& p, const char* mode) : f(std::fopen(p.c_str(), mode)) {
        if (!f)
            throw std::runtime_error("cannot open " + p.string());
    }
    ~File() { std::fclose(f); }
};

// Calls `line` with every line of the file (without its end), read in blocks.
template <typename F> void forEachLine(const std::filesystem::path& path, F&& line) {
    File in(path, "rb");
    std::unique_ptr<char[]> buffer(new char[kBlock]);
    // Bytes of an unfinished line moved to the front of the buffer; the next read appends after
    // them.
    std::size_t kept = 0;
    for (;;) {
        const std::size_t got = std::fread(buffer.get() + kept, 1, kBlock - kept, in.f);
        const std::size_t size = kept + got;
        const char* at = buffer.get();
        const char* end = buffer.get() + size;
        // Each '\n' ends a line; the view excludes the newline and points into the buffer, so it
        // is only valid during the call.
        while (const char* nl = static_cast<const char*>(std::memchr(at, '\n', end - at))) {
            line(std::string_view(at, nl - at));
            at = nl + 1;
        }
        kept = end - at;
        // A read of zero bytes ends the loop, and an unterminated final line is still delivered.
        if (got == 0) {
            if (kept)
                line(std::string_view(at, kept));
            return;
        }
        // The whole block holds one line with no newline, so there is no room left to read into.
        if (kept == kBlock)
            throw std::runtime_error("a line longer than the block");
        // Example: with 100 bytes after the last newline, those bytes move to offset 0 and the
        // next fread asks for kBlock - 100 bytes.
        std::memmove(buffer.get(), at, kept);
    }
}

} // namespace

ParsePass fromCharsPass(const std::filesystem::path& file) {
    ParsePass pass;
    bool data = false;
    forEachLine(file, [&](std::string_view line) {
        if (!line.empty() && line[0] == '~') {
            data = opensData(line);
            return;
        }
        if (!data)
            return;
        const char* p = line.data();
        const char* end = p + line.size();
        while (p < end) {
            while (p < end && isDelimiter(*p))
                ++p;
            if (p == end)
                break;
            double v = 0;
            // A field that only begins with a number, like "12abc", still adds 12; a field
            // from_chars rejects, such as a quoted text, adds nothing.
            auto [next, ec] = std::from_chars(p, end, v);
            if (ec == std::errc()) {
                pass.sum += v;
                ++pass.values;
                p = next;
            }
            // Skips what is left of the field, so a failed or partial parse resumes at the next
            // delimiter.
            while (p < end && !isDelimiter(*p))
                ++p;
        }
    });
    return pass;
}

FormatPass::FormatPass(const std::filesystem::path& written) {
    // Appends bytes to literals_ and extends the last piece when it is a literal ending exactly at
    // the end of literals_, so consecutive literal runs become one piece.
    auto literal = [&](std::string_view bytes) {
        if (bytes.empty())
            return;
        if (!pieces_.empty() && pieces_.back().literalLength &&
            pieces_.back().literalAt + pieces_.back().literalLength == literals_.size())
            pieces_.back().literalLength += static_cast<std::uint32_t>(bytes.size());
        else
            pieces_.push_back({0, static_cast<std::uint32_t>(literals_.size()),
                               static_cast<std::uint32_t>(bytes.size()), 0});
        literals_.append(bytes);
    };
    bool data = false;
    forEachLine(written, [&](std::string_view line) {
        if (!line.empty() && line[0] == '~')
            data = opensData(line);
        // Lines outside data sections, and the section lines themselves, are kept whole, with
        // their newline, as literal bytes.
        if (!data || line[0] == '~') {
            literal(line);
            literal("\n");
            return;
        }
        std::size_t i = 0;
        while (i < line.size()) {
            std::size_t start = i;
            while (i < line.size() && isDelimiter(line[i]))
                ++i;
            literal(line.substr(start, i - start));
            start = i;
            while (i < line.size() && !isDelimiter(line[i]))
                ++i;
            const std::string_view field = line.substr(start, i - start);
            // A number is kept as a number only when writing it back gives the same bytes.
            double v = 0;
            auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), v);
            const std::size_t dot = field.find('.');
            const int decimals = dot == std::string_view::npos ? 0 : static_cast<int>(field.size() - dot - 1);
            char again[64];
            // The number must span the whole field and then print back to it: "1.50" has two
            // decimals and gives "1.50", while "1e3" gives "1000" and ".5" gives "0.5", so those
            // two stay literal.
            bool number = ec == std::errc() && end == field.data() + field.size();
            if (number) {
                auto r = std::to_chars(again, again + sizeof again, v, std::chars_format::fixed, decimals);
                number = std::string_view(again, r.ptr - again) == field;
            }
            if (number) {
                pieces_.push_back({v, 0, 0, decimals});
                ++numbers_;
            } else {
                literal(field);
            }
        }
        literal("\n");
    });
    // Piece offsets and lengths are 32-bit, so literal text beyond UINT32_MAX bytes could not be
    // addressed.
    if (literals_.size() > UINT32_MAX)
        throw std::runtime_error("file too large for the reference pass");
}

void FormatPass::writeTo(const std::filesystem::path& out) const {
    File f(out, "wb");
    std::unique_ptr<char[]> buffer(new char[kBlock]);
    char* at = buffer.get();
    // Keeps 64 bytes of headroom past limit: after each flush at is below limit, so one to_chars
    // of up to 64 characters always fits.
    char* const limit = buffer.get() + kBlock - 64;
    for (const Piece& p : pieces_) {
        if (p.literalLength) {
            const char* src = literals_.data() + p.literalAt;
            std::size_t left = p.literalLength;
            while (left) {
                // Copies no more than the space left up to the real end of the buffer and flushes
                // whenever at reaches limit, so long literals go out in chunks.
                const std::size_t n = std::min<std::size_t>(left, limit + 64 - at);
                std::memcpy(at, src, n);
                at += n, src += n, left -= n;
                if (at >= limit) {
                    std::fwrite(buffer.get(), 1, at - buffer.get(), f.f);
                    at = buffer.get();
                }
            }
        } else {
            at = std::to_chars(at, at + 64, p.value, std::chars_format::fixed, p.decimals).ptr;
        }
        if (at >= limit) {
            std::fwrite(buffer.get(), 1, at - buffer.get(), f.f);
            at = buffer.get();
        }
    }
    std::fwrite(buffer.get(), 1, at - buffer.get(), f.f);
}

bool sameBytes(const std::filesystem::path& a, const std::filesystem::path& b) {
    File fa(a, "rb"), fb(b, "rb");
    // Both files are read in 1 MiB chunks in step. A differing chunk length or content returns
    // false, and two empty reads at once mean the files are equal, including two empty files.
    std::unique_ptr<char[]> x(new char[1 << 20]), y(new char[1 << 20]);
    for (;;) {
        const std::size_t n = std::fread(x.get(), 1, 1 << 20, fa.f);
        const std::size_t m = std::fread(y.get(), 1, 1 << 20, fb.f);
        if (n != m || std::memcmp(x.get(), y.get(), n) != 0)
            return false;
        if (n == 0)
            return true;
    }
}

} // namespace zel::bench
