/*
 * Writes a print document as a PDF through a QPdfWriter that draws into a scratch file beside the
 * target, not the target itself. The writer lives in a separate base so that it exists before the
 * painting base binds to it. When painting ends, finish closes the writer, checks that pages were
 * emitted and that the file exists, stamps the title and subject, renames the file into place, and
 * then runs the optional afterWrite step. A document that never reaches finish is thrown away with
 * its scratch file.
 */
#include "printing/qt/PdfDocument.h"

#include "platform/FileSystem.h"
#include "printing/PdfInfo.h"
#include "printing/PdfSettings.h"
#include "wellstore/FileIO.h"

namespace zel::print {

namespace detail {
PdfWriterHolder::PdfWriterHolder(const std::filesystem::path& scratch, int dpi)
    : writer(std::make_unique<QPdfWriter>(QString::fromStdString(scratch.string()))) {
    writer->setResolution(dpi);
    writer->setCreator(QStringLiteral("ZEL Rezudodevu"));
    writer->setPdfVersion(QPagedPaintDevice::PdfVersion_1_4);
}
} // namespace detail

namespace {
std::filesystem::path scratchFor(const std::filesystem::path& target) {
    // The scratch name appends ".part" to the whole file name in the same folder, e.g.
    // "out/log.pdf" becomes "out/log.pdf.part", so a rename can later move it into place.
    return target.parent_path() / (target.filename().string() + ".part");
}
} // namespace

Sheet pdfPrinterSheet(const std::string& settings, int quality, std::optional<PaperSize> size) {
    PdfPaper paper = parsePdfSettings(settings);
    if (size)
        paper.size = *size;
    return {paper.widthInches(), paper.heightInches(), paper.margin, pdfResolution(quality)};
}

// Bases are built in declaration order, so PdfWriterHolder runs first and *writer is already valid
// when PaintedDocument takes it as its device.
PdfDocument::PdfDocument(const std::filesystem::path& target, const Sheet& sheet)
    : detail::PdfWriterHolder(scratchFor(target), sheet.dpi), PaintedDocument(*writer, sheet),
      target_(target), scratch_(scratchFor(target)) {}

PdfDocument::~PdfDocument() {
    // done_ is still false only when neither finish nor discardOutput has run.
    if (!done_)
        discardOutput();
}

bool PdfDocument::finish(std::string& problem) {
    done_ = true;
    // The writer must be gone before the checks below, which look at the file on disk.
    writer.reset(); // closes the file
    // An empty document leaves no file behind and counts as a failure.
    if (pagesEmitted() == 0) {
        currentFileSystem().remove(scratch_);
        problem = "nothing was printed";
        return false;
    }
    if (!fileio::exists(scratch_)) {
        problem = "the file " + scratch_.string() + " could not be written";
        return false;
    }
    if (Status s = setPdfInfo(scratch_, PdfInfo{title(), subject(), "ZEL Rezudodevu"}); !s) {
        problem = s.message();
        return false;
    }
    if (Status s = currentFileSystem().rename(scratch_, target_); !s) {
        problem = s.message();
        return false;
    }
    if (afterWrite)
        return afterWrite(target_, problem);
    return true;
}

void PdfDocument::discardOutput() {
    done_ = true;
    stopPainting();
    writer.reset();
    currentFileSystem().remove(scratch_);
}

} // namespace zel::print
