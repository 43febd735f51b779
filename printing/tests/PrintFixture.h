// A small well and a recording printer for the printing tests: one metre steps from 1000 to
// 1100 m shown at 1:240, the session loaded from its files, and a print context drawing onto a
// recorder at 600 pixels per inch.
#pragma once

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/testing/ScriptedGateway.h"
#include "printing/PrintContext.h"
#include "printing/PrintDialog.h"
#include "printing/PrintSystem.h"
#include "printing/RecordingPrintSurface.h"
#include "wellstore/CurveFile.h"
#include "wellstore/OpenWell.h"
#include "wellstore/TextRecords.h"
#include "wellstore/tests/WellFixture.h"

namespace zel::print::testing {

// Writes a small well into a temporary directory and loads its files into a WellSession. It then
// blanks all eight curve extensions, so no curve is plotted until a test sets one.
class PrintWell {
  public:
    explicit PrintWell(zel::testing::SmallWell shape = {}) {
        paths = zel::testing::writeSmallWell(dir.path() / "TESTWELL", shape);
        session.dataPath = paths.data;
        session.headerPath = paths.header;
        loadWellFiles(session);
        // This is set after loadWellFiles, so extensions from the loaded files do not survive.
        session.curveExtensions = {"", "", "", "", "", "", "", ""};
    }

    // A plotted curve in a slot (1..8): linear, point to point, solid, one point a step, maximum.
    CurveDefinition& curve(int slot, const std::string& extension, int track, const std::string& label = "C",
                           const std::string& units = "u") {
        // Slots 1 to 8 map to indices 0 to 7 of both the extension list and the definition list.
        session.curveExtensions[static_cast<std::size_t>(slot - 1)] = extension;
        CurveDefinition& d = session.curveDefinitions[static_cast<std::size_t>(slot - 1)];
        // The definition is reset first, so nothing from the loaded files or an earlier call stays
        // in fields that are not set below.
        d = CurveDefinition{};
        d.Track = static_cast<std::int16_t>(track);
        d.Label.set(label);
        d.CurveUnits.set(units);
        d.Linear = -1;
        d.GraphType = -1;
        d.PointsPerStep = 0;
        d.PlotCurve = -1;
        d.Aggregation = 1;
        return d;
    }
    // Stores the start, stop and range texts of one numbered scale interval of a slot into the
    // session's scale table.
    void interval(int slot, int number, const std::string& from, const std::string& to,
                  const std::string& range) {
        session.scales.at(ScaleTable::Start, number, slot).set(from);
        session.scales.at(ScaleTable::Stop, number, slot).set(to);
        session.scales.at(ScaleTable::Range, number, slot).set(range);
    }
    // Every sample of a curve file set to one value.
    void constant(const std::string& extension, float value) {
        // Writes 10 × 102 = 1020 equal values from sample index 0.
        writeCurveSamples(session.file(extension), 0, std::vector<float>(10 * 102, value));
    }
    void samples(const std::string& extension, std::int64_t first, const std::vector<float>& values) {
        // first is a sample index, where a step of ten samples begins at step × 10.
        writeCurveSamples(session.file(extension), first, values);
    }
    // Records by step number (0-based).
    void records(const std::map<int, DepthRecord>& byStep) {
        // Each record is written at step + 1, so step 0 goes to position 1.
        for (const auto& [step, r] : byStep)
            writeDepthRecords(paths.data, step + 1, {r});
    }
    // Edits the header in memory only; nothing is written back to the header file.
    void header(const std::function<void(WellHeader&)>& edit) { edit(session.header); }

    // The directory is declared first, so it exists before the constructor writes into it and is
    // destroyed after the paths and session that point into it.
    zel::testing::TempDir dir;
    WellPaths paths;
    WellSession session;
};

// A print context over a recorder: letter paper at 600 pixels per inch without unprintable
// margins unless told otherwise.
struct PrintRig {
    // ctx is declared last, so every member it refers to has already been built when it is
    // initialised. Moving ctx above them would hand it members that are not yet constructed.
    explicit PrintRig(const WellSession& well, double width = 8.5, double height = 11, int dpi = 600,
                      double margin = 0)
        : doc(width, height, dpi, margin),
          canvas(doc), ctx{canvas, job, options, well, gateway, programDir.path(), {}, {}} {}

    // The recorder takes the paper width and height in inches, the pixels per inch and the
    // unprintable margin.
    RecordingPrintSurface doc;
    PrintCanvas canvas;
    PrintJobState job;
    PrintOptions options;
    zel::testing::ScriptedGateway gateway;
    zel::testing::TempDir programDir;
    PrintContext ctx;

    // Inches of a device-pixel position.
    double in(double px) const { return px / doc.geometry().dpiY; }
};

// Compares two values using an absolute tolerance, not a relative one.
inline bool near(double a, double b, double tolerance = 1e-6) {
    return std::fabs(a - b) <= tolerance;
}

} // namespace zel::print::testing

namespace zel::print::testing {

// A document that passes every call to a recorder the test keeps, so that the recorder outlives
// the print session's document.
class DocumentProxy : public PrintDocument {
  public:
    // Every override forwards its arguments unchanged to the recorder and returns the recorder's
    // result.
    explicit DocumentProxy(RecordingPrintSurface& r) : r_(r) {}
    PageGeometry geometry() const override { return r_.geometry(); }
    Orientation orientation() const override { return r_.orientation(); }
    void setOrientation(Orientation o) override { r_.setOrientation(o); }
    int pageNumber() const override { return r_.pageNumber(); }
    void newPage() override { r_.newPage(); }
    bool pageHasDrawing() const override { return r_.pageHasDrawing(); }
    void line(Point a, Point b, const Pen& p) override { r_.line(a, b, p); }
    void polyline(const std::vector<Point>& v, const Pen& p) override { r_.polyline(v, p); }
    void box(Point a, Point b, const Pen& p) override { r_.box(a, b, p); }
    void fillBox(Point a, Point b, Color c) override { r_.fillBox(a, b, c); }
    void ellipse(Point c, double rx, double ry, const Pen& p, std::optional<Color> f) override {
        r_.ellipse(c, rx, ry, p, f);
    }
    void arc(Point c, double rx, double ry, double s, double e, bool radii, const Pen& p,
             std::optional<Color> f) override {
        r_.arc(c, rx, ry, s, e, radii, p, f);
    }
    void point(Point a, const Pen& p) override { r_.point(a, p); }
    void text(int x, int y, std::string_view t, const PrintFont& f, Color c) override {
        r_.text(x, y, t, f, c);
    }
    double textWidth(std::string_view t, const PrintFont& f) const override { return r_.textWidth(t, f); }
    void textBox(int l, int t, int r, int b, std::string_view s, const PrintFont& f, TextAlign a,
                 Color c) override {
        r_.textBox(l, t, r, b, s, f, a, c);
    }
    bool picture(Point at, const std::filesystem::path& file, std::string& problem) override {
        return r_.picture(at, file, problem);
    }
    void setClipPolygon(const std::vector<Point>& c) override { r_.setClipPolygon(c); }
    void clearClip() override { r_.clearClip(); }
    std::optional<PrinterError> error() const override { return r_.error(); }
    void clearError() override { r_.clearError(); }
    void setCopies(int copies) override { r_.setCopies(copies); }
    void describe(const std::string& t, const std::string& s) override { r_.describe(t, s); }
    bool end(std::string& problem) override { return r_.end(problem); }
    void abort() override { r_.abort(); }

  private:
    // This is held by reference, so the recorder must outlive the proxy.
    RecordingPrintSurface& r_;
};

// Printers as a test wants them; every document is a recorder kept for inspection.
class ScriptedSystem : public PrintSystem {
  public:
    // Order matters: where the choice of printer rests on order, the first listed printer that
    // fits is taken.
    std::vector<InstalledPrinter> list = {
        {"Laser", "lp0"}, {"\\\\srv\\lab", "srv"}, {kPdfPrinterName, "file"}};
    // Empty means there is no system default, so the start-up choice falls back to
    // DefaultPrinter.txt.
    std::string def;
    // A printer with no entry gets nullopt from probe(), which the dialog treats as an unreachable
    // printer.
    std::map<std::string, PrinterProbe> probes;
    SetupResult setupResult = SetupResult::Changed;
    std::string setupGives = "paper=a4\n";
    std::string lastSettingsShown;
    std::vector<std::unique_ptr<RecordingPrintSurface>> documents;
    double width = 8.5, height = 11, margin = 0;
    bool refuse = false;       // the printer cannot be reached
    bool cancelChoice = false; // the user turns down the document's file
    std::vector<DocumentRequest> opened;

    std::vector<InstalledPrinter> printers() override { return list; }
    std::string systemDefault() override { return def; }
    std::optional<PrinterProbe> probe(const std::string& printer, const std::string&) override {
        auto it = probes.find(printer);
        if (it == probes.end())
            return std::nullopt;
        return it->second;
    }
    std::optional<std::pair<int, int>> resolution(const std::string& printer, const std::string& s,
                                                  int quality) override {
        // Only the PDF printer accepts a quality: 300 << quality gives 1200 for quality 2 and 2400
        // for quality 3.
        if (printer == kPdfPrinterName)
            return std::make_pair(300 << quality, 300 << quality);
        return std::nullopt; // the other printers refuse every quality
    }
    // Records the settings shown, and replaces them with setupGives only when the scripted result
    // is Changed.
    SetupResult editSettings(const std::string&, std::string& settings) override {
        lastSettingsShown = settings;
        if (setupResult == SetupResult::Changed)
            settings = setupGives;
        return setupResult;
    }
    // Every request is logged, even one that is refused. A cancelled file choice is checked before
    // an unreachable printer, so when both are set the job is cancelled rather than refused.
    Status openDocument(const DocumentRequest& request, std::unique_ptr<PrintDocument>& out) override {
        opened.push_back(request);
        if (cancelChoice)
            return Status::cancelled("No PDF file was chosen");
        if (refuse)
            return Status::notFound("the printer Laser cannot be reached");
        // Each opened document is a new 600-per-inch recorder using the current width, height and
        // margin, kept here after the session lets go of its proxy.
        documents.push_back(std::make_unique<RecordingPrintSurface>(width, height, 600, margin));
        out = std::make_unique<DocumentProxy>(*documents.back());
        return Status::success();
    }
};

// Sets the same resolution on both axes, with all other probe fields left at their defaults.
inline PrinterProbe probeOf(int topOffset, int colors, int dpi = 600) {
    PrinterProbe p;
    p.topOffset = topOffset;
    p.dpiX = p.dpiY = dpi;
    p.colorCount = colors;
    return p;
}

// The print dialog's state over the small well, on a laser printer of continuous paper.
struct Dialog {
    // Members are destroyed in reverse order, so the form goes before the session, gateway and
    // well it refers to, and the session goes before the system.
    PrintWell well;
    ScriptedSystem system;
    zel::testing::TempDir programDir;
    zel::testing::ScriptedGateway gateway;
    std::unique_ptr<PrintSession> session;
    std::unique_ptr<PrinterOutputFormState> form;

    // Names the well "TEST 1" and gives Laser and the PDF printer a continuous-paper probe. The
    // session, made over the program directory, starts on Laser.
    Dialog() {
        well.header([](WellHeader& h) { h.WellName.set("TEST 1"); });
        system.probes["Laser"] = probeOf(0, -1);
        system.probes[kPdfPrinterName] = probeOf(0, -1);
        session = std::make_unique<PrintSession>(system, programDir.path());
        session->currentPrinter = "Laser";
    }
    PrinterOutputFormState& open() {
        // Each call replaces the previous form with a new one, then creates and activates it as
        // showing the dialog would.
        form = std::make_unique<PrinterOutputFormState>(*session, well.session, gateway);
        form->create();
        form->activate();
        return *form;
    }
    // A short job of the log alone.
    GoResult logOnly(const std::string& from = "1000", const std::string& to = "1005") {
        // Turning the header off leaves only the log range to print.
        form->options.header = false;
        form->text1 = from;
        form->text2 = to;
        return form->go();
    }
    std::vector<std::string> messages() const { return gateway.texts(); }
};

} // namespace zel::print::testing
