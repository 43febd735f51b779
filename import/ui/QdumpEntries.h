// The two gas-detector dump entries of the Import menu; they run without a window of their own.
#pragma once

#include "session/ui/AppContext.h"

namespace zel::ui {

// MnuImportQdump: depth, ROP and gas into ".ROP" and ".GAS".
void importQdumpSingle(AppContext& ctx);
// MnuImportQdump2: depth, ROP, total gas and second gas into ".ROP", ".GAS" and ".GAS2".
void importQdumpDual(AppContext& ctx);

} // namespace zel::ui
