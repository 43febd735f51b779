/*
 * Prints received reports on the default printer. All text files share one print job, opened
 * lazily by the first printLines and ended when the object is destroyed. Each later file starts on
 * a new page. Spreadsheet workbooks bypass that job and are printed by LibreOffice Calc, whose
 * options come from the program folder.
 */
#include "transfer/ui/QtXmtPrinter.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include "platform/LibreOfficeSpreadsheet.h"

namespace zel::ui {

QtXmtPrinter::QtXmtPrinter(std::filesystem::path programDir) : programDir_(std::move(programDir)) {}

QtXmtPrinter::~QtXmtPrinter() {
    if (painter_)
        painter_->end();
}

Status QtXmtPrinter::printLines(const std::string& title, const std::vector<std::string>& lines) {
    // The printer and painter are created only on the first call. If setup fails, painter_ stays
    // null and the next call tries again.
    if (!painter_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setDocName(QString::fromStdString(title));
        if (!printer_->isValid())
            return Status::ioError("No printer is set up to print " + title);
        painter_ = std::make_unique<QPainter>();
        if (!painter_->begin(printer_.get())) {
            painter_.reset();
            return Status::ioError("The printer refused to print " + title);
        }
        QFont font("DejaVu Sans Mono");
        font.setPointSize(12);
        painter_->setFont(font);
    }
    // firstPage_ keeps the first file from being preceded by a blank page.
    if (!firstPage_ && !printer_->newPage())
        return Status::ioError("The printer refused a new page for " + title);
    firstPage_ = false;
    const QRect page = painter_->viewport();
    const int lineHeight = QFontMetrics(painter_->font(), printer_.get()).lineSpacing();
    // drawText places text by its baseline, so the first line sits one line height down.
    int y = lineHeight;
    for (const std::string& line : lines) {
        if (y > page.height() - lineHeight) {
            if (!printer_->newPage())
                return Status::ioError("The printer refused a new page for " + title);
            y = lineHeight;
        }
        painter_->drawText(0, y, QString::fromStdString(line));
        y += lineHeight;
    }
    return Status::success();
}

Status QtXmtPrinter::printSpreadsheet(const std::filesystem::path& workbook) {
    LibreOfficeSpreadsheet sheet(desktopOfficeOptions(programDir_));
    // Attaching to the spreadsheet program must succeed before the workbook is printed; its
    // failure is returned as is.
    if (Status s = sheet.attach(); !s)
        return s;
    return sheet.print(workbook);
}

} // namespace zel::ui
