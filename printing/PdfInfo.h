// The title and subject of a finished PDF file: an incremental update appended to the file that
// gives it a new document information dictionary, as PDF readers and "pdfinfo" show it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/Status.h"
#include "wellstore/Coding.h"

namespace zel::print {

struct PdfInfo {
    std::string title, subject, creator; // UTF-8
};

// The update for a PDF with a classic cross-reference table of `size` bytes whose last bytes
// are `tail`: what to append. Corruption when the tail holds no trailer.
Status pdfInfoUpdate(std::string_view tail, std::uint64_t size, const PdfInfo& info, std::string& update);
// Appends the update to the bytes of a PDF.
Status appendPdfInfo(Bytes& pdf, const PdfInfo& info);
// Appends the update to a PDF file; only the file's end is read, so memory stays small whatever
// the length of the document.
Status setPdfInfo(const std::filesystem::path& file, const PdfInfo& info);

// A PDF text string: UTF-16BE with its byte-order mark, in hexadecimal.
std::string pdfTextString(const std::string& utf8);

} // namespace zel::print
