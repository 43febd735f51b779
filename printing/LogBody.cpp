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
    double Y0_ = 0, c_ = 0, X_ = 0, d_ = 0, S_ = 1;
    std::int64_t i_ = 1;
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
    drawPageFrame(cv_, Y0_, X_, ctx_.job.PageLength);
}

void NarrowLog::applyTextSize(int fontSize) {
    cv_.font.face = "Arial";
    if (auto size = textRecordSize(fontSize, c_, well_.header.DisplayScale, ctx_.options.scale))
        cv_.font.size = *size;
    cv_.font.bold = false;
    cv_.font.underline = false;
}

void NarrowLog::drawLithologyBand() {
    const PrintJobState& job = ctx_.job;
    const double dpiX = cv_.dpiX(), dpiY = cv_.dpiY();
    const double half = 1.8 * c_ * dpiY;
    const double top = roundHalfEven((Y0_ + tracks::kDataTrack2) * dpiY);
    const double bottom = roundHalfEven((Y0_ + tracks::kPorosity) * dpiY);
    auto y = [&](double v) { return std::clamp(roundHalfEven(v), top, bottom); };
    const double x1 = roundHalfEven((X_ - 0.007) * dpiX), x2 = roundHalfEven((X_ + c_ + 0.007) * dpiX);
    cv_.surface().setClipPolygon({{x1, y(job.TVDFrom - half)},
                                  {x1, y(job.TVDFrom + half)},
                                  {x2, y(job.TVDTo + half)},
                                  {x2, y(job.TVDTo - half)}});
    const double m = (job.TVDFrom + job.TVDTo) / 2.0 / dpiY;
    const int j = static_cast<int>(std::fmod(roundHalfEven(d_), 5.0));
    const double s = X_ - 0.14 * j - 0.09375;
    const int color = ctx_.colorFlag();
    Lithologies(cv_, rec_.LithUpper, rec_.LithUpper, color, c_, m - c_, s);
    Lithologies(cv_, rec_.LithUpper, rec_.LithUpper, color, c_, m, s);
    Lithologies(cv_, rec_.LithLower, rec_.LithLower, color, c_, m + c_, s);
    Lithologies(cv_, rec_.LithLower, rec_.LithLower, color, c_, m + 2 * c_, s);
    const std::array<std::uint8_t, 6> symbols = {rec_.SymbolsUpper[0], rec_.SymbolsUpper[1],
                                                 rec_.SymbolsUpper[2], rec_.SymbolsLower[0],
                                                 rec_.SymbolsLower[1], rec_.SymbolsLower[2]};
    Accesories(cv_, symbols, X_, m, c_, color);
    cv_.surface().clearClip();
}

void NarrowLog::drawTexts() {
    const double dpiX = cv_.dpiX(), dpiY = cv_.dpiY();
    const int left = roundToInt(X_ * dpiX);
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
        const double top = Y0_ * dpiY + (t.LabelTop / kScreenPixelTwips) * 1.5 / 150 * dpiY;
        const AlignedText text = engineeringText(t.Text.rawView());
        cv_.color = kBlack;
        cv_.textBox(left, roundToInt(top), roundToInt(X_ * dpiX + t.Width * dpiX / 1440.0 * 1.1),
                    roundToInt(top + t.Height * dpiY / 1440.0), text.text, text.align);
    }
}

void NarrowLog::drawDepthColumn() {
    cv_.font = *fontForCode(2);
    cv_.color = kBlack;
    const int y = static_cast<int>(std::trunc((Y0_ + tracks::kDepthNumbers) * cv_.dpiY()));
    // The depth text begins at the step's start, as on the screen, or after the depth number
    // when the step has one: the text marks the depth, it does not stand in for its number.
    double textX = std::trunc(X_ * cv_.dpiX());
    if (std::fmod(roundHalfEven(d_), 5.0) == 0) {
        cv_.font.bold = true;
        const std::string number = numberText(std::floor(d_ * 10 + 0.5) / 10);
        const int x = static_cast<int>(std::trunc((X_ - 0.125) * cv_.dpiX()));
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
    d_ = roundUpTwoDecimals(d_);
    curves_->PlotPoints(cv_, i_, Y0_, d_, X_, c_, firstStep_);
    drawLithologyBand();
    const double dpiY = cv_.dpiY();
    if (job.TVDFrom > 0 && job.TVDTo > 0) {
        cv_.setLineWidthInches(0.025);
        cv_.lineStyle = LineStyle::Solid;
        cv_.color = kBlack;
        cv_.line(X_, job.TVDFrom / dpiY, X_ + c_, job.TVDTo / dpiY);
    }
    drawCodeColumns(cv_, rec_, Y0_, X_, c_);
    const double tvdMid = (job.TVDFrom + job.TVDTo) / 2.0;
    drawPorosityType(cv_, rec_.PorosityType, X_, tvdMid, c_);
    drawOilStain(cv_, rec_.OilStain, X_, tvdMid / dpiY, c_);
    drawTexts();
    drawTopMark(cv_, rec_.TopMark.rawView(), Y0_, X_, c_);
    drawBottomMark(cv_, rec_.BottomMark.rawView(), Y0_, X_, c_);
    drawDepthColumn();
    if (rec_.LithoTextRecNo != 0 && litho_.isOpen()) {
        std::uint8_t b[LithoTextRecord::kSize];
        if (litho_.read(rec_.LithoTextRecNo, LithoTextRecord::kSize, b)) {
            const LithoTextRecord t = LithoTextRecord::decode(b);
            if (t.InUse == -1) {
                applyTextSize(t.FontSize);
                const double dpiX = cv_.dpiX();
                const double left = X_ * dpiX;
                const double top =
                    (Y0_ + tracks::kDataTrack2) * dpiY +
                    ((t.LabelTop - 180 * kScreenPixelTwips) / kScreenPixelTwips) * 4.45 / 300 * dpiY;
                cv_.color = kBlack;
                cv_.textBox(roundToInt(left), roundToInt(top),
                            roundToInt(left + t.Width / 1440.0 * dpiX * 1.1),
                            roundToInt(top + 20 * c_ * dpiY), CleanText(t.Text.rawView()), TextAlign::Left);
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
    Y0_ = *origin;
    S_ = well_.step;
    const PrintRange range = printRange(ctx_.options.from, ctx_.options.to, well_.top(), well_.bottom(), S_);
    i_ = range.firstRecord;
    d_ = range.from;
    auto failed = [&] {
        ctx_.gateway.message(kNarrowLogError);
        cv_.surface().clearError();
        return PartResult::Refused;
    };
    if (!data_.open(well_.dataPath))
        return failed();
    eng_.open(well_.file(".etxt"));
    litho_.open(well_.file(".ltxt"));
    c_ = stepLength(well_.header.Units.str(), well_.header.DisplayScale, ctx_.options.scale);
    const double along = printableWidth(g);
    job.PageLength = pageLength(g.widthInches(), along, ctx_.options.cutSheet);
    // A cut sheet ends short of its margins, and early enough that the step drawn last, up to
    // the start of the one that is erased and repeated, lies within the printable area.
    const double cutSheetEnd = std::min(job.PageLength - 2 * job.CutSheetMargin, along - c_ - kEraseGap);
    // A cut sheet must hold more than one step between its margins, or no page would ever end.
    if (ctx_.options.cutSheet && cutSheetEnd <= c_) {
        ctx_.gateway.message(kMarginsTooWide, Icon::Information, "Paper Size Error");
        return PartResult::Refused;
    }
    curves_ = std::make_unique<PrintedCurves>(well_, ctx_.options, job);

    // Progress counts the steps of the range; the steps drawn again after a page break are not
    // counted twice.
    const std::int64_t steps = std::max<std::int64_t>(
        1, static_cast<std::int64_t>(std::floor((range.to - range.from) / S_ + 1e-6)) + 1);
    const std::int64_t firstRecord = i_;
    std::int64_t done = 0;
    if (ctx_.progress)
        ctx_.progress->progress(0, static_cast<long>(steps));

    drawTitleBand(cv_, Y0_, ctx_.options.lowPorosity);
    X_ = 1.5;
    startPage();
    if (!readRecord(i_))
        return failed();
    const double eraseTop = Y0_ - 0.1, eraseBottom = Y0_ + 8.6;
    for (;;) {
        drawStep();
        if (cv_.failed())
            return failed();
        if (ctx_.progress && i_ - firstRecord + 1 > done) {
            done = std::min(steps, i_ - firstRecord + 1);
            ctx_.progress->progress(static_cast<long>(done), static_cast<long>(steps));
        }
        // A page break goes back eleven records: they are drawn again one page length earlier,
        // so that texts and curves that began before the page edge are completed.
        auto rewind = [&](double newX) {
            const std::int64_t back = recordAfterBreak(i_);
            const std::int64_t n = i_ - back;
            X_ = newX - n * c_;
            d_ -= n * S_;
            i_ = back;
            surface.newPage();
            startPage();
            return readRecord(i_);
        };
        if (X_ >= job.PageLength) {
            if (!rewind(X_ - job.PageLength))
                return failed();
            continue;
        }
        drawDepthGrid(cv_, Y0_, X_, d_);
        if (ctx_.options.cutSheet && X_ >= cutSheetEnd && d_ <= range.to) {
            cv_.fillBox(X_ + kEraseGap, eraseTop, job.PageLength + 0.02, eraseBottom, kWhite);
            if (!rewind(0))
                return failed();
            continue;
        }
        d_ += S_;
        X_ += c_;
        ++i_;
        if (d_ > range.to + 1e-6) {
            cv_.fillBox(X_ + kEraseGap, eraseTop, job.PageLength + 0.02, eraseBottom, kWhite);
            break;
        }
        if (!readRecord(i_))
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
