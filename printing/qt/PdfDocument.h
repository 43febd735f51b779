// A print document written as a vector PDF file: lines, fills and text as vectors, pictures as
// images, text selectable. The file is written beside its place and appears there, with the
// document's title and subject, only when the document ends; thrown away, it leaves nothing.
#pragma once

#include <QPdfWriter>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "printing/PrintSystem.h"
#include "printing/qt/PaintedDocument.h"

namespace zel::print {

namespace detail {
struct PdfWriterHolder {
    explicit PdfWriterHolder(const std::filesystem::path& scratch, int dpi);
    std::unique_ptr<QPdfWriter> writer;
};
} // namespace detail

class PdfDocument : private detail::PdfWriterHolder, public PaintedDocument {
  public:
    PdfDocument(const std::filesystem::path& target, const Sheet& sheet);
    ~PdfDocument() override;

    const std::filesystem::path& target() const { return target_; }
    // Work done with the finished file once it is in place (sending it to a print server);
    // a failure is reported as the document's failure.
    std::function<bool(const std::filesystem::path& file, std::string& problem)> afterWrite;

  protected:
    bool finish(std::string& problem) override;
    void discardOutput() override;

  private:
    std::filesystem::path target_, scratch_;
    bool done_ = false;
};

// The sheet of the PDF file printer: the paper and margin of its stored settings at the
// resolution of the print quality; a paper asked for takes the place of the settings' paper.
Sheet pdfPrinterSheet(const std::string& settings, int quality, std::optional<PaperSize> paper = {});

} // namespace zel::print
