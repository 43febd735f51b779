#include "printing/LogBody.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "printing/LogBodyColumns.h"
#include "printing/LogLayout.h"
#include "printing/PrintedCurves.h"
#include "printing/Stencils.h"
#include "session/numbers/Rounding.h"
#include "wellstore/FileIO.h"
#include "wellstore/TextHelpers.h"

namespace zel::print {
namespace {

// What stays of a step when everything beyond it is erased: its first 0.014 inch.
constexpr double kEraseGap = 0.014;

// A file of the well held open for the run; a missing text file reads as records not in use.
class RecordFile {
  public:
    bool open(const std::filesystem::path& p) {
        if (!fileio::exists(p))
            return false;
        return static_cast<bool>(fileio::open(p, OpenMode::Read, file_)) && file_;
    }
    bool isOpen() const { return static_cast<bool>(file_); }
    // Record r (1-based) of n bytes; past the end of the file it reads as zero bytes.
    bool read(std::int64_t r, std::size_t n, std::uint8_t* out) {
        std::fill(out, out + n, std::uint8_t{0});
        if (!file_ || r < 1)
            return true;
        std::size_t got = 0;
        return static_cast<bool>(file_->readAt(static_cast<std::uint64_t>(r - 1) * n, n, out, got));
    }

  private:
    std::unique_ptr<File> file_;
};

class NarrowLog {
  public:
    explicit NarrowLog(PrintContext& ctx) : ctx_(ctx), cv_(ctx.canvas), well_(ctx.well) {}
    PartResult run();

  private:
    bool readRecord(std::int64_t i);
    void drawStep();
    void drawLithologyBand();
    void drawTexts();
    void drawDepthColumn();
    void startPage();
    void applyTextSize(int fontSize);

    PrintContext& ctx_;
    PrintCanvas& cv_;
    const WellSession& well_;
    RecordFile data_, eng_, litho_;
    // The track origin across the paper (inches), a step's length along it (inches), the step's
    // position along the paper (inches), its depth, the depth of one step, and its record number.
    double trackOrigin_ = 0, stepLength_ = 0, along_ = 0, depth_ = 0, stepDepth_ = 1;
    std::int64_t record_ = 1;
    DepthRecord rec_;
    std::unique_ptr<PrintedCurves> curves_;
    std::int16_t firstStep_ = -1;
};

bool NarrowLog::readRecord(std::int64_t i) {
    std::uint8_t b[DepthRecord::kSize];
    if (!data_.read(i, DepthRecord::kSize, b))
        return false;
    rec_ = DepthRecord::decode(b);
    return true;
}

void NarrowLog::startPage() {
    ctx_.pageShown();
    drawPageFrame(cv_, trackOrigin_, along_, ctx_.job.PageLength);
}

void NarrowLog::applyTextSize(int fontSize) {
    cv_.font.face = "Arial";
    if (auto size = textRecordSize(fontSize, stepLength_, well_.header.DisplayScale, ctx_.options.scale))
        cv_.font.size = *size;
    cv_.font.bold = false;
    cv_.font.underline = false;
}

void NarrowLog::drawLithologyBand() {
    const PrintJobState& job = ctx_.job;
    const double dpiX = cv_.dpiX(), dpiY = cv_.dpiY();
    const double half = 1.8 * stepLength_ * dpiY;
    const double top = roundHalfEven((trackOrigin_ + tracks::kDataTrack2) * dpiY);
    const double bottom = roundHalfEven((trackOrigin_ + tracks::kPorosity) * dpiY);
    auto y = [&](double v) { return std::clamp(roundHalfEven(v), top, bottom); };
    const double x1 = roundHalfEven((along_ - 0.007) * dpiX),
                 x2 = roundHalfEven((along_ + stepLength_ + 0.007) * dpiX);
    cv_.surface().setClipPolygon({{x1, y(job.TVDFrom - half)},
                                  {x1, y(job.TVDFrom + half)},
                                  {x2, y(job.TVDTo + half)},
                                  {x2, y(job.TVDTo - half)}});
    const double m = (job.TVDFrom + job.TVDTo) / 2.0 / dpiY;
    const int j = static_cast<int>(std::fmod(roundHalfEven(depth_), 5.0));
    const double s = along_ - 0.14 * j - 0.09375;
    const int color = ctx_.colorFlag();
    Lithologies(cv_, rec_.LithUpper, rec_.LithUpper, color, stepLength_, m - stepLength_, s);
    Lithologies(cv_, rec_.LithUpper, rec_.LithUpper, color, stepLength_, m, s);
    Lithologies(cv_, rec_.LithLower, rec_.LithLower, color, stepLength_, m + stepLength_, s);
    Lithologies(cv_, rec_.LithLower, rec_.LithLower, color, stepLength_, m + 2 * stepLength_, s);
    const std::array<std::uint8_t, 6> symbols = {rec_.SymbolsUpper[0], rec_.SymbolsUpper[1],
                                                 rec_.SymbolsUpper[2], rec_.SymbolsLower[0],
                                                 rec_.SymbolsLower[1], rec_.SymbolsLower[2]};
    Accesories(cv_, symbols, along_, m, stepLength_, color);
    cv_.surface().clearClip();
}

void NarrowLog::drawTexts() {
    const double dpiX = cv_.dpiX(), dpiY = cv_.dpiY();
    const int left = roundToInt(along_ * dpiX);
    for (std::int16_t no : rec_.EngTextRecNo) {
        if (no == 0 || !eng_.isOpen())
            continue;
        std::uint8_t b[EngTextRecord::kSize];
        if (!eng_.read(no, EngTextRecord::kSize, b))
            continue;
        const EngTextRecord t = EngTextRecord::decode(b);
        if (t.InUse != -1)
            continue;
        applyTextSize(t.FontSize);
        const double top = trackOrigin_ * dpiY + (t.LabelTop / kScreenPixelTwips) * 1.5 / 150 * dpiY;
        const AlignedText text = engineeringText(t.Text.rawView());
        cv_.color = kBlack;
        cv_.textBox(left, roundToInt(top), roundToInt(along_ * dpiX + t.Width * dpiX / 1440.0 * 1.1),
                    roundToInt(top + t.Height * dpiY / 1440.0), text.text, text.align);
    }
}

void NarrowLog::drawDepthColumn() {
    cv_.font = *fontForCode(2);
    cv_.color = kBlack;
    const int y = static_cast<int>(std::trunc((trackOrigin_ + tracks::kDepthNumbers) * cv_.dpiY()));
    // The depth text begins at the step's start, as on the screen, or after the depth number
    // when the step has one: the text marks the depth, it does not stand in for its number.
    double textX = std::trunc(along_ * cv_.dpiX());
    if (std::fmod(roundHalfEven(depth_), 5.0) == 0) {
        cv_.font.bold = true;
        const std::string number = numberText(std::floor(depth_ * 10 + 0.5) / 10);
        const int x = static_cast<int>(std::trunc((along_ - 0.125) * cv_.dpiX()));
        cv_.WriteToPrinter(x, y, number, 0);
        textX = std::max(textX, x + cv_.surface().textWidth(number, cv_.font));
        cv_.font.bold = false;
        textX += cv_.surface().textWidth(" ", cv_.font);
    }
    if (const std::string text = shownDepthText(rec_.DepthText.rawView()); !text.empty())
        cv_.WriteToPrinter(static_cast<int>(std::ceil(textX)), y, text, 0);
}

void NarrowLog::drawStep() {
    PrintJobState& job = ctx_.job;
    // The record was read before the step; its depth to hundredths.
    depth_ = roundUpTwoDecimals(depth_);
    curves_->PlotPoints(cv_, record_, trackOrigin_, depth_, along_, stepLength_, firstStep_);
    drawLithologyBand();
    const double dpiY = cv_.dpiY();
    if (job.TVDFrom > 0 && job.TVDTo > 0) {
        cv_.setLineWidthInches(0.025);
        cv_.lineStyle = LineStyle::Solid;
        cv_.color = kBlack;
        cv_.line(along_, job.TVDFrom / dpiY, along_ + stepLength_, job.TVDTo / dpiY);
    }
    drawCodeColumns(cv_, rec_, trackOrigin_, along_, stepLength_);
    const double tvdMid = (job.TVDFrom + job.TVDTo) / 2.0;
    drawPorosityType(cv_, rec_.PorosityType, along_, tvdMid, stepLength_);
    drawOilStain(cv_, rec_.OilStain, along_, tvdMid / dpiY, stepLength_);
    drawTexts();
    drawTopMark(cv_, rec_.TopMark.rawView(), trackOrigin_, along_, stepLength_);
    drawBottomMark(cv_, rec_.BottomMark.rawView(), trackOrigin_, along_, stepLength_);
    drawDepthColumn();
    if (rec_.LithoTextRecNo != 0 && litho_.isOpen()) {
        std::uint8_t b[LithoTextRecord::kSize];
        if (litho_.read(rec_.LithoTextRecNo, LithoTextRecord::kSize, b)) {
            const LithoTextRecord t = LithoTextRecord::decode(b);
            if (t.InUse == -1) {
                applyTextSize(t.FontSize);
                const double dpiX = cv_.dpiX();
                const double left = along_ * dpiX;
                const double top =
                    (trackOrigin_ + tracks::kDataTrack2) * dpiY +
                    ((t.LabelTop - 180 * kScreenPixelTwips) / kScreenPixelTwips) * 4.45 / 300 * dpiY;
                cv_.color = kBlack;
                cv_.textBox(
                    roundToInt(left), roundToInt(top), roundToInt(left + t.Width / 1440.0 * dpiX * 1.1),
                    roundToInt(top + 20 * stepLength_ * dpiY), CleanText(t.Text.rawView()), TextAlign::Left);
            }
        }
    }
}

PartResult NarrowLog::run() {
    PrintSurface& surface = cv_.surface();
    PrintJobState& job = ctx_.job;
    // A page left open by an earlier part (a core-log header, the end of an earlier log) is not
    // drawn over: the log starts on a page of its own.
    if (surface.pageHasDrawing())
        surface.newPage();
    surface.setOrientation(Orientation::Landscape);
    if (cv_.failed())
        return PartResult::PrinterFailed;
    const PageGeometry g = surface.geometry();
    job.PixelsPerInchX = g.dpiX;
    job.PixelsPerInchY = g.dpiY;
    if (g.heightInches() < kBodyMinPaperHeight) {
        ctx_.gateway.message("Please select 8.5 wide paper", Icon::Information, "Paper Size Error");
        return PartResult::Refused;
    }
    if (g.dpiX < kBodyMinResolution || g.dpiY < kBodyMinResolution) {
        ctx_.gateway.message("Please select x & y resolution 180dpi or higher", Icon::Information,
                             "Resolution Error");
        return PartResult::Refused;
    }
    const std::optional<double> origin = bodyTrackOrigin(g);
    if (!origin) {
        ctx_.gateway.message(tracksDoNotFit(g, Orientation::Landscape).value_or(kTracksTooWide),
                             Icon::Information, "Paper Size Error");
        return PartResult::Refused;
    }
    trackOrigin_ = *origin;
    stepDepth_ = well_.step;
    const PrintRange range =
        printRange(ctx_.options.from, ctx_.options.to, well_.top(), well_.bottom(), stepDepth_);
    record_ = range.firstRecord;
    depth_ = range.from;
    auto failed = [&] {
        ctx_.gateway.message(kNarrowLogError);
        cv_.surface().clearError();
        return PartResult::Refused;
    };
    if (!data_.open(well_.dataPath))
        return failed();
    eng_.open(well_.file(".etxt"));
    litho_.open(well_.file(".ltxt"));
    stepLength_ = stepLength(well_.header.Units.str(), well_.header.DisplayScale, ctx_.options.scale);
    const double along = printableWidth(g);
    job.PageLength = pageLength(g.widthInches(), along, ctx_.options.cutSheet);
    // A cut sheet ends short of its margins, and early enough that the step drawn last, up to
    // the start of the one that is erased and repeated, lies within the printable area.
    const double cutSheetEnd =
        std::min(job.PageLength - 2 * job.CutSheetMargin, along - stepLength_ - kEraseGap);
    // A cut sheet must hold more than one step between its margins, or no page would ever end.
    if (ctx_.options.cutSheet && cutSheetEnd <= stepLength_) {
        ctx_.gateway.message(kMarginsTooWide, Icon::Information, "Paper Size Error");
        return PartResult::Refused;
    }
    curves_ = std::make_unique<PrintedCurves>(well_, ctx_.options, job);

    // Progress counts the steps of the range; the steps drawn again after a page break are not
    // counted twice.
    const std::int64_t steps = std::max<std::int64_t>(
        1, static_cast<std::int64_t>(std::floor((range.to - range.from) / stepDepth_ + 1e-6)) + 1);
    const std::int64_t firstRecord = record_;
    std::int64_t done = 0;
    if (ctx_.progress)
        ctx_.progress->progress(0, static_cast<long>(steps));

    drawTitleBand(cv_, trackOrigin_, ctx_.options.lowPorosity);
    along_ = 1.5;
    startPage();
    if (!readRecord(record_))
        return failed();
    const double eraseTop = trackOrigin_ - 0.1, eraseBottom = trackOrigin_ + 8.6;
    for (;;) {
        drawStep();
        if (cv_.failed())
            return failed();
        if (ctx_.progress && record_ - firstRecord + 1 > done) {
            done = std::min(steps, record_ - firstRecord + 1);
            ctx_.progress->progress(static_cast<long>(done), static_cast<long>(steps));
        }
        // A page break goes back eleven records: they are drawn again one page length earlier,
        // so that texts and curves that began before the page edge are completed.
        auto rewind = [&](double newX) {
            const std::int64_t back = recordAfterBreak(record_);
            const std::int64_t n = record_ - back;
            along_ = newX - n * stepLength_;
            depth_ -= n * stepDepth_;
            record_ = back;
            surface.newPage();
            startPage();
            return readRecord(record_);
        };
        if (along_ >= job.PageLength) {
            if (!rewind(along_ - job.PageLength))
                return failed();
            continue;
        }
        drawDepthGrid(cv_, trackOrigin_, along_, depth_);
        if (ctx_.options.cutSheet && along_ >= cutSheetEnd && depth_ <= range.to) {
            cv_.fillBox(along_ + kEraseGap, eraseTop, job.PageLength + 0.02, eraseBottom, kWhite);
            if (!rewind(0))
                return failed();
            continue;
        }
        depth_ += stepDepth_;
        along_ += stepLength_;
        ++record_;
        if (depth_ > range.to + 1e-6) {
            cv_.fillBox(along_ + kEraseGap, eraseTop, job.PageLength + 0.02, eraseBottom, kWhite);
            break;
        }
        if (!readRecord(record_))
            return failed();
        if (cv_.failed())
            return failed();
    }
    return cv_.failed() ? failed() : PartResult::Done;
}

} // namespace

std::optional<std::string> tracksDoNotFit(const PageGeometry& page, Orientation orientation) {
    // Turned to landscape, the page's short side runs across the tracks.
    const bool portrait = orientation == Orientation::Portrait;
    const double across = portrait ? printableWidth(page) : printableHeight(page);
    if (across >= kBodyAcross)
        return std::nullopt;
    const double shortSide = portrait ? page.widthInches() : page.heightInches();
    if (shortSide < kBodyMinPaperHeight)
        return std::nullopt;
    return std::string(kTracksTooWide) + ": the tracks need " + numberTextTrimmed(kBodyAcross) +
           " inches across and the printer's margins leave " +
           numberTextTrimmed(std::floor(across * 100 + 1e-6) / 100) + " inches";
}

PartResult PrintNarrowLog(PrintContext& ctx) {
    NarrowLog log(ctx);
    return log.run();
}

} // namespace zel::print
