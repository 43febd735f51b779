#include "printing/PrintRequest.h"

#include <cmath>

#include "printing/LastDepth.h"
#include "printing/PrintSession.h"
#include "session/numbers/NumberParsing.h"
#include "session/numbers/Rounding.h"
#include "wellstore/TextHelpers.h"

namespace zel::print {
namespace {

// A depth as the dialog's boxes show it (single precision, seven significant digits), so that a
// range nobody typed is the one the dialog reads back from its boxes.
double shownDepth(double depth) {
    return leadingNumber(numberTextTrimmed(depth));
}

} // namespace

int copiesAsked(double number) {
    const int n = roundToInt(number);
    return n <= 0 && n >= -kMaxCopies - 1 ? 1 : n;
}

std::optional<int> printerCopies(int asked) {
    if (asked < 1 || asked > kMaxCopies)
        return std::nullopt;
    return asked;
}

PrintRequest defaultPrintRequest(PrintSession& session, const WellSession& well, ProgressSink* progress) {
    PrintRequest r;
    r.printer = session.currentPrinter;
    r.options.from = shownDepth(std::trunc(well.top()));
    {
        BusyScope busy(progress);
        r.options.to = shownDepth(lastDepthWithData(well));
    }
    r.options.scale = printScaleForDisplayScale(well.header.DisplayScale);
    session.applyProbe(r.options);
    return r;
}

} // namespace zel::print
