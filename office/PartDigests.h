// The digests of a well's parts. A step's digest covers its depth, its record, the text records
// the record links to and its samples of every curve, so a changed description or sample marks
// the step changed as much as a changed record does. The same parts always give the same digests,
// whether they were cut from a folder or read back from the server.
#pragma once

#include "office/WellParts.h"

namespace zel::office {

// Texts first: the steps' digests include the digests of the texts they link to.
void digestParts(WellParts& parts);

} // namespace zel::office
