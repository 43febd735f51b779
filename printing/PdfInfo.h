// The title and subject of a finished PDF file: an incremental update appended to the file that
// gives it a new document information dictionary, as PDF readers and "pdfinfo" show it.
#pragma once

#include <filesystem>
#include <string>

#include "platform/Status.h"
#include "wellstore/Coding.h"

namespace zel::print {

struct PdfInfo {
    std::string title, subject, creator; // UTF-8
};

// Appends the update to the bytes of a PDF with a classic cross-reference table. Corruption when
// the file's trailer cannot be found.
Status appendPdfInfo(Bytes& pdf, const PdfInfo& info);
// The same on a file, rewritten whole.
Status setPdfInfo(const std::filesystem::path& file, const PdfInfo& info);

// A PDF text string: UTF-16BE with its byte-order mark, in hexadecimal.
std::string pdfTextString(const std::string& utf8);

} // namespace zel::print
