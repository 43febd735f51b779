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

// The synopsis is written section by section, in the order of the report; each section adds its
// lines and the headings that are set in bold.
class SynopsisWriter {
  public:
    SynopsisWriter(const WellHeader& h, const HeaderExtension& x)
        : h_(h), x_(x), meter_(upperAscii(clean(h.Units)) == "METER"), depthUnit_(meter_ ? "m" : "ft"),
          sizeUnit_(meter_ ? "mm" : "inch") {}

    SynopsisReport finish() {
        heading("SYNOPSIS");
        report_.text = std::move(text_);
        return std::move(report_);
    }

    // Title, operator, well name, UWI, location and the licence.
    void identity() {
        line("                            SYNOPSIS");
        spacer();
        spacer();
        item("OPERATOR                ", clean(h_.Company));
        item("WELLNAME                ", clean(h_.WellName));
        item("UWI                     ", clean(h_.Uwi) + clean(h_.NtsLocation[0]));
        item("LOCATION                ", ComposeLocation(h_));
        line("SURF. CO-ORDINATES      " + clean(h_.SurfaceCoords));
        if (std::string more = clean(x_.SurfaceCoordsMore[0]); !more.empty())
            line(kIndent + more);
        spacer();
        heading("SURF. CO-ORDINATES");
        item("FIELD                   ", clean(h_.Field));
        item(regionLabel(), clean(h_.ProvState));
        item("AFE NUMBER              ", clean(x_.AfeNumber));
        item("LICENSE NUMBER          ", clean(h_.License));
    }

    // Elevations, the spud and T.D. dates and the contractor.
    void elevationsAndDates() {
        std::string elev = "ELEVATIONS              K.B. " + clean(h_.ElevKB) + depthUnit_ + "  ";
        if (std::string gl = clean(h_.ElevGL); !gl.empty())
            elev += "G.L. " + gl + depthUnit_ + "  ";
        if (std::string rt = clean(h_.ElevRT); !rt.empty())
            elev += "R.T. " + rt + depthUnit_;
        line(elev + "  ");
        spacer();
        heading("ELEVATIONS");
        const std::string units = h_.Units.str();
        item("SPUD DATE               ", CleanText(PresentDates(h_.SpudDate.rawView(), units)));
        item("T.D. DATE               ", CleanText(PresentDates(h_.TdDate.rawView(), units)));
        item("CONTRACTOR              ", "");
    }

    // Hole sizes, collars and casings.
    void holeAndCasing() {
        if (sizeBlock(h_.HoleSizes, "HOLE SIZE               "))
            heading("HOLE SIZE");
        item("COLLARS                 ", "");
        if (sizeBlock(h_.Casings, "CASING                  "))
            heading("CASING");
    }

    // The mud company and its mud types: rows of type, from and to; a row without an end depth
    // ends the block.
    void mud() {
        item("MUD COMPANY             ", clean(x_.MudCompany));
        bool any = false;
        for (std::size_t i = 0; i < 3; ++i) {
            std::string type = clean(h_.MudRecords[3 * i]), from = clean(h_.MudRecords[3 * i + 1]),
                        to = clean(h_.MudRecords[3 * i + 2]);
            if (!(leadingNumber(to) > 0))
                break;
            line((any ? kIndent : "MUD TYPE                ") + from + depthUnit_ + " to " + to + depthUnit_ +
                 "  type: " + type);
            any = true;
        }
        spacer();
        if (any)
            heading("MUD TYPE");
    }

    // The core company and the first two cores; a core without a formation ends the list.
    void cores() {
        item("CORE COMPANY            ", "  ");
        bool any = false;
        for (std::size_t i = 0; i < 2; ++i) {
            const CoreEntry& c = h_.Cores[i];
            if (clean(c.Formation).empty())
                break;
            line((any ? kIndent : "CORE RECORD             ") + "Core type: " + clean(c.CoreType));
            line(kIndent + std::to_string(i + 1) + ") " + clean(c.Formation) + "  From  " + clean(c.From) +
                 " " + depthUnit_ + "  to " + clean(c.To) + " " + depthUnit_);
            line("                        Cut " + clean(c.Cut) + " " + depthUnit_ + "  Recovered " +
                 clean(c.Recovered) + " " + depthUnit_);
            any = true;
        }
        spacer();
        if (any)
            heading("CORE RECORD");
    }

    // The wireline log runs; a run without a company ends the list.
    void wirelineRuns() {
        bool any = false;
        for (std::size_t i = 0; i < 3; ++i) {
            const LogRunEntry& r = h_.LogRuns[i];
            if (clean(r.Company).empty())
                break;
            line((any ? kIndent : "WIRELINE RECORD         ") + "Company: " + clean(r.Company) + "  Run " +
                 std::to_string(i + 1));
            line("                        Interval:  From " + clean(r.IntervalFrom) + " " + depthUnit_ +
                 " to " + clean(r.IntervalTo) + " " + depthUnit_);
            line("                        Log Suite: " + clean(r.LogSuite));
            any = true;
        }
        spacer();
        if (any)
            heading("WIRELINE RECORD");
    }

    // Drilling and geological supervision: the geologists of personnel rows 1 to 4 with their
    // dates, or the first one alone when the well had one geologist.
    void supervision() {
        spacer();
        item("DRILLING SUPERVISION    ", "");
        bool any = false;
        for (std::size_t i = 1; i <= 4; ++i) {
            const PersonnelEntry& p = h_.Personnel[i];
            std::string name = clean(p.Name);
            if (name.empty())
                continue;
            std::string first = (any ? kIndent : "GEOLOGICAL SUPERVISION  ") + name;
            any = true;
            if (h_.OneGeologist == -1) {
                line(first);
                break;
            }
            line(first + "  " + clean(p.FromDate) + depthUnit_ + " to " + clean(p.ToDate) + depthUnit_);
        }
        if (any)
            heading("GEOLOGICAL SUPERVISION");
        spacer();
    }

    void totalDepth() {
        line("TOTAL DEPTH            " + printForm(h_.BottomDepth) + depthUnit_);
        heading("TOTAL DEPTH");
    }

  private:
    void line(const std::string& s) { text_ += s + "\r\n"; }
    void spacer() { line(kSpacer); }
    void heading(const std::string& label) { report_.headings.push_back(trimBlanks(label)); }
    // A labelled line followed by a spacer; the label is a heading.
    void item(const std::string& label, const std::string& value) {
        line(label + value);
        spacer();
        heading(label);
    }

    // Where the province or state stands: a Canadian (metric) well names a province or a
    // territory, any other a state or county.
    std::string regionLabel() const {
        if (!meter_)
            return "STATE/COUNTY            ";
        const std::string region = clean(h_.Region);
        return region == "NWT" || region == "YK" ? "TERRITORY               " : "PROVINCE                ";
    }

    // Rows of size, from and to; a row without a size ends the block. Whether a row was written.
    bool sizeBlock(const std::array<FixedText<6>, 15>& rows, const std::string& label) {
        bool written = false;
        for (std::size_t i = 0; i < 5; ++i) {
            std::string size = clean(rows[3 * i]), from = clean(rows[3 * i + 1]), to = clean(rows[3 * i + 2]);
            if (!(leadingNumber(size) > 0))
                break;
            line((written ? kIndent : label) + from + depthUnit_ + " to " + to + depthUnit_ + "  " + size +
                 sizeUnit_);
            written = true;
        }
        spacer();
        return written;
    }

    const WellHeader& h_;
    const HeaderExtension& x_;
    const bool meter_;
    const std::string depthUnit_; // the depth unit
    const std::string sizeUnit_;  // the unit of hole and casing sizes
    std::string text_;
    SynopsisReport report_;
};

} // namespace

SynopsisReport buildSynopsis(const WellHeader& h, const HeaderExtension& x) {
    SynopsisWriter w(h, x);
    w.identity();
    w.elevationsAndDates();
    w.holeAndCasing();
    w.mud();
    w.cores();
    w.wirelineRuns();
    w.supervision();
    w.totalDepth();
    return w.finish();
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
