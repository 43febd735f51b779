/*
 * Prints the well header and the core-log header. PrintWellHeader checks the page, draws the first
 * page's box and the logos or title once, then runs passes. Each pass writes the identity block at
 * the job's page position and hands the sections and legend to HeaderSections. nextHeaderPosition
 * then gives the next page's starting position, or none. PrintCoreHeader reads the main well's
 * header file to find one core's entry and draws a single boxed line. It keeps the job's page
 * position and a remembered page number so that successive core headers stack down one page.
 */
#include "printing/Header.h"

#include <algorithm>
#include <cmath>

#include "printing/HeaderParts.h"
#include "printing/LogLayout.h"
#include "printing/LogoFiles.h"
#include "session/numbers/Rounding.h"
#include "wellstore/FileIO.h"
#include "wellstore/WellPaths.h"

namespace zel::print {
namespace {

// Messages shown when the page is refused and the part returns Refused.
constexpr const char* kPaperTooNarrow = "paper width should be 8 inches or greater";
constexpr const char* kPageTooShort = "Page size should be greater than 2 inches";
constexpr const char* kMarginsTooWide = "Page size should be greater than 2 inches and the printer's margins";

// The title beside the logo when there is no client logo, and where it must end: inside the
// first page's box, whose right edge is at 7.99 inches, clear of its line.
constexpr const char* kTitleLines[] = {"SAMPLE LOG", "REZUDODEVU"};
constexpr double kTitleLeft = 5.01;
constexpr double kTitleRight = 7.94;

} // namespace

// Measures each line at font code 4 in device pixels; the room is the title's span in inches times
// the horizontal dpi. Example: at 300 dpi the room is 2.93 × 300 = 879 px. If the widest line
// measures 1000 px, the size becomes floor(31.5 × 0.879 × 10 − 1) / 10 = floor(275.885) / 10 =
// 27.5 points.
PrintFont titleFont(PrintCanvas& cv, std::initializer_list<std::string_view> lines) {
    PrintFont font = *fontForCode(4);
    const double room = (kTitleRight - kTitleLeft) * cv.dpiX();
    double widest = 0;
    for (std::string_view line : lines)
        widest = std::max(widest, cv.surface().textWidth(line, font));
    // Text widens in proportion to its size; a tenth of a point less keeps rounding inside.
    if (widest > room)
        font.size = std::floor(font.size * room / widest * 10 - 1) / 10;
    return font;
}

namespace {

// A configured client logo is drawn at 5.0 inches in place of the title. If it fails to draw, a
// warning is shown and the title lines are written instead. The program's own logo goes at the top
// left in either case, and a failure there only warns.
void logos(PrintContext& ctx) {
    PrintCanvas& cv = ctx.canvas;
    std::string problem;
    bool clientDrawn = false;
    if (auto file = clientLogoFile(ctx.programDir, ctx.options.clientLogo)) {
        clientDrawn = cv.surface().picture(cv.at(5.0, 0.18), *file, problem);
        if (!clientDrawn)
            ctx.gateway.message("The client logo cannot be printed: " + problem, Icon::Warning);
    }
    if (!clientDrawn) {
        cv.color = kBlack;
        cv.font = titleFont(cv, {kTitleLines[0], kTitleLines[1]});
        cv.writeAt(kTitleLeft, 0.71, kTitleLines[0], 0);
        cv.writeAt(kTitleLeft, 1.21, kTitleLines[1], 0);
    }
    if (auto file = logoFile(ctx.programDir, ctx.options.logo))
        if (!cv.surface().picture(cv.at(0.18, 0.18), *file, problem))
            ctx.gateway.message("The logo cannot be printed: " + problem, Icon::Warning);
}

// The identity block, elevations and depths of one pass; returns Y1.
double identity(PrintContext& ctx, const HeaderUnits& un, double Y0) {
    PrintCanvas& cv = ctx.canvas;
    const WellHeader& h = ctx.well.header;
    const HeaderExtension& x = ctx.well.extension;
    const std::string& u = un.u;
    cv.color = kBlack;
    cv.writeAt(0.1975, Y0 + 0.25, "WELL NAME:", 3);
    cv.writeAt(2.01, Y0 + 0.15, cleaned(h.WellName), 5);
    cv.writeAt(0.1975, Y0 + 0.75, "LOCATION:", 3);
    cv.writeAt(2.01, Y0 + 0.65, ComposeLocation(h), 5);
    // Y1 sits a quarter inch below the pass's start. Every row below, and the value returned, is
    // measured from it, and pass starts the sections 7.8132 inches below it.
    const double Y1 = Y0 + 0.25;
    auto row = [&](double at, const std::string& label, const std::string& value) {
        cv.writeAt(0.1975, Y1 + at, label, 3);
        cv.writeAt(2.01, Y1 + at, value, 1);
    };
    row(0.9688, "COMPANY:", asStored(h.Company));
    row(1.3751, "UWI:", asStored(h.Uwi) + asStored(h.NtsLocation[0]));
    row(1.7814, "LICENSE:", asStored(h.License));
    row(2.1877, "FIELD/POOL:", asStored(h.Field));
    row(2.594, "WELLTYPE:", asStored(h.WellType));
    std::string region = "STATE/COUNTY:";
    // In a metric header, region NWT or YK labels the row TERRITORY: and any other region labels
    // it PROVINCE:. A header in feet keeps STATE/COUNTY:.
    if (un.meter) {
        const std::string r = cleaned(h.Region);
        region = r == "NWT" || r == "YK" ? "TERRITORY:" : "PROVINCE:";
    }
    row(3.0, region, cleaned(h.ProvState));
    row(3.4066, "COUNTRY:", cleaned(h.Country));
    cv.writeAt(0.1975, Y1 + 3.8132, "COMMENTS:", 3);
    if (std::string c = cleaned(x.Comments[0]); !c.empty())
        cv.writeAt(2.01, Y1 + 3.8132, c, 1);
    if (std::string c = cleaned(x.Comments[1]); !c.empty())
        cv.writeAt(2.01, Y1 + 4.2198, c, 1);
    // The well name from the data path, cut to 20 characters, goes in the right column of the
    // country row.
    if (ctx.options.printFilename)
        cv.writeAt(5.01, Y1 + 3.4066, "FILE: " + wellNameFromDataPath(ctx.well.dataPath).substr(0, 20), 3);

    // Elevations.
    cv.box(0.01, Y1 + 4.8732, 7.99, Y1 + 5.6858);
    // G.L. and K.B. always print, even when empty, leaving only the unit. K.B.-CSG and RT print in
    // the right column only when filled.
    row(4.9732, "G.L.:", cleaned(h.ElevGL) + " " + u);
    if (std::string v = cleaned(h.KbToCasing); !v.empty()) {
        cv.writeAt(3.51, Y1 + 4.9732, "K.B.-CSG ", 3);
        cv.writeAt(5.51, Y1 + 4.9732, v + " " + u, 1);
    }
    row(5.3795, "K.B.:", cleaned(h.ElevKB) + " " + u);
    if (std::string v = cleaned(h.ElevRT); !v.empty()) {
        cv.writeAt(3.51, Y1 + 5.3795, "RT:", 3);
        cv.writeAt(5.51, Y1 + 5.3795, v + " " + u, 1);
    }

    // Depths: measured and true vertical, each part only when filled.
    cv.box(0.01, Y1 + 5.9358, 7.99, Y1 + 7.5602);
    // The top rows use the ten-character fields and the total-depth rows the six-character ones.
    // Each row sets exactly one pair of pointers, and word is set on the total-depth rows only.
    struct DepthRow {
        double at;
        const char* label;
        const FixedText<10>* md10;
        const FixedText<10>* tvd10;
        const FixedText<6>* md6;
        const FixedText<6>* tvd6;
        const char* word;
    };
    const DepthRow rows[] = {
        {6.0358, "Top of Data:", &h.TopGasData[0], &h.TopGasData[1], nullptr, nullptr, nullptr},
        {6.4421, "Top of Samples:", &h.TopSamples[0], &h.TopSamples[1], nullptr, nullptr, nullptr},
        {6.8484, "Total Depth:", nullptr, nullptr, &h.TotalDepthSamples[0], &h.TotalDepthSamples[1],
         "SAMPLES"},
        {7.2547, "Total Depth:", nullptr, nullptr, &h.TotalDepthLogs[0], &h.TotalDepthLogs[1], "LOGS"},
    };
    // Example in metres: MD 1500 and TVD 1490 give "1500 m MD 1490 m TVD SAMPLES" on the samples
    // row and "1500 m MD 1490 m TVD" on a top row. With both fields empty the value is empty. The
    // label prints only when MD is filled.
    for (const DepthRow& r : rows) {
        const std::string md = r.md10 ? cleaned(*r.md10) : cleaned(*r.md6);
        const std::string tvd = r.tvd10 ? cleaned(*r.tvd10) : cleaned(*r.tvd6);
        std::string value;
        if (!md.empty())
            value += md + " " + u + " MD ";
        if (!tvd.empty())
            value += tvd + " " + u + (r.word ? " TVD " : " TVD");
        if (r.word && !value.empty())
            value += r.word;
        if (!md.empty())
            cv.writeAt(0.1975, Y1 + r.at, r.label, 3);
        cv.writeAt(2.01, Y1 + r.at, value, 1);
    }
    return Y1;
}

// One pass of the header at the current page position; returns where the last section ended.
double pass(PrintContext& ctx, const HeaderUnits& un) {
    PrintCanvas& cv = ctx.canvas;
    ctx.pageShown();
    cv.setLineWidthInches(0.025);
    cv.lineStyle = LineStyle::Solid;
    cv.color = kBlack;
    // The page position is 1.9 on the first pass. On later passes it is what nextHeaderPosition
    // returned, so the header is drawn shifted up and its cut-off part lands on the new page.
    const double Y1 = identity(ctx, un, ctx.job.PagePosition);
    // Sections that would start more than 1.5 page lengths down are left to a later pass, and so
    // is every section after them.
    HeaderSections sections(cv, Y1 + 7.8132, ctx.job.PageLength);
    printHeaderSections(sections, ctx, un);
    printLegend(sections, ctx);
    return sections.next();
}

} // namespace

PartResult PrintWellHeader(PrintContext& ctx) {
    PrintCanvas& cv = ctx.canvas;
    PrintSurface& surface = cv.surface();
    PrintJobState& job = ctx.job;
    // The header always starts on a page of its own.
    if (surface.pageHasDrawing())
        surface.newPage();
    surface.setOrientation(Orientation::Portrait);
    // Any canvas failure so far ends the part before the page is measured.
    if (cv.failed())
        return PartResult::PrinterFailed;
    const PageGeometry g = surface.geometry();
    if (g.widthInches() < kHeaderMinPaperWidth) {
        ctx.gateway.message(kPaperTooNarrow);
        return PartResult::Refused;
    }
    job.PixelsPerInchX = g.dpiX;
    job.PixelsPerInchY = g.dpiY;
    job.LeftMargin = 0.01;
    cv.setLineWidthInches(0.025);
    // The page length comes from the paper height, its printable height and whether sheets are
    // cut. It is also what later passes shift by.
    job.PageLength = pageLength(g.heightInches(), printableHeight(g), ctx.options.cutSheet);
    if (job.PageLength < kHeaderMinPageLength) {
        ctx.gateway.message(kPageTooShort);
        return PartResult::Refused;
    }
    // Every further pass moves the header up by the usable length of the page: it must be
    // positive, or the header would never end.
    if (ctx.options.cutSheet && job.PageLength - 2 * job.CutSheetMargin < 1) {
        // Example: an 11-inch cut sheet with 5-inch margins leaves exactly 1 inch and is accepted.
        // Margins of 5.1 inches leave 0.8 inch and are refused.
        ctx.gateway.message(kMarginsTooWide);
        return PartResult::Refused;
    }
    const HeaderUnits un = headerUnits(ctx.well.header);
    cv.color = kBlack;
    // The first page's outer box is drawn once; later passes print on fresh pages without it.
    cv.box(0.01, 0.01, 7.99, 6.8132);
    logos(ctx);
    // The first pass starts 1.9 inches down, below the logo and title row.
    job.PagePosition = 1.9;
    // Each pass redraws the whole header at the job's page position and is always followed by a
    // page break. The loop stops once nextHeaderPosition returns no position.
    for (;;) {
        const double end = pass(ctx, un);
        if (cv.failed())
            return PartResult::PrinterFailed;
        const std::optional<double> next = nextHeaderPosition(end, job.PagePosition, job.PageLength,
                                                              ctx.options.cutSheet, job.CutSheetMargin);
        // The break comes before the check, so the last pass also leaves the log body a fresh
        // page.
        surface.newPage();
        if (!next)
            break;
        job.PagePosition = *next;
    }
    return cv.failed() ? PartResult::PrinterFailed : PartResult::Done;
}

PartResult PrintCoreHeader(PrintContext& ctx) {
    PrintCanvas& cv = ctx.canvas;
    PrintSurface& surface = cv.surface();
    PrintJobState& job = ctx.job;
    // The main well's header file sits in the data file's folder and is named after that folder:
    // its first 32 characters, cleaned, with .hdr added.
    const std::filesystem::path dir = ctx.well.dataPath.parent_path();
    std::string name = dir.filename().string().substr(0, 32);
    name = CleanText(name);
    const std::filesystem::path mainHeader = dir / (name + ".hdr");
    if (!fileio::exists(mainHeader)) {
        ctx.gateway.message("Where is " + mainHeader.string() + "?\n" +
                            " Remember to create a main well(+header) file first (if only a dummy)");
        return PartResult::Refused;
    }
    Bytes bytes;
    // A read failure becomes a printer error carrying the read's own message.
    if (Status s = fileio::readWhole(mainHeader, bytes); !s) {
        ctx.error = PrinterError{printer_errors::kPrinterError, s.message()};
        return PartResult::PrinterFailed;
    }
    const WellHeader main = WellHeader::decode(bytes);
    // The core's number is the one of its data file (".core1", ".core2", ...).
    const std::string ext = ctx.well.dataPath.extension().string();
    // atoi starts after the first five characters, so ".core2" gives 2. An extension of five
    // characters or fewer, or one with no digit there, gives 0, which the range check refuses.
    const int n = ext.size() > 5 ? std::atoi(ext.c_str() + 5) : 0;
    // Only two core entries exist, and n picks Cores[n − 1].
    if (n < 1 || n > 2) {
        ctx.error = PrinterError{printer_errors::kSubscriptOutOfRange, "Subscript out of range"};
        return PartResult::PrinterFailed;
    }
    const HeaderUnits un = headerUnits(main);
    const CoreEntry& core = main.Cores[static_cast<std::size_t>(n - 1)];
    job.LeftMargin = 0.01;
    const PageGeometry g = surface.geometry();
    job.PageLength = pageLength(g.heightInches(), printableHeight(g), ctx.options.cutSheet);
    if (job.PageLength < kHeaderMinPageLength) {
        ctx.gateway.message(kPageTooShort);
        return PartResult::Refused;
    }
    // Core-log headers follow each other down a page. Anything else on the current page (a log,
    // a well header's last page) is not drawn over, and the header position it left does not
    // apply: the core header starts at the top of a page of its own.
    if (surface.pageNumber() != job.CoreHeaderPage) {
        if (surface.pageHasDrawing())
            surface.newPage();
        // A fresh or empty page puts the core header at the page top.
        job.PagePosition = 0;
    }
    cv.color = kWhite;
    cv.lineWidth = 1;
    cv.point(0.01, 0.01);
    cv.color = kBlack;
    const std::string line = "CORE #" + numberText(n) + "  -  Formation:" + cleaned(core.Formation) +
                             "  Cut:" + cleaned(core.Cut) + " " + un.u +
                             "  Recovered:" + cleaned(core.Recovered) + " " + un.u;
    double Y = 0;
    // When the line's bottom reaches the page length, the position moves up by one page and the
    // same line is drawn again on a new page. Example: page length 10 and position 9.8 give Y =
    // 10.2063, which is not below 10. The line is redrawn at −0.2 on the next page, where Y =
    // 0.2063 ends the loop.
    for (;;) {
        ctx.pageShown();
        const double top = job.PagePosition;
        Y = top;
        job.PixelsPerInchX = cv.dpiX();
        job.PixelsPerInchY = cv.dpiY();
        cv.setLineWidthInches(0.025);
        cv.lineStyle = LineStyle::Solid;
        Y += HeaderSections::kLineAdvance;
        cv.writeAt(0.26, Y - HeaderSections::kTextAbove, line, 1);
        cv.box(0.01, top, 7.99, Y);
        if (cv.failed())
            return PartResult::PrinterFailed;
        if (Y < job.PageLength)
            break;
        job.PagePosition -= job.PageLength;
        surface.newPage();
    }
    // The next core header starts a gap below. A start at or past the page bottom carries over
    // with the same shift. Example: Y = 9.8 on a 10-inch page gives 10.05, which becomes 0.05 on a
    // new page.
    job.PagePosition = Y + HeaderSections::kGap;
    if (job.PagePosition >= job.PageLength) {
        job.PagePosition -= job.PageLength;
        surface.newPage();
    }
    // Recording this page lets the next core header continue on it instead of opening a new page.
    job.CoreHeaderPage = surface.pageNumber();
    return cv.failed() ? PartResult::PrinterFailed : PartResult::Done;
}

} // namespace zel::print
