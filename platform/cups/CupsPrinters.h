// The print server's side of the command line, through libcups: the installed queues, what the
// page of a queue looks like, and handing a finished PDF file to a queue. The server is the one
// the environment names (CUPS_SERVER), else the machine's.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Status.h"

namespace zel::print {

struct CupsQueue {
    std::string name;
    std::string location;  // "printer-location"
    std::string deviceUri; // "device-uri"
    bool isDefault = false;
};

// The queues of the print server; empty when there is no server.
std::vector<CupsQueue> cupsQueues();

// The default paper of a queue and its unprintable margins (inches), its resolution and colour.
struct CupsPage {
    double widthInches = 8.5, heightInches = 11;
    double top = 0, left = 0;
    int dpi = 600;
    bool color = true;
};
std::optional<CupsPage> cupsPage(const std::string& queue);

struct CupsJob {
    std::string title;
    int copies = 1;
    int quality = 0;   // 0 to 3, sent as the job's print quality
    std::string media; // "Letter", "A4", ... (empty: the queue's default)
};

// Sends a PDF file to a queue. The job's number, or the server's reason for refusing it.
Status cupsSubmit(const std::string& queue, const std::string& pdfFile, const CupsJob& job, int& jobId);

} // namespace zel::print
