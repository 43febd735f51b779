/*
 * Prints the received files in the order receivedPrintouts gives. Spreadsheets go to the
 * spreadsheet program; the others are read as ANSI text and printed as UTF-8 lines, titled with
 * the file name.
 */
#include "transfer/xmt/XmtPrinter.h"

#include "transfer/xmt/XmtReceive.h"

namespace zel {

Status printReceivedReports(const std::filesystem::path& recvDir, XmtPrinter& printer, UserGateway& gateway) {
    gateway.message(xmt::kAlignPaper, Icon::Information);
    for (const ReceivedPrintout& p : receivedPrintouts(recvDir)) {
        if (p.spreadsheet) {
            if (Status s = printer.printSpreadsheet(p.file); !s)
                return s;
            continue;
        }
        std::vector<std::string> lines;
        if (Status s = readTextLines(p.file, lines); !s)
            return s;
        if (Status s = printer.printLines(p.file.filename().string(), lines); !s)
            return s;
    }
    return Status::success();
}

} // namespace zel
