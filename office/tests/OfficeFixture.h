// Helpers of the office tests: a demo well in a temporary folder and a folder's every byte.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "wellstore/Coding.h"

namespace zel::office::testing {

// Every file of the folder by relative path, with its bytes; folders are listed with "/" at the
// end of their path and no bytes. Symbolic links are listed as "@" and their target, or, when
// `links` is false, left out.
std::map<std::string, Bytes> folderBytes(const std::filesystem::path& dir, bool links = true);

// The demo well (300 steps, eight curves, descriptions and engineering texts) in parent/DEMO.
std::filesystem::path demoWell(const std::filesystem::path& parent, int steps = 300);

// Bytes of a file, and writing them back.
Bytes fileBytes(const std::filesystem::path& p);
void putFile(const std::filesystem::path& p, const Bytes& b);

} // namespace zel::office::testing
