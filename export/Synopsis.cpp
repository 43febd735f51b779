#include "export/Synopsis.h"

#include "export/ExportShared.h"
#include "export/RichText.h"
#include "session/PresentDates.h"
#include "session/numbers/NumberForms.h"
#include "session/numbers/NumberParsing.h"
#include "wellstore/FileIO.h"
#include "wellstore/TextHelpers.h"
#include "wellstore/ValidateWell.h"

namespace zel {
namespace {

const std::string kIndent(24, ' ');
const std::string kSpacer = "  ";

template <std::size_t N> std::string clean(const FixedText<N>& t) {
    return CleanText(t.rawView());
}

class Lines {
  public:
    void line(const std::string& s) { text += s + "\r\n"; }
    void spacer() { line(kSpacer); }
    std::string text;
};

} // namespace

SynopsisReport buildSynopsis(const WellHeader& h, const HeaderExtension& x) {
    SynopsisReport report;
    Lines out;
    const bool meter = upperAscii(clean(h.Units)) == "METER";
    const std::string L = meter ? "m" : "ft";
    const std::string S = meter ? "mm" : "inch";
    std::string regionLabel = "STATE/COUNTY            ";
    if (meter) {
        std::string region = clean(h.Region);
        regionLabel =
            region == "NWT" || region == "YK" ? "TERRITORY               " : "PROVINCE                ";
    }
    auto& headings = report.headings;
    auto heading = [&](const std::string& label) { headings.push_back(trimBlanks(label)); };

    out.line("                            SYNOPSIS");
    out.spacer();
    out.spacer();
    auto item = [&](const std::string& label, const std::string& value) {
        out.line(label + value);
        out.spacer();
    };
    item("OPERATOR                ", clean(h.Company));
    heading("OPERATOR");
    item("WELLNAME                ", clean(h.WellName));
    heading("WELLNAME");
    item("UWI                     ", clean(h.Uwi) + clean(h.NtsLocation[0]));
    heading("UWI");
    item("LOCATION                ", ComposeLocation(h));
    heading("LOCATION");
    out.line("SURF. CO-ORDINATES      " + clean(h.SurfaceCoords));
    if (std::string more = clean(x.SurfaceCoordsMore[0]); !more.empty())
        out.line(kIndent + more);
    out.spacer();
    heading("SURF. CO-ORDINATES");
    item("FIELD                   ", clean(h.Field));
    heading("FIELD");
    item(regionLabel, clean(h.ProvState));
    heading(regionLabel);
    item("AFE NUMBER              ", clean(x.AfeNumber));
    heading("AFE NUMBER");
    item("LICENSE NUMBER          ", clean(h.License));
    heading("LICENSE NUMBER");

    std::string elev = "ELEVATIONS              K.B. " + clean(h.ElevKB) + L + "  ";
    if (std::string gl = clean(h.ElevGL); !gl.empty())
        elev += "G.L. " + gl + L + "  ";
    if (std::string rt = clean(h.ElevRT); !rt.empty())
        elev += "R.T. " + rt + L;
    out.line(elev + "  ");
    out.spacer();
    heading("ELEVATIONS");
    const std::string units = h.Units.str();
    item("SPUD DATE               ", CleanText(PresentDates(h.SpudDate.rawView(), units)));
    heading("SPUD DATE");
    item("T.D. DATE               ", CleanText(PresentDates(h.TdDate.rawView(), units)));
    heading("T.D. DATE");
    item("CONTRACTOR              ", "");
    heading("CONTRACTOR");

    // Hole sizes and casings: rows of size, from and to; a row without a size ends the block.
    auto sizeBlock = [&](const std::array<FixedText<6>, 15>& rows, const std::string& label) {
        bool written = false;
        for (std::size_t i = 0; i < 5; ++i) {
            std::string size = clean(rows[3 * i]), from = clean(rows[3 * i + 1]), to = clean(rows[3 * i + 2]);
            if (!(leadingNumber(size) > 0))
                break;
            out.line((written ? kIndent : label) + from + L + " to " + to + L + "  " + size + S);
            written = true;
        }
        out.spacer();
        return written;
    };
    if (sizeBlock(h.HoleSizes, "HOLE SIZE               "))
        heading("HOLE SIZE");
    item("COLLARS                 ", "");
    heading("COLLARS");
    if (sizeBlock(h.Casings, "CASING                  "))
        heading("CASING");
    item("MUD COMPANY             ", clean(x.MudCompany));
    heading("MUD COMPANY");

    bool mud = false;
    for (std::size_t i = 0; i < 3; ++i) {
        std::string type = clean(h.MudRecords[3 * i]), from = clean(h.MudRecords[3 * i + 1]),
                    to = clean(h.MudRecords[3 * i + 2]);
        if (!(leadingNumber(to) > 0))
            break;
        out.line((mud ? kIndent : "MUD TYPE                ") + from + L + " to " + to + L +
                 "  type: " + type);
        mud = true;
    }
    out.spacer();
    if (mud)
        heading("MUD TYPE");
    item("CORE COMPANY            ", "  ");
    heading("CORE COMPANY");

    bool cores = false;
    for (std::size_t i = 0; i < 2; ++i) {
        const CoreEntry& c = h.Cores[i];
        if (clean(c.Formation).empty())
            break;
        out.line((cores ? kIndent : "CORE RECORD             ") + "Core type: " + clean(c.CoreType));
        out.line(kIndent + std::to_string(i + 1) + ") " + clean(c.Formation) + "  From  " + clean(c.From) +
                 " " + L + "  to " + clean(c.To) + " " + L);
        out.line("                        Cut " + clean(c.Cut) + " " + L + "  Recovered " +
                 clean(c.Recovered) + " " + L);
        cores = true;
    }
    out.spacer();
    if (cores)
        heading("CORE RECORD");

    bool runs = false;
    for (std::size_t i = 0; i < 3; ++i) {
        const LogRunEntry& r = h.LogRuns[i];
        if (clean(r.Company).empty())
            break;
        out.line((runs ? kIndent : "WIRELINE RECORD         ") + "Company: " + clean(r.Company) + "  Run " +
                 std::to_string(i + 1));
        out.line("                        Interval:  From " + clean(r.IntervalFrom) + " " + L + " to " +
                 clean(r.IntervalTo) + " " + L);
        out.line("                        Log Suite: " + clean(r.LogSuite));
        runs = true;
    }
    out.spacer();
    if (runs)
        heading("WIRELINE RECORD");

    out.spacer();
    item("DRILLING SUPERVISION    ", "");
    heading("DRILLING SUPERVISION");

    bool geologists = false;
    for (std::size_t i = 1; i <= 4; ++i) {
        const PersonnelEntry& p = h.Personnel[i];
        std::string name = clean(p.Name);
        if (name.empty())
            continue;
        std::string line = (geologists ? kIndent : "GEOLOGICAL SUPERVISION  ") + name;
        geologists = true;
        if (h.OneGeologist == -1) {
            out.line(line);
            break;
        }
        out.line(line + "  " + clean(p.FromDate) + L + " to " + clean(p.ToDate) + L);
    }
    if (geologists)
        heading("GEOLOGICAL SUPERVISION");
    out.spacer();
    out.line("TOTAL DEPTH            " + printForm(h.BottomDepth) + L);
    heading("TOTAL DEPTH");
    heading("SYNOPSIS");
    report.text = std::move(out.text);
    return report;
}

std::string synopsisRtf(const SynopsisReport& report) {
    RichTextDocument doc;
    doc.loadPlainText(report.text);
    for (const auto& h : report.headings)
        if (std::size_t at = doc.find(h, 1); at != RichTextDocument::npos)
            doc.setBold(at, h.size());
    return doc.toRtf();
}

Status WriteSynopsis(const WellSession& session, const std::filesystem::path& folder) {
    if (Status s = validateDepthRange(session.header, session.headerPath); !s)
        return s;
    if (Status s = currentFileSystem().createDirectories(folder); !s)
        return s;
    SynopsisReport report = buildSynopsis(session.header, session.extension);
    const auto& t = report.text;
    if (Status s = fileio::writeWhole(folder / "Synopsis.txt",
                                      reinterpret_cast<const std::uint8_t*>(t.data()), t.size());
        !s)
        return s;
    std::string rtf = synopsisRtf(report);
    return fileio::writeWhole(folder / "Synopsis.rtf", reinterpret_cast<const std::uint8_t*>(rtf.data()),
                              rtf.size());
}

} // namespace zel
