// The XML document "Well.XML": header facts as comments, seven lookup tables, one element per
// depth record with its codes and texts, and one element per exported curve.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "export/ExportShared.h"
#include "platform/Status.h"
#include "wellstore/WellSession.h"

namespace zel {

// A text as an XML name part: blanks, "/" and "\" become "_", control characters and
// characters above 127 are dropped, the result is trimmed, and any other character that an
// element name cannot hold becomes "_".
std::string XmlName(std::string_view text);

// A record text as element content: a leading "." drops the first two characters, control
// characters and characters above 127 are dropped, the result is trimmed. "&", "<" and ">"
// are written as character references so that the document stays readable.
std::string XmlText(std::string_view text);

// Writes the document for the open well to outFile (replacing it); an empty outFile writes
// "Well.xml" in the well's folder. Curve slot k is exported when ticks[k] is set, its
// extension is not blank and its file exists. A header whose depth range is not valid is
// refused before anything is written.
Status CreateXML(const WellSession& session, const CurveTicks& ticks, const std::filesystem::path& outFile);

// The export dialog's form: writes "Well.XML" into outDir.
Status writeXml(const WellSession& session, const CurveTicks& ticks, const std::filesystem::path& outDir);

} // namespace zel
