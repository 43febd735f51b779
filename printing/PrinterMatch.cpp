#include "printing/PrintSystem.h"

#include "wellstore/WellRules.h"

namespace zel::print {

std::optional<InstalledPrinter> findPrinter(const std::vector<InstalledPrinter>& printers,
                                            const std::string& name) {
    for (const InstalledPrinter& p : printers)
        if (p.deviceName == name)
            return p;
    return std::nullopt;
}

std::optional<std::string> matchPrinterName(const std::vector<InstalledPrinter>& printers,
                                            const std::string& wanted, const std::string& passOver) {
    // A queue of exactly that name is the one meant, even when another name contains it
    // ("Lab" and "Lab Color").
    if (findPrinter(printers, wanted))
        return wanted;
    const std::string upper = upperAscii(wanted);
    for (const InstalledPrinter& p : printers)
        if (upperAscii(p.deviceName) == upper)
            return p.deviceName;
    for (const InstalledPrinter& p : printers)
        if (p.deviceName != passOver && upperAscii(p.deviceName).find(upper) != std::string::npos)
            return p.deviceName;
    return std::nullopt;
}

} // namespace zel::print
