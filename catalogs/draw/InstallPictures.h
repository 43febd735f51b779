// Every picture file the program reads from its directory: the grid picture and one picture per
// catalog bitmap file (a file shared by two codes is written once).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "catalogs/Bitmap.h"
#include "platform/Status.h"

namespace zel {

struct InstallPicture {
    std::string file;
    Bitmap picture;
};

std::vector<InstallPicture> installPictures();
Status writeInstallPictures(const std::filesystem::path& programDir);

} // namespace zel
