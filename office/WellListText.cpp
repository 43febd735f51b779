/*
 * Formats the office server's well listings for the command line. wellsTableCells builds the rows
 * of strings, wellsTable pads them into aligned columns, and wellsJson writes an array with one
 * object per listing. Depths appear with two decimals in the table but through json::number in the
 * JSON.
 */
#include "office/WellListText.h"

#include <algorithm>
#include <cstdio>

#include "platform/Json.h"

namespace zel::office {
namespace {

std::string depth(double v) {
    char buf[32];
    // Two decimals, so 1234.5 becomes "1234.50".
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

std::string state(const WellListing& w) {
    return w.complete ? "complete" : "unfinished";
}

} // namespace

std::vector<std::vector<std::string>> wellsTableCells(const std::vector<WellListing>& wells) {
    std::vector<std::vector<std::string>> rows = {
        {"WELL", "NAME", "FIELD", "TOP", "BOTTOM", "UNITS", "PUBLISHED (UTC)", "INSTALLATION", "STATE"}};
    for (const WellListing& w : wells)
        rows.push_back({w.key, w.wellName, w.field, depth(w.top), depth(w.bottom), w.units, w.publishedAt,
                        w.installation, state(w)});
    return rows;
}

std::string wellsTable(const std::vector<WellListing>& wells) {
    const std::vector<std::vector<std::string>> rows = wellsTableCells(wells);
    // Widths also count the header row, so a column is never narrower than its head.
    std::vector<std::size_t> width(rows.front().size(), 0);
    for (const auto& r : rows)
        for (std::size_t i = 0; i < r.size(); ++i)
            width[i] = std::max(width[i], r[i].size());
    std::string out;
    for (const auto& r : rows) {
        std::string line;
        for (std::size_t i = 0; i < r.size(); ++i)
            line += r[i] + (i + 1 < r.size() ? std::string(width[i] - r[i].size() + 2, ' ') : "");
        out += line + "\n";
    }
    return out;
}

std::string wellsJson(const std::vector<WellListing>& wells) {
    std::string out = "[";
    for (std::size_t i = 0; i < wells.size(); ++i) {
        const WellListing& w = wells[i];
        // A comma goes before every object but the first, and each object sits on its own line
        // indented two spaces.
        out += i ? ",\n  {" : "\n  {";
        out += "\"well\": " + json::quote(w.key) + ", \"folder\": " + json::quote(w.folder) +
               ", \"wellName\": " + json::quote(w.wellName) + ", \"company\": " + json::quote(w.company) +
               ", \"field\": " + json::quote(w.field) + ", \"top\": " + json::number(w.top) +
               ", \"bottom\": " + json::number(w.bottom) + ", \"units\": " + json::quote(w.units) +
               ", \"steps\": " + std::to_string(w.steps) + ", \"revision\": " + std::to_string(w.revision) +
               ", \"publishedAt\": " + json::quote(w.publishedAt) +
               ", \"installation\": " + json::quote(w.installation) +
               ", \"state\": " + json::quote(state(w)) + "}";
    }
    // An empty list prints as "[]".
    out += wells.empty() ? "]\n" : "\n]\n";
    return out;
}

} // namespace zel::office
