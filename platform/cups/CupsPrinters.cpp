/*
 * Wraps libcups for the command line's printing. cupsQueues and cupsPage read what the default
 * server connection reports, and cupsSubmit hands a PDF file to a queue as one job. Each function
 * frees everything libcups allocated for it before it returns, so no libcups state outlives a
 * call.
 */
#include "platform/cups/CupsPrinters.h"

#include <cups/cups.h>

#include <algorithm>

namespace zel::print {
namespace {

// An absent option reads as an empty text, so a queue without a location or device URI still gets
// listed.
std::string option(const cups_dest_t& d, const char* name) {
    const char* v = cupsGetOption(name, d.num_options, d.options);
    return v ? v : "";
}

// The print quality of the job: draft, normal or high.
const char* printQuality(int quality) {
    // The values are IPP print-quality keywords as numbers: quality 0 sends "3" (draft), 3 sends
    // "5" (high), and 1, 2 or any other value sends "4" (normal).
    switch (quality) {
    case 0:
        return "3";
    case 3:
        return "5";
    default:
        return "4";
    }
}

} // namespace

std::vector<CupsQueue> cupsQueues() {
    std::vector<CupsQueue> out;
    cups_dest_t* dests = nullptr;
    const int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    for (int i = 0; i < n; ++i) {
        // A destination with an instance name is a saved option set of a queue that is also listed
        // under its plain name; skipping these keeps one entry per queue.
        if (dests[i].instance)
            continue;
        CupsQueue q;
        q.name = dests[i].name;
        q.location = option(dests[i], "printer-location");
        q.deviceUri = option(dests[i], "device-uri");
        q.isDefault = dests[i].is_default != 0;
        out.push_back(q);
    }
    cupsFreeDests(n, dests);
    return out;
}

std::optional<CupsPage> cupsPage(const std::string& queue) {
    // An unknown queue, or an unreachable server, gives nothing rather than a page of defaults.
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.c_str(), nullptr);
    if (!dest)
        return std::nullopt;
    CupsPage page;
    cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest);
    if (info) {
        cups_size_t size;
        // When the queue reports no default media, the size and margins keep CupsPage's defaults
        // (8.5 by 11 inches, no margins).
        if (cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, dest, info, 0, &size)) {
            // Sizes and margins come in hundredths of a millimetre.
            page.widthInches = size.width / 2540.0;
            page.heightInches = size.length / 2540.0;
            page.top = size.top / 2540.0;
            page.left = size.left / 2540.0;
        }
        page.color = cupsCheckDestSupported(CUPS_HTTP_DEFAULT, dest, info, "print-color-mode", "color") != 0;
        if (ipp_attribute_t* r = cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest, info, "printer-resolution")) {
            int y = 0;
            ipp_res_t units = IPP_RES_PER_INCH;
            const int x = ippGetResolution(r, 0, &y, &units);
            // A resolution given per centimetre is turned into dots per inch and rounded: 118 per
            // cm gives 118 × 2.54 + 0.5 = 300.2, so 300.
            if (x > 0)
                page.dpi = units == IPP_RES_PER_CM ? static_cast<int>(x * 2.54 + 0.5) : x;
        }
        cupsFreeDestInfo(info);
    }
    cupsFreeDests(1, dest);
    return page;
}

Status cupsSubmit(const std::string& queue, const std::string& pdfFile, const CupsJob& job, int& jobId) {
    int n = 0;
    cups_option_t* options = nullptr;
    // A count below one is sent as one copy: 0 or -2 both send "1".
    n = cupsAddOption("copies", std::to_string(std::max(1, job.copies)).c_str(), n, &options);
    n = cupsAddOption("print-quality", printQuality(job.quality), n, &options);
    if (!job.media.empty())
        n = cupsAddOption("media", job.media.c_str(), n, &options);
    jobId = cupsPrintFile2(CUPS_HTTP_DEFAULT, queue.c_str(), pdfFile.c_str(), job.title.c_str(), n, options);
    // The options are freed before the result is checked, so the error path leaks nothing.
    // cupsPrintFile2 returns 0 when the server did not take the job.
    cupsFreeOptions(n, options);
    if (jobId == 0)
        return Status::ioError(std::string("the print server refused the job: ") + cupsLastErrorString());
    return Status::success();
}

} // namespace zel::print
