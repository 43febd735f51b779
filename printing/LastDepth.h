// The last depth of the well that holds data, the dialog's default end of the printed range.
#pragma once

#include "wellstore/WellSession.h"

namespace zel::print {

// Walks each curve file back from the well's last step to its deepest sample above 0, then the
// data file back to its deepest record with a lithology below the path. The result is the depth
// at which the walk of the data file stopped: a record deeper than every curve sample, else the
// deepest step strictly shallower than that sample; the top depth for a well without data.
// Missing files count as holding no data.
double lastDepthWithData(const WellSession& well);

} // namespace zel::print
