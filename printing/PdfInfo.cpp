/*
 * Appends a PDF incremental update that gives the document a new information dictionary.
 * pdfInfoUpdate locates the last trailer and startxref in the text. It then builds a new object, a
 * one-entry cross-reference section and a trailer chained to the previous one. appendPdfInfo runs
 * this over a whole byte buffer. setPdfInfo runs it over at most the last 64 KiB of a file opened
 * for update and writes the result at the end. Text values become UTF-16BE hex strings through
 * pdfTextString, fed code points by nextCodePoint.
 */
#include "printing/PdfInfo.h"

#include <cstdio>
#include <optional>
#include <string_view>

#include "platform/FileSystem.h"
#include "wellstore/FileIO.h"
#include <memory>

namespace zel::print {
namespace {

// The number that follows `key` in the text, skipping blanks and line ends.
std::optional<long long> numberAfter(std::string_view text, std::string_view key) {
    // The first occurrence of key is used. Only decimal digits after blanks and line ends count,
    // so a sign, a tab or any other character gives nothing.
    const std::size_t at = text.find(key);
    if (at == std::string_view::npos)
        return std::nullopt;
    std::size_t i = at + key.size();
    while (i < text.size() && (text[i] == ' ' || text[i] == '\r' || text[i] == '\n'))
        ++i;
    if (i >= text.size() || text[i] < '0' || text[i] > '9')
        return std::nullopt;
    long long v = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        v = v * 10 + (text[i++] - '0');
    return v;
}

// Decodes one UTF-8 sequence; bad bytes stand for themselves.
char32_t nextCodePoint(const std::string& s, std::size_t& i) {
    // The lead byte's high bits give the sequence length: 0xxxxxxx one, 110xxxxx two, 1110xxxx
    // three, 11110xxx four. Each following byte must be 10xxxxxx; otherwise the lead byte alone is
    // returned and i advances by one.
    const auto b = static_cast<unsigned char>(s[i]);
    auto cont = [&](std::size_t k) {
        return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
    };
    if (b < 0x80) {
        ++i;
        return b;
    }
    if ((b & 0xE0) == 0xC0 && cont(1)) {
        // For example, C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
        char32_t c = ((b & 0x1F) << 6) | (s[i + 1] & 0x3F);
        i += 2;
        return c;
    }
    if ((b & 0xF0) == 0xE0 && cont(1) && cont(2)) {
        char32_t c = ((b & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F);
        i += 3;
        return c;
    }
    if ((b & 0xF8) == 0xF0 && cont(1) && cont(2) && cont(3)) {
        char32_t c =
            ((b & 0x07) << 18) | ((s[i + 1] & 0x3F) << 12) | ((s[i + 2] & 0x3F) << 6) | (s[i + 3] & 0x3F);
        i += 4;
        return c;
    }
    ++i;
    return b;
}

} // namespace

std::string pdfTextString(const std::string& utf8) {
    // FEFF is the UTF-16BE byte-order mark that marks the string as Unicode.
    std::string out = "<FEFF";
    char hex[8];
    auto unit = [&](unsigned v) {
        // The mask keeps each unit to exactly four hex digits.
        std::snprintf(hex, sizeof hex, "%04X", v & 0xFFFF);
        out += hex;
    };
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = nextCodePoint(utf8, i);
        if (c >= 0x10000) {
            // Code points above the 16-bit range become a surrogate pair. For U+1F600, 0xF600 >>
            // 10 = 0x3D gives D83D, and 0xF600 & 0x3FF = 0x200 gives DE00.
            c -= 0x10000;
            unit(0xD800 + static_cast<unsigned>(c >> 10));
            unit(0xDC00 + static_cast<unsigned>(c & 0x3FF));
        } else {
            unit(static_cast<unsigned>(c));
        }
    }
    return out + ">";
}

Status pdfInfoUpdate(std::string_view text, std::uint64_t size, const PdfInfo& info, std::string& update) {
    // Both are searched from the end, so the latest update's trailer is used. A trailer after the
    // last startxref is rejected.
    const std::size_t start = text.rfind("startxref");
    const std::size_t trailer = text.rfind("trailer");
    if (start == std::string_view::npos || trailer == std::string_view::npos || trailer > start)
        return Status::corruption("The PDF file has no trailer");
    const std::string_view dict = text.substr(trailer, start - trailer);
    const auto prev = numberAfter(text.substr(start), "startxref");
    const auto objects = numberAfter(dict, "/Size");
    const std::size_t rootAt = dict.find("/Root");
    if (!prev || !objects || rootAt == std::string_view::npos)
        return Status::corruption("The PDF file's trailer cannot be read");
    // The reference after /Root is copied up to and including its R, leading blank included (for
    // example " 1 0 R"), and reused unchanged in the new trailer.
    const std::size_t rootEnd = dict.find('R', rootAt + 5);
    if (rootEnd == std::string_view::npos)
        return Status::corruption("The PDF file's trailer cannot be read");
    const std::string root(dict.substr(rootAt + 5, rootEnd + 1 - (rootAt + 5)));

    update = "\n";
    // /Size is the first unused object number, so the new info object takes it, and the new /Size
    // is one more.
    const long long object = *objects;
    // The offset counts the leading newline, because the object starts right after it. Offsets are
    // absolute because size is the whole file's length, not the tail's.
    const std::uint64_t objectOffset = size + update.size();
    update += std::to_string(object) + " 0 obj\n<< /Title " + pdfTextString(info.title) + " /Subject " +
              pdfTextString(info.subject) + " /Creator " + pdfTextString(info.creator) + " /Producer " +
              pdfTextString(info.creator) + " >>\nendobj\n";
    const std::uint64_t xrefOffset = size + update.size();
    char entry[32];
    std::snprintf(entry, sizeof entry, "%010llu 00000 n \n", static_cast<unsigned long long>(objectOffset));
    // The section lists object 0 as the head of the free list, then one entry for the new object.
    // Each entry is 20 bytes: a ten-digit offset, a five-digit generation, the type, and a space
    // before the newline.
    update += "xref\n0 1\n0000000000 65535 f \n" + std::to_string(object) + " 1\n" + entry;
    // /Prev holds the previous startxref value, so readers still reach the earlier sections. The
    // new startxref points at the xref written just above.
    update += "trailer\n<< /Size " + std::to_string(object + 1) + " /Root" + root + " /Info " +
              std::to_string(object) + " 0 R /Prev " + std::to_string(*prev) + " >>\nstartxref\n" +
              std::to_string(xrefOffset) + "\n%%EOF\n";
    return Status::success();
}

Status appendPdfInfo(Bytes& pdf, const PdfInfo& info) {
    std::string update;
    const std::string_view text(reinterpret_cast<const char*>(pdf.data()), pdf.size());
    if (Status s = pdfInfoUpdate(text, pdf.size(), info, update); !s)
        return s;
    pdf.insert(pdf.end(), update.begin(), update.end());
    return Status::success();
}

Status setPdfInfo(const std::filesystem::path& file, const PdfInfo& info) {
    std::unique_ptr<File> f;
    if (Status s = fileio::open(file, OpenMode::Update, f); !s)
        return s;
    std::uint64_t size = 0;
    if (Status s = f->size(size); !s)
        return s;
    // The trailer is at the very end; a few kilobytes hold it.
    const std::uint64_t tailSize = size < 65536 ? size : 65536;
    std::string tail(static_cast<std::size_t>(tailSize), '\0');
    std::size_t got = 0;
    if (Status s = f->readAt(size - tailSize, tail.size(), reinterpret_cast<std::uint8_t*>(tail.data()), got);
        !s)
        return s;
    // A short read keeps only the bytes received, but the offsets are still computed from the full
    // size.
    tail.resize(got);
    std::string update;
    if (Status s = pdfInfoUpdate(tail, size, info, update); !s)
        return s;
    // The update goes at the old end of the file, and it is synced before close so that success is
    // reported only after the write is flushed.
    if (Status s = f->writeAt(size, reinterpret_cast<const std::uint8_t*>(update.data()), update.size()); !s)
        return s;
    if (Status s = f->sync(); !s)
        return s;
    return f->close();
}

} // namespace zel::print
