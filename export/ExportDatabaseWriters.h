// The program's writers of the synopsis, the SQL script and the XML document for the export
// dialog and the command line.
#pragma once

#include "export/ExportDatabase.h"
#include "platform/Clock.h"

namespace zel {

// The clock dates the SQL script; it must outlive the returned writers.
DatabaseWriters defaultDatabaseWriters(const Clock& clock);

} // namespace zel
