/*
 * Supplies bytes from memory or from a file through ByteSource, and LineReader splits them into
 * lines. LineReader keeps a buffer of at least 256 KiB and refills it by moving the unread tail to
 * the front, then hands out views into that buffer. Because fill() moves the bytes or resizes the
 * buffer, a returned view is valid only until the next call. Errors stick: once error_ is set,
 * next() returns false.
 */
#include "import/LineReader.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zel {

namespace {
// The initial buffer size; fill() doubles it only when one unfinished line fills the whole buffer.
constexpr std::size_t kChunk = 256 * 1024;

bool breakOrNul(char c) {
    return c == '\n' || c == '\r' || c == '\0';
}

// The first LF, CR or NUL in [p, end), or end: one pass over the bytes finds the line's end and
// any NUL in it, sixteen bytes at a time where the machine has SSE2.
const char* findBreakOrNul(const char* p, const char* end) {
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r'), nul = _mm_setzero_si128();
    for (; end - p >= 16; p += 16) {
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i hit =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(b, lf), _mm_cmpeq_epi8(b, cr)), _mm_cmpeq_epi8(b, nul));
        // Bit j of the movemask is set when byte j matched, so countr_zero gives the offset of the
        // first hit; mask 0b1000 means byte 3.
        if (const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hit)))
            return p + std::countr_zero(mask);
    }
#endif
    // A scalar pass covers the last fewer than sixteen bytes, or the whole range when SSE2 is not
    // available.
    while (p < end && !breakOrNul(*p))
        ++p;
    return p;
}

} // namespace

std::size_t MemorySource::read(char* into, std::size_t n) {
    // The copy is clamped to what is left, so a read past the end returns 0.
    std::size_t k = std::min(n, bytes_.size() - pos_);
    if (k)
        std::memcpy(into, bytes_.data() + pos_, k);
    pos_ += k;
    return k;
}

FileSource::FileSource(FileSystem& fs, const std::filesystem::path& path) {
    // When the path is missing or is not a regular file, file_ stays null: isOpen() is false,
    // read() returns 0 and failed() is true.
    if (!fs.isFile(path) || !fs.open(path, OpenMode::Read, file_))
        return;
    std::uint64_t n = 0;
    // If the size cannot be read, length_ stays empty and progress has no total.
    if (file_->size(n))
        length_ = n;
}

std::size_t FileSource::read(char* into, std::size_t n) {
    if (!file_ || failed_)
        return 0;
    std::size_t got = 0;
    if (!file_->readAt(position_, n, reinterpret_cast<std::uint8_t*>(into), got)) {
        failed_ = true;
        return 0;
    }
    position_ += got;
    return got;
}

bool FileSource::rewind() {
    if (!file_)
        return false;
    failed_ = false;
    position_ = 0;
    return true;
}

LineReader::LineReader(ByteSource& source, std::size_t maxLine) : source_(source), maxLine_(maxLine) {
    buf_.resize(kChunk);
}

bool LineReader::fill() {
    if (eof_)
        return false;
    // Moves the unread bytes to the front so pos_ becomes 0; next() therefore keeps offsets
    // relative to pos_ across a fill.
    if (pos_ > 0) {
        std::memmove(buf_.data(), buf_.data() + pos_, end_ - pos_);
        end_ -= pos_;
        pos_ = 0;
    }
    // The buffer grows only when it is full of one unfinished line; a 300 KiB line in a 256 KiB
    // buffer doubles it to 512 KiB.
    if (end_ == buf_.size())
        buf_.resize(buf_.size() * 2);
    std::size_t got = source_.read(buf_.data() + end_, buf_.size() - end_);
    if (got == 0) {
        eof_ = true;
        // A zero read marks the end. If the source failed, the end becomes an error naming the
        // line about to be read.
        if (source_.failed())
            error_ = Status::ioError("Cannot read the file (line " + std::to_string(line_ + 1) + ")");
        return false;
    }
    end_ += got;
    return true;
}

bool LineReader::exhausted() {
    // Reads ahead while the buffer is empty, so the answer reflects the source and not just the
    // buffer.
    while (pos_ == end_ && !eof_ && error_.ok())
        fill();
    return pos_ == end_;
}

bool LineReader::next(std::string_view& line) {
    if (!error_.ok())
        return false;
    std::size_t scanFrom = pos_;
    bool nul = false; // a NUL byte among the line's bytes scanned so far
    for (;;) {
        const char* base = buf_.data();
        const char* stop = findBreakOrNul(base + scanFrom, base + end_);
        // A NUL also stops the scan. It is noted and skipped so the real line end is still found,
        // and the line is rejected only after it has been counted.
        while (stop < base + end_ && *stop == '\0') {
            nul = true;
            stop = findBreakOrNul(stop + 1, base + end_);
        }
        std::size_t i = static_cast<std::size_t>(stop - base);
        bool haveEnd = i < end_;
        // A CR at the very end of the buffer may be the first half of CR LF.
        if (haveEnd && base[i] == '\r' && i + 1 == end_ && !eof_)
            haveEnd = false;
        if (!haveEnd && !eof_) {
            // Checked before reading more, so an endless line stops at about maxLine_ bytes
            // instead of growing the buffer without bound.
            if (i - pos_ > maxLine_) {
                error_ = Status::corruption("Line " + std::to_string(line_ + 1) + " is longer than " +
                                            std::to_string(maxLine_) + " characters");
                return false;
            }
            std::size_t offset = i - pos_;
            if (fill()) {
                // The scan resumes where it stopped, rebased because fill() moved the line to the
                // front of the buffer.
                scanFrom = pos_ + offset;
                continue;
            }
            if (!error_.ok())
                return false;
            scanFrom = pos_ + offset;
            continue; // at the end now: the rest is the last line
        }
        // Nothing is left at all. A last line without a line end still gets returned below.
        if (!haveEnd && pos_ == end_)
            return false; // nothing left
        std::size_t len = i - pos_;
        if (len > maxLine_) {
            error_ = Status::corruption("Line " + std::to_string(line_ + 1) + " is longer than " +
                                        std::to_string(maxLine_) + " characters");
            return false;
        }
        line = std::string_view(base + pos_, len);
        ++line_;
        if (nul) {
            error_ = Status::corruption("Line " + std::to_string(line_) +
                                        " holds NUL bytes: the file is binary or UTF-16 text");
            return false;
        }
        // Steps over the line end, counting CR LF as one: "a\r\nb" yields "a" and then "b", and
        // consumed_ includes both bytes of the line end.
        std::size_t next = i;
        if (haveEnd) {
            next = i + 1;
            if (base[i] == '\r' && next < end_ && base[next] == '\n')
                ++next;
        }
        consumed_ += next - pos_;
        pos_ = next;
        return true;
    }
}

} // namespace zel
