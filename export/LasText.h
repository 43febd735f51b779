// Text rules of the LAS writer: header values, LAS 3.0 descriptions, one-line texts, and the
// description and engineering texts of a depth record.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/Status.h"
#include "wellstore/DepthRecord.h"

namespace zel {

// CleanText of the text padded with blanks to 65 characters; a longer text is returned whole.
std::string FormatLAS(std::string_view text);

// The text padded with blanks (or cut) to exactly 30 characters, followed by "{F}".
std::string PadLAS3Description(std::string_view text);

// Drops characters with codes 0 to 12, writes each carriage return as " \n " (a blank, a
// backslash, the letter n and a blank) and trims blanks at both ends.
std::string FlattenText(std::string_view text);

// FlattenText that also writes each double quote as two apostrophes and a blank, so that the text
// can stand inside a field enclosed in double quotes (a LAS 3.0 text column, a Geolog text)
// without ending it: no reader has a way to take a double quote inside such a field.
std::string FlattenQuotes(std::string_view text);

// The description of LithoTextRecord n of the well's ".ltxt" file on one line, its double quotes
// written as FlattenQuotes does. A file that does not exist reads as blank records.
Status ReadLithologyDescription(const std::filesystem::path& dataPath, int n, std::string& out);

// The engineering texts of a record (its EngTextRecNo above 0, in order), each flattened with
// FlattenQuotes and followed by one blank; a text beginning with "." loses its first two characters (the
// justification prefix). A blank result is a single blank.
Status ReadEngineeringTexts(const std::filesystem::path& dataPath, const DepthRecord& record,
                            std::string& out);

} // namespace zel
