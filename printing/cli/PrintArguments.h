// The options of `zelcli print`, read into the print request the dialog makes with the same
// choices: nothing typed into the dialog's boxes, every value read once into its own type.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/CommandLine.h"
#include "platform/Progress.h"
#include "printing/PrintRequest.h"
#include "printing/PrintSession.h"
#include "wellstore/WellSession.h"

namespace zel::print {

struct PrintArguments {
    std::filesystem::path well, out;
    std::string printer = kPdfPrinterName;
    std::optional<int> core;
    std::optional<PaperSize> paper;
    std::optional<bool> cutSheet; // --cut-sheet or --continuous
    // The choices over the dialog's defaults.
    std::optional<double> from, to, copies;
    std::optional<int> scale, quality;
    std::optional<std::string> logo, clientLogo;
    bool header = true, log = true, mono = false, lowPorosity = false, printFilename = false;
};

// The options of the command, each already checked against its declaration, in their own types.
PrintArguments printArgumentsFrom(const ParsedArgs& args);

// Makes the printer of the arguments the session's current printer, with the settings it prints
// with: its stored settings; for the PDF file printer, the margin of cut sheets or continuous
// paper when one of them was asked for.
void choosePrinter(PrintSession& session, const PrintArguments& args);

// The dialog's request on the session's printer (defaultPrintRequest) with the choices of the
// arguments over it. Nobody stands at the printer of the command line.
PrintRequest printRequestFor(const PrintArguments& args, PrintSession& session, const WellSession& well,
                             ProgressSink* progress = nullptr);

} // namespace zel::print
