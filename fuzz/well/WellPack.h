// The file set of a small well packed into one byte string, for the well fuzz target and its
// seeds: a run of entries, each a kind byte, a three-byte little-endian length and that many
// bytes. A curve file's bytes begin with its suffix and a NUL.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zel::fuzz {

// Packs the well in dir (its base name is dir's last component): header, header extension, data
// file, both text files, ".Curves", ".scales", ".LogTypes", ".CustomColors" and every other file
// named after the data file, as a curve file.
std::string packWell(const std::filesystem::path& dir);

// Writes the packed files into dir (created when missing), named after dir's last component. A
// kind byte counts modulo the kinds, a length past the end is cut there, and a curve suffix keeps
// only up to 12 letters, digits and underscores, so that every input makes a file set in dir.
void unpackWell(std::string_view packed, const std::filesystem::path& dir);

} // namespace zel::fuzz
